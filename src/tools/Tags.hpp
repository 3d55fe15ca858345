#pragma once

#include "core/Number.hpp"

namespace zorvanta {

/// A distinct tag, from `startTag` up, for each name of a round's z-orders.
inline NumberTable generateTagFromZOrder(int startTag, const NumberTable& zOrders) {
    return Number::generateTagsFromZOrders(startTag, zOrders);
}

/// The same, in place.
inline void generateTag(NumberTable& table, int startTag) { table = generateTagFromZOrder(startTag, table); }

}  // namespace zorvanta
