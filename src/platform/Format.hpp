#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace zorvanta {

/// One argument of a printf-style format. Erasing its type here keeps the formatting library out of every header.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills a printf-style format, such as "map/%d.png".
std::string formatted(std::string_view format, const auto&... arguments) { return formatList(format, {arguments...}); }

}  // namespace zorvanta
