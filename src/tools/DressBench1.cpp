/*
 * Builds five pages of picture buttons, some with a tool, as children of a given parent. The bench
 * itself stays invisible and serves as the link: buttons report through its popHandler, and
 * getTool finds a tool by its tag among the parent's children. Page, button and tool tags are all
 * computed from the page number and the entry's index, both counted from 1, so the formulas must
 * stay in step. The popup has to exist before the pages, because each tool is handed to it to be
 * hidden when it closes.
 */
#include "tools/DressBench1.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "platform/Audio.hpp"
#include "tools/ToolsData.hpp"

namespace zorvanta {
namespace {

struct PageTool {
    ToolItemData look;
    Point center;
};

struct PageEntry {
    std::string image;
    std::string sound;
    std::optional<PageTool> tool;
};

using Page = std::vector<PageEntry>;

std::vector<Page> pages() {
    const PageTool tool{.look = {.image = "dress/6a.png", .z = 2, .toolOptions = {.toolPointLocal = Point{36, 100}}},
                        .center = {iOSValue(490, 460, 660), iOSValue(650, 870, 650)}};
    return {Page{{.image = "dress/5.png", .sound = "sfx/lv5/2.mp3"},
                 {.image = "dress/6.png", .sound = "sfx/lv5/3.mp3", .tool = tool},
                 {.image = "dress/10.png", .sound = "sfx/lv5/1.mp3"},
                 {.image = "dress/3.png"},
                 {.image = "dress/1.png"}}};
}

// Page 2, entry 1 gives 20001. Tools share the parent with the pages, tagged from 100001, so the
// scheme holds for up to nine pages: a tenth page's first tool would get page 1's tag.
int toolTag(int page, int index) { return 10000 * page + index; }

void addButton(Layer& page, DressBench1& bench, const PageEntry& entry, int number, int index) {
    auto& button = page.addResponder(make<ButtonLayer>(entry.image), {.tag = 1000 * number + index, .touch = 10});
    const Size size = button.contentSize();
    // Half the width is added so that buttons of any width line up at their left edges.
    button.setPosition({iOSValue(10, 10, 7) + size.width / 2,
                        iOSValue(690, 790, 740) - static_cast<float>(index - 1) * (size.height + 25)});
    button.tapHandler = [owner = Weak(bench), &button, sound = entry.sound] {
        if (!sound.empty()) audio().playEffect(sound);
        notify(owner->popHandler, button);
    };
}

ToolLayer& addTool(Layer& parent, const PageTool& data, int tag) {
    // The tool hangs on the parent, not on its page, which is where getTool looks for it. Hiding a
    // page therefore leaves its tool as it is.
    ToolLayer& tool = parent.addChild(makeTool(data.look), data.look.z, tag);
    tool.setPosition(data.center);
    tool.setVisible(false);
    tool.setTouchPriority(100000);
    if (data.look.touchEnable) parent.addToTouchResponders(tool);
    return tool;
}

void addPage(Layer& parent, const PageBench& built, const Page& entries, int number) {
    Layer& page = parent.addResponder(make<Layer>(), {.tag = 100000 + number, .touch = 2});
    page.setVisible(number == 1);
    page.layout(SpriteEntry{.image = "dress/bg.png", .at = {-20, iOSValue(100, 200, 150)}, .z = -1, .tag = 99});
    int index = 0;
    for (const PageEntry& entry : entries) {
        addButton(page, built.bench, entry, number, ++index);
        if (entry.tool) built.popup.hideOnClose(addTool(parent, *entry.tool, toolTag(number, index)));
    }
}

}  // namespace

ToolLayer* DressBench1::getTool(int page, int index) const {
    return parent() != nullptr ? parent()->findChild<ToolLayer>(toolTag(page, index)) : nullptr;
}

PageBench createDressBench1(Layer& parent, Size extraListSize, Point popupOffset) {
    const TouchSoundScope pressSound(sounds::iconClick);
    const PageBench built{.bench = parent.addChild(make<DressBench1>()),
                          .popup = parent.addResponder(make<PopItemsLayer>(extraListSize, popupOffset),
                                                       {.z = 10, .tag = 4000, .touch = 10})};
    built.bench.setVisible(false);
    int number = 0;
    for (const Page& page : pages()) addPage(parent, built, page, ++number);
    return built;
}

}  // namespace zorvanta
