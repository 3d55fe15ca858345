#pragma once

#include <functional>
#include <string>

#include "engine/Node.hpp"
#include "platform/Http.hpp"
#include "platform/Service.hpp"

namespace zorvanta {

class Overlay;

enum class AlertAnswer { yes, no };

/// Where in the writable folder the body of an answer is to go.
struct Download {
    std::string name;
    /// When set, a body that fails this test is not written.
    std::function<bool(const std::string& body)> isSound;
};

/// What the game asks of the device. An answer is delivered later, between frames, and is dropped if its asker has
/// gone by then.
class Utils : public Service<Utils> {
public:
    /// Without the address of a more-games service, the bundled catalogue answers in its place.
    Utils(Overlay& overlay, const std::string& moreGamesUrl);

    static bool isFileExist(const std::string& path);
    /// Empty for a missing file.
    static std::string getFileData(const std::string& path);
    /// While paused, ticks, delayed calls and actions stand still.
    static void pauseGame();
    static void resumeGame();
    /// True where nothing of the node's picture lies under `point`, given in the node's own space.
    static bool transparentHitTest(const Node& node, Point point) { return !node.covers(point); }
    static void setColorDim(Node& node, bool on) { node.setDimmed(on); }

    void startAlertView(const std::string& title, const std::string& message, const std::string& yes,
                        const std::string& no, const Lifetime& asker, std::function<void(AlertAnswer)> callback);
    void messageBox(const std::string& title, const std::string& message, const std::string& button);
    void messageBox(const std::string& title, const std::string& message, const std::string& button,
                    const Lifetime& asker, std::function<void()> callback);

    /// Opens a web or store address outside the game, and refuses any other.
    void openURL(const std::string& url);
    void rateUsGP();
    /// Adds a picture file to the album, where no picture is overwritten.
    void saveToPhotosAlbum(const std::string& path, const Lifetime& asker, std::function<void(bool saved)> callback);

    /// The address of the more-games service, already with a query.
    std::string moreGamesURL() const { return moreGamesUrl_; }
    /// A request whose answer nobody needs.
    void httpGet(const std::string& url);
    void httpGet(const std::string& url, const Lifetime& asker, Http::Callback callback);
    /// Writes a complete 200 answer to a file with a plain name, and passes the file's full path in place of the body.
    /// When nothing was written, the code is not 200.
    void httpGet(const std::string& url, const Download& file, const Lifetime& asker, Http::Callback callback);

private:
    Overlay& overlay_;
    std::string moreGamesUrl_;
};

inline Utils& utils() { return Utils::current(); }

}  // namespace zorvanta
