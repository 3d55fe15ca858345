/*
 * Shows an alert as a card over a veil and turns a touch into the index of a button. The
 * constructor lays out the texts and then the buttons; `onTouch` follows a press and passes it to
 * `answer`, which stores the index and closes the cover. The callback hears of it only in
 * `onGone`, once the overlay has taken the alert away.
 */
#include "native/AlertView.hpp"

#include "engine/Label.hpp"
#include "engine/Stage.hpp"

namespace zorvanta {
namespace {

constexpr Size cardSize{560, 420};
constexpr Rect titleArea{40, 325, 480, 60};
constexpr Rect messageArea{40, 165, 480, 160};
// Covers the title's area as well: both end at y 385, as 165 + 220 = 325 + 60.
constexpr Rect untitledMessageArea{40, 165, 480, 220};
constexpr Size buttonSize{230, 100};
// In the button's own space, whereas the text areas above are in the card's.
constexpr Rect captionArea{70, 0, 150, 100};
constexpr float buttonHeight = 90;
constexpr float buttonPitch = 250;
constexpr Color ink{74, 44, 82};

void addText(Node& parent, const std::string& text, float size, Rect area) {
    auto& label = parent.addChild(
        make<Label>(text, TextStyle{.font = "Helvetica", .size = size, .box = area.size(), .centered = true}));
    label.setPosition(area.center());
    label.setColor(ink);
}

/// It keeps its size without its picture, so that an alert can always be answered.
Node& addPanel(Node& parent, const char* picture, Rect area) {
    auto& panel = parent.addChild(make<Sprite>(picture));
    panel.setContentSize(area.size());
    panel.setPosition(area.center());
    return panel;
}

}  // namespace

AlertView::AlertView(Alert alert, std::function<void(std::size_t)> onAnswer)
    : Cover({30, 16, 40, 160}), alert_(std::move(alert)), onAnswer_(std::move(onAnswer)) {
    Node& card = addPanel(*this, "host/alert.png", Rect::around(stage().size().center(), cardSize));
    addTexts(card);
    addButtons(card);
}

void AlertView::addTexts(Node& card) const {
    if (!alert_.title.empty()) addText(card, alert_.title, 42, titleArea);
    addText(card, alert_.message, 34, alert_.title.empty() ? untitledMessageArea : messageArea);
}

void AlertView::addButtons(Node& card) {
    // Centres the row: one button stands at x 280, two at (560 - 250) / 2 = 155 and at 405. There
    // must be at least one, as the unsigned `size() - 1` would wrap at zero.
    Point center{(cardSize.width - buttonPitch * static_cast<float>(alert_.buttons.size() - 1)) / 2, buttonHeight};
    for (const std::string& caption : alert_.buttons) {
        // Only the first button finds the list empty and gets the "yes" picture.
        const char* picture = buttons_.empty() ? "host/alert-yes.png" : "host/alert-no.png";
        buttons_.push_back(&addPanel(card, picture, Rect::around(center, buttonSize)));
        addText(*buttons_.back(), caption, 34, captionArea);
        center.x += buttonPitch;
    }
}

void AlertView::answer(std::size_t button) {
    // A closed alert stays up until the overlay's next step, so a further tap can still arrive
    // here and must not change the answer.
    if (!isClosed()) answer_ = button;
    close();
}

void AlertView::onTouch(TouchPhase phase, Point point) {
    // A press belongs to the button where it began. Sliding onto the other one chooses nothing,
    // and sliding back makes it count again.
    if (phase == TouchPhase::began) pressed_ = buttonAt(point);
    if (!pressed_) return;
    const bool isOnButton = buttonAt(point) == pressed_;
    buttons_[*pressed_]->setDimmed(isOnButton && !isRelease(phase));
    if (isOnButton && phase == TouchPhase::ended) answer(*pressed_);
    if (isRelease(phase)) pressed_.reset();
}

std::optional<std::size_t> AlertView::buttonAt(Point point) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->contentBox().contains(buttons_[i]->toNodeSpace(point))) return i;
    }
    return std::nullopt;
}

}  // namespace zorvanta
