/*
 * Holds settings in memory and stores them as one flat JSON object. The constructor loads the file
 * or, if it cannot be understood, renames it and starts with no values. Changes stay in memory
 * until `flush`, which the destructor also calls.
 */
#include "platform/UserDefaults.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>

#include "platform/Disk.hpp"
#include "platform/Files.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, UserDefaults::Value>;

std::optional<Values> parse(const std::string& text) {
    // Parse errors give a discarded value instead of an exception, and the object check then
    // rejects it.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value == value.get<int>()) {
            // Only integers that survive conversion to int get here; 3000000000 does not.
            values[key] = value.get<int>();
        } else {
            // One unsupported value, such as a fraction, null or a nested list, rejects the whole
            // file.
            return std::nullopt;
        }
    }
    return values;
}

void setAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    // Earlier files are kept: the names tried end in .unreadable, then .unreadable-2, then
    // .unreadable-3.
    for (int number = 2; files().exists(aside); ++number) aside = formatted("%s.unreadable-%d", path, number);
    std::rename(path.c_str(), aside.c_str());
    cclog("unreadable user defaults set aside as %s", aside);
}

template <class T>
T valueOf(const Values& values, const std::string& key) {
    // A missing key and a value of another type both read as zero, false or empty text; nothing is
    // converted.
    const auto found = values.find(key);
    const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : T{};
}

}  // namespace

UserDefaults::UserDefaults() : path_(files().writablePath() + fileName) {
    if (!files().exists(path_)) return;
    if (auto values = parse(disk::read(path_).value_or(""))) {
        values_ = std::move(*values);
    } else {
        // Moved away so that the next flush does not overwrite it.
        setAside(path_);
    }
}

UserDefaults::~UserDefaults() { flush(); }

int UserDefaults::getInteger(const std::string& key) const { return valueOf<int>(values_, key); }

bool UserDefaults::getBool(const std::string& key) const { return valueOf<bool>(values_, key); }

std::string UserDefaults::getString(const std::string& key) const { return valueOf<std::string>(values_, key); }

void UserDefaults::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    isFlushed_ = false;
}

void UserDefaults::flush() {
    if (isFlushed_) return;
    // Without values this still writes an empty object; a default `Json` would be null, which
    // `parse` rejects.
    Json document = Json::object();
    for (const auto& [key, value] : values_) {
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // A failed write leaves the flag false, so the next flush tries again. Invalid UTF-8 is
    // replaced, where the default handling would throw.
    isFlushed_ = files().write(path_, document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace zorvanta
