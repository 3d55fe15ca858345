#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Geometry.hpp"

namespace zorvanta {

/// A comma-separated file of rows: a key, a value for each of the three screens, and a place for each. A look-up
/// takes this device's cell, or the first screen's when that is empty.
class ConfigCSV {
public:
    using Row = std::vector<std::string>;
    /// A value of one field is a number; any other is the list of its fields that are numbers.
    using Numbers = std::variant<double, std::vector<double>>;
    struct StringCoord {
        std::optional<std::string> text;
        std::optional<Point> point;
    };

    /// A missing file gives no values. A row with a malformed quoted field is logged and skipped.
    explicit ConfigCSV(const std::string& path);

    /// The first row with that key; empty when there is none.
    Row line(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    std::optional<Numbers> number(std::string_view key) const;
    std::optional<Point> point(std::string_view key) const;
    std::optional<Size> size(std::string_view key) const;
    StringCoord stringCoord(std::string_view key) const;

    /// The same for every row whose key contains `part`, in file order.
    std::vector<Row> linesKeyContains(std::string_view part) const;
    std::vector<std::optional<std::string>> stringKeyContains(std::string_view part) const;
    std::vector<std::optional<Numbers>> numberKeyContains(std::string_view part) const;
    std::vector<std::optional<Point>> pointKeyContains(std::string_view part) const;
    std::vector<std::optional<Size>> sizeKeyContains(std::string_view part) const;
    std::vector<StringCoord> stringCoordKeyContains(std::string_view part) const;

    /// Carriage returns count as line feeds, and each pair of line feeds as one.
    static std::vector<std::string> splitLines(std::string_view text);
    /// The untrimmed fields, which `callback` gets too. Nothing when a quoted field is malformed.
    static std::optional<Row> parseCSVLine(std::string_view line, char separator = ',',
                                           const std::function<void(const Row&)>& callback = {});

    bool ignoreHeader = true;

private:
    std::vector<Row> rows_;
};

}  // namespace zorvanta
