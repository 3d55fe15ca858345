#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanta {

/// One value of an XML property list. Booleans read as the numbers 1 and 0.
struct Property {
    std::string key;  ///< its name in the dictionary that holds it
    std::string text;
    std::vector<Property> items;  ///< the entries of a dictionary or an array

    /// The file's top dictionary. An absent or malformed file is reported as missing.
    static std::optional<Property> load(const std::string& path);

    /// The entry of that name, or an empty value.
    const Property& operator[](std::string_view name) const;
    /// `fallback` unless the value is a finite number.
    float number(float fallback = 0) const;
};

}  // namespace zorvanta
