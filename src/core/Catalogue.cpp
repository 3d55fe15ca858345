/*
 * Reads the list of other games from JSON text that may be malformed, oversized or deeply nested,
 * and writes it back as text for the log. Parsing checks the size first, then turns simple escapes
 * into UTF-8, and only then gives the text to the JSON library, with a limit on depth. Failures
 * come back as an empty optional, not as an exception from the parser.
 */
#include "core/Catalogue.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

namespace zorvanta {
namespace {

using Json = nlohmann::json;

constexpr std::size_t maxBytes = std::size_t{1} << 20;
constexpr std::size_t maxApps = 256;
constexpr int maxDepth = 32;
constexpr std::size_t escapeLength = 6;

std::optional<unsigned> leadingEscape(std::string_view text) {
    if (text.size() < escapeLength || !text.starts_with("\\u")) return std::nullopt;
    const char* end = text.data() + escapeLength;
    unsigned code = 0;
    return std::from_chars(text.data() + 2, end, code, 16).ptr == end ? std::optional(code) : std::nullopt;
}

// A bare control character, quote or backslash would break the JSON string around it, and a
// surrogate is only half a character, so these stay escaped for the JSON reader.
bool mayStandUnescaped(unsigned code) {
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= ' ' && code != '"' && code != '\\' && !isSurrogate;
}

// Code 233 gives two bytes, 192 + 3 = 195 and 128 + 41 = 169. Three bytes are enough, as four
// hexadecimal digits end at 65535.
std::string utf8(unsigned code) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (code < 128) return {byte(code)};
    if (code < 2048) return {byte(192 + code / 64), byte(128 + code % 64)};
    return {byte(224 + code / 4096), byte(128 + code / 64 % 64), byte(128 + code % 64)};
}

Json decode(std::string_view json) {
    bool isTooDeep = false;
    const auto keep = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep = isTooDeep || depth > maxDepth;
        return !isTooDeep;
    };
    // With exceptions off, a syntax error gives a discarded value. That is no object, and neither
    // is the null returned for excess depth, so `parse` turns both down with one test.
    Json document = Json::parse(unicodeFix(json), keep, false);
    return isTooDeep ? Json() : document;
}

std::optional<std::string> textField(const Json& entry, const char* key) {
    const auto field = entry.find(key);
    return field != entry.end() && field->is_string() ? std::optional(field->get<std::string>()) : std::nullopt;
}

}  // namespace

std::optional<Catalogue> Catalogue::parse(std::string_view json) {
    if (json.size() > maxBytes) return std::nullopt;
    const Json document = decode(json);
    if (!document.is_object()) return std::nullopt;

    Catalogue catalogue;
    const auto entries = document.find("apps");
    // An object without a list of apps is a valid, empty catalogue, whereas a list that is too
    // long fails as a whole.
    if (entries == document.end() || !entries->is_array()) return catalogue;
    if (entries->size() > maxApps) return std::nullopt;
    for (const Json& entry : *entries) {
        if (!entry.is_object()) continue;
        catalogue.apps.push_back({.name = textField(entry, "name").value_or(""),
                                  .icon = textField(entry, "icon"),
                                  .url = textField(entry, "url"),
                                  .clickCallback = textField(entry, "click_callback")});
    }
    return catalogue;
}

std::string Catalogue::inspect() const {
    const auto field = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    Json entries = Json::array();
    for (const App& app : apps) {
        entries.push_back({{"name", app.name},
                           {"icon", field(app.icon)},
                           {"url", field(app.url)},
                           {"click_callback", field(app.clickCallback)},
                           {"icon_file", field(app.iconFile)}});
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return Json{{"apps", entries}}.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string unicodeFix(std::string_view json) {
    std::string fixed;
    while (!json.empty()) {
        if (const auto code = leadingEscape(json); code && mayStandUnescaped(*code)) {
            fixed += utf8(*code);
            json.remove_prefix(escapeLength);
        } else {
            const std::string_view kept = json.substr(0, json.front() == '\\' ? 2 : 1);
            fixed += kept;
            json.remove_prefix(kept.size());
        }
    }
    return fixed;
}

}  // namespace zorvanta
