/*
 * Plays the game from code: touches, keys and waiting are turned into calls on the game, followed
 * by steps of a fixed length, so time passes only as the caller asks. Driver remembers where the
 * finger is, and may hold a budget of steps that ends play early. What a player would see is read
 * back by walking the visible nodes of the scene and the overlay. A game must be started before
 * any of this is used.
 */
#include "playtest/Driver.hpp"

#include <fstream>

#include "app/Game.hpp"
#include "engine/Label.hpp"
#include "platform/Format.hpp"
#include "platform/Renderer.hpp"
#include "playtest/Monkey.hpp"

namespace zorvanta {
namespace {

Rect screen() { return Rect::at({}, stage().size()); }

/// No `std::exception`, so that play which recovers from errors lets it pass.
struct BrokenOff {};

}  // namespace

Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::launch(GameOptions options) {
    options.platform.headless = true;
    start(options);
}

void Driver::start(const GameOptions& options) {
    // The old game is destroyed before the new one is built, so the two never exist side by side.
    quit();
    game_ = std::make_unique<Game>(options);
    // The seed comes with the options, so the same options give the monkey the same source of
    // chance again.
    whim_.emplace(options.seed);
}

void Driver::quit() {
    game_.reset();
    finger_.reset();
    stepsLeft_.reset();
}

Game& Driver::game() const {
    if (!game_) throw std::logic_error("no game is running");
    return *game_;
}

void Driver::down(Point point) { touch(TouchPhase::began, point); }

void Driver::move(Point point) { drag(point, 1); }

// Without a finger down this is a plain step, so letting go takes one step either way.
void Driver::up() { finger_ ? touch(TouchPhase::ended, *finger_) : step(); }

void Driver::cancel() { finger_ ? touch(TouchPhase::cancelled, *finger_) : step(); }

void Driver::drag(Point to, int steps) {
    if (!finger_) throw std::runtime_error("no finger is down");
    if (steps < 1) throw std::runtime_error("a drag takes at least one step");
    // The start is copied because each touch below overwrites the finger's position.
    const Point from = *finger_;
    for (int i = 1; i <= steps; ++i) {
        // From 0 to 100 in 4 steps the finger visits 25, 50, 75 and 100. The last share is exactly
        // 1, so it ends on the target.
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        touch(TouchPhase::moved, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
}

void Driver::tap(Point point) {
    down(point);
    up();
}

void Driver::touch(TouchPhase phase, Point point) {
    Game& played = game();
    const Point inside{std::clamp(point.x, 0.F, screen().width), std::clamp(point.y, 0.F, screen().height)};
    // The finger is recorded before the step, which may break off play by throwing. It is kept as
    // clamped to the screen, so a later drag or release starts from where the game saw it.
    finger_ = isRelease(phase) ? std::nullopt : std::optional(inside);
    played.touch(phase, inside);
    step();
}

void Driver::wait(Seconds time) {
    if (time < 0) throw std::runtime_error("time cannot run backwards");
    if (isRunning()) http().await();
    // Part of a step counts as a whole one: a wait of 1.5 steps takes 2. The small tolerance keeps
    // a remainder left by rounding from adding a step too many.
    for (Seconds left = time; left > stepTime / 1000; left -= stepTime) step();
}

void Driver::step() {
    game().step(stepTime);
    // The budget is checked after the game has moved on: with 3 steps allowed, the third is still
    // played in full and then ends the play.
    if (stepsLeft_ && --*stepsLeft_ <= 0) throw BrokenOff{};
}

void Driver::back() {
    game().backKey();
    step();
}

void Driver::background() {
    game().enterBackground();
    step();
}

void Driver::foreground() {
    game().enterForeground();
    step();
}

void Driver::answer(const std::string& button) {
    AlertView* view = alertView();
    if (view == nullptr) throw std::runtime_error("no alert is up");
    const auto& buttons = view->alert().buttons;
    const auto found = std::ranges::find(buttons, button);
    if (found == buttons.end()) throw std::runtime_error(formatted(R"(the alert has no button "%s")", button));
    // The game is told the button's position in the list, counted from 0.
    view->answer(found - buttons.begin());
    step();
}

void Driver::advert(const std::string& event) {
    // Without an advert manager the event is dropped, but the step is still taken.
    if (AdsPopupManager* manager = game().adManager()) manager->send(event);
    step();
}

void Driver::monkey(int count) {
    if (count < 0) throw std::runtime_error("a count cannot be negative");
    Monkey(*this, whim_.value()).play(count);
}

void Driver::playAtMost(int steps, const Callback& play) {
    // Each step counts this down, however deep inside the play it is made. Play that finishes
    // sooner simply returns, and the budget is lifted below in both cases.
    stepsLeft_ = steps;
    try {
        play();
    } catch (const BrokenOff&) {  // NOLINT(bugprone-empty-catch): stopping is all there is to do
    }
    stepsLeft_.reset();
}

Image Driver::screenshot() const {
    Frame frame;
    game().list(frame);
    // A black quad goes in front of the list and so is drawn first, which leaves black wherever
    // the scene covers nothing.
    frame.insert(frame.begin(), View{.tint = {0, 0, 0, 255}}.quad(screen()));
    return renderer().capture(frame, screen().size());
}

void Driver::shot(const std::string& file) const {
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the condition makes a failure to write show up here and not unnoticed when
    // the stream closes. A file that could not be opened fails the same test.
    if (!(out << screenshot().encodePng() << std::flush))
        throw std::runtime_error(formatted(R"(cannot write "%s")", file));
}

std::string Driver::scene() const {
    // Fading is asked first, so a scene's name is given only once no fade is running.
    if (director().isFading()) return "fade";
    return director().runningScene() != nullptr ? director().runningScene()->name : "";
}

std::vector<Picture> Driver::pictures() const {
    std::vector<Picture> found;
    visitVisible([&](const Node& node, Rect box) {
        if (std::string path = node.picturePath(); !path.empty()) found.push_back({std::move(path), box});
    });
    return found;
}

std::vector<std::string> Driver::labels() const {
    std::vector<std::string> texts;
    visitVisible([&](const Node& node, Rect) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->text());
    });
    return texts;
}

Rect Driver::box(const std::string& path) const {
    if (const auto found = topmost(path)) return *found;
    throw std::runtime_error(formatted(R"(no picture "%s" is visible)", path));
}

std::optional<Alert> Driver::alert() const {
    const AlertView* view = alertView();
    return view != nullptr ? std::optional(view->alert()) : std::nullopt;
}

// An alert can be the cover as well, so the type decides. With no cover the cast gives null and
// the answer is false.
bool Driver::showsAdvert() const { return dynamic_cast<HouseAdvert*>(game().overlay().cover()) != nullptr; }

bool Driver::showsBanner() const { return game().overlay().hasBanner(); }

AlertView* Driver::alertView() const { return dynamic_cast<AlertView*>(game().overlay().cover()); }

std::optional<Rect> Driver::topmost(const std::string& path) const {
    std::optional<Rect> found;
    visitVisible([&](const Node& node, Rect box) {
        // Later matches replace earlier ones, so the last node visited wins.
        if (node.picturePath() == path) found = box;
    });
    return found;
}

void Driver::visitVisible(const std::function<void(const Node&, Rect)>& visitor) const {
    std::vector<const Node*> roots = game().overlay().shownNodes();
    // The scene goes ahead of the overlay, so that overlay nodes are visited after it and win in
    // topmost().
    if (const Node* shown = director().shownScene()) roots.insert(roots.begin(), shown);
    for (const Node* root : roots) {
        root->visit({.clip = screen()}, [&](const Node& node, const View& view) {
            const Rect box = view.toScreen(node.contentBox());
            // A node counts as visible if any part of it lies within the clip, but the visitor
            // gets its whole box, whose centre may be outside. Being covered by another node does
            // not matter.
            if (!box.intersection(view.clip).isEmpty()) visitor(node, box);
        });
    }
}

}  // namespace zorvanta
