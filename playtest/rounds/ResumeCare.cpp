/*
 * Makes one move at a time in a care round whose state is unknown, reading what is left to do from
 * the check list and from the pictures on the screen. resumeCareRound works on the bench and
 * resumeCarePopup on whatever game or panel is open. The two complete each other: a task such as
 * openJigsaw or openWireGame merely opens its game, and a later popup move plays it. Chance varies
 * the moves, so that one which gets nowhere is not repeated for ever.
 */
#include "playtest/rounds/ResumeCare.hpp"

#include <array>
#include <map>

#include "engine/Stage.hpp"
#include "layers/CheckList.hpp"
#include "platform/Format.hpp"
#include "playtest/rounds/PlayJigsaw.hpp"
#include "playtest/rounds/PlayMixing.hpp"
#include "playtest/rounds/PlayRound1.hpp"
#include "playtest/rounds/PlayRound4.hpp"
#include "playtest/rounds/PlayRound5.hpp"

namespace zorvanta {
namespace {

using Move = void (*)(Driver&);

// The cup on the screen means that the brushing is done and the rinse comes next.
void resumeTeeth(Driver& driver) { driver.shows("level1/cup/1.png") ? rinseMouth(driver) : brushTeeth(driver); }

/// The picker's tool takes the place of the comb, and looks like it.
void resumeHat(Driver& driver) { combAndChooseHat(driver, 1); }

void resumeGrass(Driver& driver) {
    // Grass is picked only until level4/ui/6.png shows; from then on the move is a single tap on
    // that picture.
    if (!driver.shows("level4/ui/6.png")) return pickGrassAndChooseLollipop(driver, 1);
    driver.tap("level4/ui/6.png");
}

/// In the order of each round's check list.
const std::map<std::string, std::array<Move, 5>> tasksOfScene{
    {"round1", {combBigSister, openJigsaw, resumeTeeth, serveDrink, changeClothes}},
    {"round4", {resumeHat, scrubDust, rubSpots, resumeGrass, [](Driver& driver) { chooseDress(driver, 1); }}},
    {"round5", {wipeDirt, openWireGame, placePieces, mendHouse, [](Driver& driver) { chooseFloor(driver, 1); }}},
};

std::vector<Move> openTasks(const Driver& driver) {
    // Throws for a scene that is not in the table, so this must run only in rounds 1, 4 and 5.
    const auto& tasks = tasksOfScene.at(driver.scene());
    std::vector<Move> open;
    director().runningScene()->visit({}, [&](const Node& node, const View&) {
        const auto* list = dynamic_cast<const CheckList*>(&node);
        // Rows count from 1 and tasks from 0. If rows 2 and 4 of round 4 are not ticked, the
        // result is scrubDust and resumeGrass. A scene without a check list gives an empty result,
        // just like a finished one.
        for (int row = 1; list != nullptr && row <= std::ssize(tasks); ++row) {
            if (!list->isDone(row)) open.push_back(tasks.at(row - 1));
        }
    });
    return open;
}

/// Some tools stay where they are let go, which may be over another or half off the screen.
void fetchStrayTools(Driver& driver, Random& whim, std::initializer_list<const char*> images) {
    const Rect screen = Rect::at({}, stage().size());
    for (const char* image : images) {
        if (!driver.shows(image)) continue;
        const Rect tool = driver.box(image);
        const Rect seen = tool.intersection(screen);
        // The grip is chosen at random in the part of the tool that is on the screen, as its
        // middle may be outside or covered by another tool.
        const Point grip = seen.center() + Point{whim.spread(seen.width / 2), whim.spread(seen.height / 2)};
        driver.down(grip);
        // The finger travels as far as the tool's centre is from the screen's. A tool centred at x
        // 40 and gripped at 90, on a screen 1000 wide, is dragged to 550, which brings its centre
        // to 500.
        driver.drag(grip + screen.center() - tool.center(), 5);
        driver.up();
    }
}

void resumeJigsaw(Driver& driver) {
    for (int piece = 1; piece <= 6; ++piece) {
        // Pieces that no longer show under this path are skipped, so only the rest are placed.
        if (driver.shows(formatted("fragment1/2/%d.png", piece))) placePiece(driver, teddyPlan(), piece);
    }
}

void resumePieces(Driver& driver) {
    for (int piece = 1; piece <= 5; ++piece) {
        if (driver.shows(formatted("level5/ui/icons/body/%d.png", piece))) dragPiece(driver, piece, piece);
    }
}

void resumeWires(Driver& driver) {
    for (const int terminal : {1, 3}) {
        drawSpark(driver, terminal, terminal + 1);
        driver.up();
    }
}

bool hasPicture(const std::vector<Picture>& pictures, std::string_view prefix) {
    return std::ranges::any_of(pictures, [=](const Picture& picture) { return picture.path.starts_with(prefix); });
}

}  // namespace

void resumeCareRound(Driver& driver, Random& whim) {
    const std::vector<Move> open = openTasks(driver);
    // One move in four fetches tools even if tasks are open, because a tool out of reach would
    // make its task fail again and again.
    if (whim.between(1, 4) == 1) {
        fetchStrayTools(driver, whim, {"level1/ui/4.png", "level4/ui/4.png", "level4/ui/4c.png"});
    } else if (open.empty()) {
        driver.tap("menu/1.png");
    } else {
        whim.pick(open)(driver);
    }
}

bool resumeCarePopup(Driver& driver, Random& whim) {
    // Every other move is left to whoever closes things: a card may lie over the game, or the game be done already.
    if (driver.shows("menu/13.png") && whim.between(0, 1) == 0) return false;
    // One snapshot serves all the tests below, and their order matters: the house pieces also lie
    // under /ui/icons/, but have to be dragged, so they are tested before the icons that a tap
    // chooses.
    const std::vector<Picture> pictures = driver.pictures();
    if (hasPicture(pictures, "level5/ui/wire/")) {
        resumeWires(driver);
    } else if (hasPicture(pictures, "fragment1/")) {
        resumeJigsaw(driver);
    } else if (hasPicture(pictures, "minigames/mixliquid/")) {
        playMixing(driver);
    } else if (hasPicture(pictures, "level5/ui/icons/body/")) {
        resumePieces(driver);
    } else {
        const auto isIcon = [](const Picture& picture) { return picture.path.find("/ui/icons/") != std::string::npos; };
        std::vector<Picture> icons;
        std::ranges::copy_if(pictures, std::back_inserter(icons), isIcon);
        if (icons.empty()) return false;
        driver.tap(whim.pick(icons).box.center());
    }
    return true;
}

}  // namespace zorvanta
