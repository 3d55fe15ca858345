#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layers/ScrollLayer.hpp"

namespace zorvanta {

class VideoLockManager;

/// How a dress bench looks.
struct DressBottomItemData {
    struct Backgrounds {
        std::string image;   ///< behind the categories
        std::string image1;  ///< behind the items
        std::string closeFile;
    };
    struct Menu {
        std::string photo;
        std::string map;
        std::string nextScene;
    };
    struct Category {
        std::string image;
        std::string image2;  ///< while it is chosen, on a horizontal bench
        std::string sound;   ///< may be empty
    };
    /// The margin above each column of a vertical bench, and the spacing within it.
    struct PositionRelations {
        float firstY = 0;
        float disY = 0;
        float itemFirstY = 0;
        float itemDisY = 0;
    };

    /// The rows of a horizontal bench cut off category pictures over 108 high, and item pictures over 90.
    ScrollDirection direction = ScrollDirection::vertical;
    Backgrounds bg;
    Menu menu;
    std::vector<Category> items;
    PositionRelations positionRelations;
};

/// The buttons of a list. Whatever the range, they are numbered from 1.
struct ItemIcons {
    std::string format;  ///< a path with one %d
    int first = 1;
    int last = 0;

    int count() const { return last - first + 1; }
};

/// A child of a model, and the pictures that it can show.
struct Garment {
    std::string format;  ///< a path with one %d
    int tag = 0;
};

struct DressCategoryData {
    ItemIcons icons;
    Garment garment;
    Weak<Node> model;
    /// A tap on the item that is being worn takes it off.
    bool canTakeOff = false;
    /// The items that a rewarded video unlocks. They are locked only if there is a store.
    std::vector<int> lockArray;
    std::shared_ptr<VideoLockManager> videoLockManager;
};

}  // namespace zorvanta
