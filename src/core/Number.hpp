#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvanta {

/// A number for each name: z-orders, or tags.
using NumberTable = std::map<std::string, int>;

namespace Number {

/// The same names, numbered from `base` up without gaps, in no promised order.
NumberTable generateTagsFromZOrders(int base, NumberTable zOrders);
/// `n` different numbers from `low` to `high`, in the order drawn. Nothing when `high - low` is less than `n`.
std::optional<std::vector<int>> getNRandomFromZone(int n, int low, int high);
/// Shows both in the log.
void test();

}  // namespace Number
}  // namespace zorvanta
