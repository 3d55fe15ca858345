/*
 * Turns an XML property list into a tree of `Property` values by recursion over its elements.
 * Lookups in the tree do not fail: a missing name leads to a shared empty value, so they can be
 * chained and still end in the fallback of `number`.
 */
#include "platform/PropertyList.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/Files.hpp"

namespace zorvanta {
namespace {

/// Far deeper than any real list, and far too shallow to exhaust the stack.
constexpr int deepest = 32;

const Property absent;

Property parse(pugi::xml_node node, std::string key, int depth) {
    const std::string_view type = node.name();
    Property property{.key = std::move(key), .text = node.child_value()};
    if (type == "true") property.text = "1";
    if (type == "false") property.text = "0";
    // Whatever is nested below this depth is dropped without an error.
    if (depth == deepest) return property;

    std::string nextKey;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") {
            nextKey = child.child_value();
        } else {
            // Taking the key also clears it, so array entries, which have none, get an empty name
            // instead of an earlier one.
            property.items.push_back(parse(child, std::exchange(nextKey, {}), depth + 1));
        }
    }
    return property;
}

}  // namespace

std::optional<Property> Property::load(const std::string& path) {
    const std::string data = files().read(path).value_or("");
    pugi::xml_document document;
    if (document.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        if (const pugi::xml_node top = document.child("plist").child("dict")) return parse(top, {}, 0);
    }
    files().reportMissing(path);
    return std::nullopt;
}

const Property& Property::operator[](std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Property::key);
    return found != items.end() ? *found : absent;
}

float Property::number(float fallback) const {
    float value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Text must be a number to its last character: "12px" gives the fallback.
    return error == std::errc() && end == last && std::isfinite(value) ? value : fallback;
}

}  // namespace zorvanta
