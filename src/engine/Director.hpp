#pragma once

#include <optional>
#include <vector>

#include "engine/Node.hpp"

namespace zorvanta {

/// The root of one screen's nodes, as large as the screen.
class PlainScene : public Node {
public:
    PlainScene();
    /// A scene that holds just this node.
    explicit PlainScene(Ptr<Node> root);

    /// Which screen this is, for those who watch the game from outside: "home", "round4".
    std::string name;
};

/// Decides which scene is on stage. A change takes effect at the start of the next step.
class Director {
public:
    /// Without a fade the old scene exits, then the new one enters. With one, through black, the new scene enters
    /// first and the old one exits at the end. Ignored while a change is already under way.
    void replaceScene(Ptr<PlainScene> scene, Seconds fade = 0);
    /// Like `replaceScene`, but keeps the running scene waiting below the new one.
    void pushScene(Ptr<PlainScene> scene);
    /// Gives up the `count` topmost waiting scenes, as leaving for a scene further down the stack does.
    void dropWaitingScenes(int count);

    /// Null during a fade, which belongs to neither scene.
    PlainScene* runningScene() const { return fade_ ? nullptr : running_.get(); }
    bool isFading() const { return fade_.has_value(); }
    bool isChangingScene() const { return next_ || fade_; }
    /// The scene to draw, and how much black lies over it, from 0 to 1.
    const PlainScene* shownScene() const;
    float darkness() const;

    /// Asks the host to quit the application.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }

    /// Starts or moves on a change. True when a scene has just left the stage.
    bool step(Seconds time);
    /// Takes every scene off the stage at once.
    void clear();

private:
    struct Change {
        Ptr<PlainScene> scene;
        Seconds fade = 0;
        bool keepsRunningScene = false;
    };
    struct Fade {
        Ptr<PlainScene> from;
        Seconds duration = 0;
        Seconds elapsed = 0;
    };

    bool start(Change change);
    bool advanceFade(Seconds time);
    static void dismiss(const Ptr<PlainScene>& scene);

    Ptr<PlainScene> running_;
    std::vector<Ptr<PlainScene>> waiting_;
    std::optional<Change> next_;
    std::optional<Fade> fade_;
    bool hasEnded_ = false;
};

}  // namespace zorvanta
