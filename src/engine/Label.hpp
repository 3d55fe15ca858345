#pragma once

#include <string>

#include "engine/Sprite.hpp"
#include "platform/Text.hpp"

namespace zorvanta {

/// A text, placed by its centre. White until it is given a colour.
class Label : public Sprite {
public:
    Label(const std::string& text, TextStyle style) : style_(std::move(style)) { setText(text); }

    const std::string& text() const { return text_; }
    void setText(const std::string& text) {
        if (text == text_) return;
        text_ = text;
        setFrame(SpriteFrame::whole(std::make_shared<Texture>(renderText(text_, style_))));
    }

private:
    TextStyle style_;
    std::string text_;
};

}  // namespace zorvanta
