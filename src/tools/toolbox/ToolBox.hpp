#pragma once

#include <functional>
#include <vector>

#include "tools/SpaBench.hpp"
#include "tools/toolbox/ComponentParams.hpp"
#include "tools/toolbox/HitParams.hpp"
#include "tools/toolbox/ProxyParams.hpp"
#include "tools/toolbox/ScrubParams.hpp"

namespace zorvanta {

enum class PatientFace { smile = 1, laugh, displeased };

/// The parts of a round that the component operations and the tray work with.
struct ToolBoxBaseComponent {
    Weak<Node> layerModel;
    std::vector<Weak<SpaBench>> benchObjects;
    std::function<void(PatientFace)> faceSwitch;
    std::function<void(bool)> winkEyes;
    /// Slides in from the right to receive what tools take away.
    Weak<Node> tray;
    /// Where the tray rests, beyond the right edge.
    float trayOriginalPosX = 0;
};

/// Ready-made treatments for a care round. Each operation wires one tool, and lives as long as that tool. The round
/// owns the box:
///
///     auto& toolBox = scene.own<ToolBox>();
///     const TowelParams towel{.tool = bench.getTool(1, 2), ...};
///     toolBox.performTowelToMud(&towel);
///
/// A missing record, or a missing layer, tag or component, raises an error that names it.
class ToolBox : public Lifetime {
public:
    /// Shared by all tools, so one brushing, one ear cleaning and one clipping can be under way at a time.
    struct Counters {
        bool isReadyToUse = false;
        int didBrushClean = 1;          ///< 1 and the number of reports that found the teeth covered
        int cleanCerumenIndicator = 0;  ///< ears emptied onto the tray
        int handLongNailIndicator = 1;  ///< 1 to 6 on the first hand, 7 to 12 on the second
    };

    Counters counters;
    bool didHurtFinished = false;
    bool areTeethRinsed = false;
    /// From the wound tool's pick-up until the wound has gone: a condition for the sounds of ToolAreas.hpp.
    bool needPlayLoopSound = false;

    /// Replaces the components, and starts the counters afresh.
    void configBaseComponent(const ToolBoxBaseComponent* components);
    const ToolBoxBaseComponent& components() const { return components_; }
    ToolLayer& locateTool(int benchIndex, int toolIndex) const;

    // These name their tool, need no components, and copy their record.

    /// Erases a layer, or paints it in.
    static void performScratchLayer(const ScratchLayerParams* params);
    /// Erases one layer and paints another in with the same strokes.
    static void performScratchLayerAndScratchNewLayer(const ScratchNewLayerParams* params);
    /// Washes a layer away under a spray.
    static void performShower(const ShowerParams* params);
    static void performTowelToMud(const TowelParams* params);
    void performWound(const WoundParams* params);
    /// Scrubs one foot clean, and then the other.
    static void performFootSoap(const FootSoapParams* params);

    /// At each eye the tool turns into a dropper that is tapped three times.
    static void performDropEyeLiquid(const EyeLiquidParams* params);
    static void performSyringe(const SyringeParams* params);
    static void performHotWaterBottle(const HotWaterBottleParams* params);
    /// A tap opens a popup in which a drink is mixed; only then can the tool be dragged to the mouth.
    static void performPerfumes(const PerfumeParams* params);

    /// Done as soon as the tip reaches the layer.
    static void performHitLayer(const HitLayerParams* params);
    /// Touching one target makes all fall. Done when each has been touched.
    static void performBranch(const BranchParams* params);
    /// Dabs a remedy on each target. Done at the release after the last.
    static void performKillWorms(const KillWormsParams* params);
    /// Clips the five nails of one hand, and then of the other.
    void performHandNail(const HandNailParams* params);

    // These work through the components. They keep their record, and read it at the moment of use.

    /// Covers the teeth with foam; then the tray brings a cup to rinse with.
    void brushTooth(const Ptr<const BrushToothParams>& params);
    void cleanDirtyAreaUseBubble(const Ptr<const BubbleParams>& params);
    /// Tweezers carry things onto the tray, one at a time.
    void performNipWithNipper(const Ptr<const NipperParams>& params);
    /// A cotton bud carries the wax of each ear onto the tray.
    void cottonBudTool(const Ptr<const CottonBudParams>& params);

    Node& tray() const;
    /// Brings the tray in with the cup on it.
    void showCupWhenBrushToothDone(Ptr<Node> cup, Point at);
    /// Brings the tray in empty. One that is in view keeps what it holds.
    void showTheTrayOnly();
    /// Lets a thing fall onto the tray from a point of the tray's space.
    void dropToTheTray(Ptr<Node> thing, Point at);
    /// Takes the tray away, empties it, and then calls back.
    void hideCup(Callback whenGone = {});

private:
    Node& putOnTray(Ptr<Node> thing, Point at);
    void emptyTray();

    ToolBoxBaseComponent components_;
    std::vector<Weak<Node>> trayChildren_;
};

}  // namespace zorvanta
