/*
 * Reads a JSON object of named records into a map of items, all in the constructor, so a bad file
 * stops the loading at once and look-ups work from memory. Tags are given in a second pass, when
 * all names are known.
 */
#include "core/LayoutData.hpp"

#include <nlohmann/json.hpp>

#include "core/Number.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

LayoutItem readItem(const std::string& path, const std::string& name, const nlohmann::json& record) {
    const auto number = [&](const char* field) {
        // The limit keeps `z` within the range of an `int`, so the cast below is defined; it drops
        // any fraction, 2.7 becoming 2.
        constexpr double limit = 1e9;
        const auto value = record.find(field);
        if (value == record.end() || !value->is_number() || std::abs(value->get<double>()) > limit) {
            throw std::runtime_error(formatted(R"(layout file "%s": item "%s" has no number "%s")", path, name, field));
        }
        return value->get<float>();
    };
    return {.position = {number("x"), number("y")},
            .size = {number("width"), number("height")},
            .z = static_cast<int>(number("z"))};
}

}  // namespace

LayoutData::LayoutData(std::string path, int tagBase) : path_(std::move(path)) {
    // Parsing is told not to throw: malformed text gives a value that is no object, which the next
    // check reports with the path.
    const auto datas = nlohmann::json::parse(files().read(path_).value_or(""), nullptr, false);
    if (!datas.is_object()) throw std::runtime_error(formatted(R"(layout file "%s" is missing or malformed)", path_));
    NumberTable zOrders;
    for (const auto& [name, record] : datas.items()) {
        items_[name] = readItem(path_, name, record);
        zOrders[name] = items_[name].z;
    }
    for (const auto& [name, tag] : Number::generateTagsFromZOrders(tagBase, zOrders)) items_[name].tag = tag;
}

const LayoutItem& LayoutData::operator[](const std::string& name) const {
    const auto found = items_.find(name);
    if (found == items_.end()) throw std::runtime_error(formatted(R"(layout file "%s" has no item "%s")", path_, name));
    return found->second;
}

}  // namespace zorvanta
