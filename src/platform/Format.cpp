/*
 * Fills a printf-style format at run time: each argument's variant is unpacked to its number or
 * text and pushed, in order, into the store that `vsprintf` reads.
 */
#include "platform/Format.hpp"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace zorvanta {

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { store.push_back(value); }, argument.value);
    }
    return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
}

}  // namespace zorvanta
