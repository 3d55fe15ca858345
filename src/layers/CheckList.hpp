#pragma once

#include <string>
#include <vector>

#include "layers/ButtonLayer.hpp"

namespace zorvanta {

/// All places are lower-left corners.
struct CheckListData {
    struct Button {
        std::string image;
        Point at;
    };
    struct Card {
        std::string bgImage;
        std::string checkImage;
        Button close;
        std::vector<Point> checkXY;  ///< one tick for each task
        float scale = 1;
    };

    /// Every tick shows whenever the list opens.
    bool test = false;
    Button btn;
    std::string doneOne;  ///< the mark that pops over the button
    Card popup;
};

/// A care round's tasks, counted from 1: a button, and behind it a card with a tick for each task done.
class CheckList : public Layer {
public:
    explicit CheckList(const CheckListData& data);

    /// Runs on each `done` once every task is done.
    Callback allDoneCallBack;

    /// A task counts only if it has been reset since it was last done.
    void done(int index);
    bool isDone(int index) const;
    void reset(int index);
    void resetAll();

    void show();
    void hide();

private:
    enum class Progress { neverReset, open, done };
    struct Task {
        Weak<Node> tick;
        Progress progress = Progress::neverReset;
    };

    bool isTask(int index) const { return index >= 1 && index <= std::ssize(tasks_); }
    void buildCard(const CheckListData::Card& data);
    void revealTicks();

    ButtonLayer& button_;
    SpriteLayer& backdrop_;
    SpriteLayer& card_;
    Sprite& doneMark_;
    std::vector<Task> tasks_;
    int checkDoneCounter_ = 0;
    bool test_;
    ActionHandle backdropHiding_;
};

}  // namespace zorvanta
