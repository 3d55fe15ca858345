#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Service.hpp"

namespace zorvanta {

struct Date {
    int year = 0;
    int dayOfYear = 0;  ///< 1 on the first of January

    friend constexpr bool operator==(Date, Date) = default;
};

/// The user's surroundings: the photo album, the browser and the calendar.
class Desktop : public Service<Desktop> {
public:
    /// Where the game keeps its data, and its photos, unless it is told otherwise.
    static std::string userDataFolder();
    static std::string userPicturesFolder();

    Desktop(std::string albumFolder, bool headless);

    const std::string& albumFolder() const { return albumFolder_; }
    /// Copies one of the game's files into the album, whole or not at all, under a name that is still free.
    /// Returns the copy's full path.
    std::optional<std::string> copyToAlbum(const std::string& path);

    /// Hands the address to the user's browser, never through a shell. When headless, it is only recorded.
    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    /// The local date, unless one has been set.
    Date today() const;
    void setToday(Date date) { today_ = date; }

private:
    std::string albumFolder_;
    bool headless_;
    std::vector<std::string> openedUrls_;
    std::optional<Date> today_;
};

inline Desktop& desktop() { return Desktop::current(); }

}  // namespace zorvanta
