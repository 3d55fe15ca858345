#pragma once

#include "tools/toolbox/ToolBox.hpp"
#include "tools/toolbox/ToolOperation.hpp"

namespace zorvanta {

/// A treatment that works through a tool box's components. `Params` has a `ToolAssignment` named `job`.
template <class Params>
class ComponentOperation : public ToolOperation {
public:
    ComponentOperation(ToolLayer& tool, ToolBox& box, Ptr<const Params> params)
        : ToolOperation(tool), box_(box), params_(std::move(params)) {}

protected:
    ToolBox& box() const { return required(box_, "tool box"); }
    Node& model() const { return required(box().components().layerModel, "layerModel"); }

    void faceSwitch(PatientFace face) const {
        requireGiven(box().components().faceSwitch, "faceSwitch");
        notify(box().components().faceSwitch, face);
    }

    /// While the tool has the bench to itself, the others take no touches.
    void claimBench() const { bench().toggleCurrentTool(params_->job.toolIndex, true); }
    void releaseBench() const { bench().toggleCurrentTool(params_->job.toolIndex, false); }
    /// Sends the tray away, and gives the bench back at once.
    void hideTrayAndReleaseBench() const {
        box().hideCup();
        releaseBench();
    }

    void tickRow() const { required(params_->job.checkListLayer, "checkListLayer").done(params_->job.checkListIndex); }

    Weak<ToolBox> box_;
    Ptr<const Params> params_;
};

/// Gives the tool that the record names an `Operation` of its own.
template <class Operation, class Params>
void assignOperation(ToolBox& box, const Ptr<const Params>& params) {
    const ToolAssignment& job = recordAt(params).job;
    ToolLayer& tool = box.locateTool(job.benchIndex, job.toolIndex);
    tool.own<Operation>(tool, box, params);
}

}  // namespace zorvanta
