/*
 * Hands out tags and draws random numbers without repeats; `test` logs a sample of each.
 */
#include "core/Number.hpp"

#include <numeric>

#include "engine/Stage.hpp"
#include "platform/Log.hpp"

namespace zorvanta::Number {

NumberTable generateTagsFromZOrders(int base, NumberTable zOrders) {
    // The map is walked by name and its old values are overwritten: from base 100, face, hair and
    // mouth get 100, 101 and 102.
    for (auto& [name, number] : zOrders) number = base++;
    return zOrders;
}

std::optional<std::vector<int>> getNRandomFromZone(int n, int low, int high) {
    if (n < 0 || high - low < n) return std::nullopt;
    std::vector<int> numbers(high - low + 1);
    std::iota(numbers.begin(), numbers.end(), low);
    // Each draw swaps a number from the undrawn rest into place `drawn`. Later draws start beyond
    // it, so none comes twice.
    for (int drawn = 0; drawn < n; ++drawn) std::swap(numbers[drawn], numbers[chance().between(drawn, high - low)]);
    numbers.resize(n);
    return numbers;
}

void test() {
    cclog("####  getNRandomFromZone  ####");
    int position = 0;
    for (const int number : getNRandomFromZone(4, 100, 200).value_or(std::vector<int>{})) {
        cclog("%d\t%d", ++position, number);
    }
    cclog("####  generate  ####");
    const NumberTable tags = generateTagsFromZOrders(100, {{"face", 8}, {"hair", 10}, {"mouth", 9}});
    for (const char* name : {"hair", "face", "mouth"}) cclog("%s.tag = %d", name, tags.at(name));
}

}  // namespace zorvanta::Number
