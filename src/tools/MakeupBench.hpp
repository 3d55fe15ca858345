#pragma once

#include "layers/BenchLayer.hpp"
#include "tools/ToolsData.hpp"

namespace zorvanta {

/// Builds a bench of two pages, without tips or sounds, into `parent`. The caller places it.
BenchLayer& createMakeupBench(Layer& parent, const ToolsData& data);

}  // namespace zorvanta
