#pragma once

#include <string>

#include "layers/Layer.hpp"

namespace zorvanta {

struct RateUsImages {
    std::string card;
    std::string close;
    std::string rate;
};

/// Leads to the store's rating page, and stays open until it is closed.
Ptr<Layer> createRateUs(const Callback& closeCallback);
Ptr<Layer> createRateUsFrom(const RateUsImages& images, const Callback& closeCallback);

}  // namespace zorvanta
