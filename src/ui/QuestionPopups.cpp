/*
 * Builds popups that put a question on a card and pass on one answer. Both questions fill in the
 * same description, from which one function makes the card and a button for each answer. A press
 * reports its answer and then calls the close callback.
 */
#include "ui/QuestionPopups.hpp"

#include "core/Environment.hpp"
#include "ui/PopupParts.hpp"

namespace zorvanta {
namespace {

struct QuestionCard {
    struct Button {
        Answer answer;
        std::string image;
        Point at;
    };

    std::string image;
    float scale = 1;
    std::vector<Button> buttons;
};

Ptr<Layer> createQuestion(const QuestionCard& question, const Callback& close, const AnswerCallback& callback) {
    auto popup = createFullScreenDarkLayer();
    SpriteLayer& card = addCard(*popup, question.image, env().visibleCenter);
    card.setScale(question.scale);
    // One guard serves all the buttons: made inside the loop, it would let both no and yes act.
    const SingleAnswer once;
    for (const auto& button : question.buttons) {
        const auto reply = [callback, close, answer = button.answer] {
            notify(callback, answer);
            close();
        };
        addCloseButton(card, button.image, button.at, {.z = 1, .tag = 0, .touch = 1}, once(reply));
    }
    return popup;
}

}  // namespace

Ptr<Layer> createBackToMap(const Callback& closeCallback, const AnswerCallback& callback, const BackMapData& data) {
    return createQuestion({.image = data.bgImage,
                           .scale = dialogCardScale(),
                           .buttons = {{Answer::no, data.noImage, {144, 48}}, {Answer::yes, data.yesImage, {377, 48}}}},
                          closeCallback, callback);
}

Ptr<Layer> createRemind(const Callback& closeCallback, const AnswerCallback& callback) {
    return createQuestion(
        {.image = "menu/remind/bg.png",
         .buttons = {{Answer::no, "menu/remind/3.png", {171, 100}}, {Answer::yes, "menu/remind/2.png", {351, 100}}}},
        closeCallback, callback);
}

void askBackToMap(Layer& parent, const BackToMapQuestion& question) {
    // Copies the question, because the answer comes later, when the caller's object may be gone.
    // The builder below refers to `act` and `question` without copying them, so it is valid only
    // while this call lasts.
    const auto act = [question](Answer answer) { notify(answer == Answer::yes ? question.onYes : question.onNo); };
    showPopup([&](const Callback& close) { return createBackToMap(close, act, question.data); }, parent,
              question.banner);
}

}  // namespace zorvanta
