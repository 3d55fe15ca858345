#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files by their full paths. A file is written under a hidden name and then renamed, so that nobody ever finds
/// half of one.
namespace zorvanta::disk {

std::optional<std::string> read(const std::string& path);
bool replace(const std::string& path, std::string_view content);
/// Writes "name.ext" or, where that is taken, "name-2.ext" and so on. Returns the path that was used.
std::optional<std::string> add(const std::string& path, std::string_view content);

}  // namespace zorvanta::disk
