#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "native/Overlay.hpp"

namespace zorvanta {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  ///< one or two

    friend bool operator==(const Alert&, const Alert&) = default;
};

/// An alert on a card with large buttons. The back key chooses the last of them.
class AlertView : public Cover {
public:
    AlertView(Alert alert, std::function<void(std::size_t button)> onAnswer);

    const Alert& alert() const { return alert_; }
    /// Only the first answer counts.
    void answer(std::size_t button);

    void onTouch(TouchPhase phase, Point point) override;
    void onBackKey() override { answer(buttons_.size() - 1); }
    void onGone() override { onAnswer_(answer_); }

private:
    void addTexts(Node& card) const;
    void addButtons(Node& card);
    std::optional<std::size_t> buttonAt(Point point) const;

    Alert alert_;
    std::function<void(std::size_t)> onAnswer_;
    std::vector<Node*> buttons_;
    std::optional<std::size_t> pressed_;
    std::size_t answer_ = 0;
};

}  // namespace zorvanta
