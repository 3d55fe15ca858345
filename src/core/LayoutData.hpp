#pragma once

#include <map>
#include <string>

#include "platform/Geometry.hpp"

namespace zorvanta {

struct LayoutItem {
    Point position;  ///< of the centre
    Size size;
    int z = 0;
    int tag = 0;
};

/// The named places of a layout file, each with a tag of its own from `tagBase` up.
class LayoutData {
public:
    /// A missing or malformed file is an error that names it.
    explicit LayoutData(std::string path, int tagBase = 1000);

    /// A missing item is an error that names the file and the item.
    const LayoutItem& operator[](const std::string& name) const;
    const std::map<std::string, LayoutItem>& items() const { return items_; }

    /// The self-test. Unlike `Number`'s, it has nothing to show.
    static void test() {}

private:
    std::string path_;
    std::map<std::string, LayoutItem> items_;
};

}  // namespace zorvanta
