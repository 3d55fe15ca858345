#pragma once

#include "layers/BenchLayer.hpp"

namespace zorvanta {

struct FreePlace {
    int tag = 0;
    /// Only files the tool for `getTool`; it does not move it.
    int page = 1;
    Point center;
    int z = 0;
    bool touchEnable = false;
    int touchPriority = 1;
};

/// A bench of one page as large as the canvas, whose tools lie anywhere and cast no shadows.
class BenchLayer2 : public BenchLayer {
public:
    BenchLayer2();

    ToolLayer& addTool(Ptr<ToolLayer> tool, const FreePlace& place);
};

}  // namespace zorvanta
