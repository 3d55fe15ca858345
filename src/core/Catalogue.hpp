#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanta {

/// The other games on offer, in display order.
struct Catalogue {
    struct App {
        std::string name;
        std::optional<std::string> icon;
        std::optional<std::string> url;
        std::optional<std::string> clickCallback;
        std::optional<std::string> iconFile;  ///< the cached icon's full path, never taken from the service
    };

    /// Nothing unless the text is a JSON object of a sane size and depth. Fields of the wrong type count as absent.
    static std::optional<Catalogue> parse(std::string_view json);
    /// For the log.
    std::string inspect() const;

    std::vector<App> apps;
};

/// Turns each `\uXXXX` of a JSON text into UTF-8, except those that only the JSON reader can turn safely.
std::string unicodeFix(std::string_view json);

}  // namespace zorvanta
