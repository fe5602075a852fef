/*
 * Derives from each window table the indices a backend needs to build the window: each control's
 * parent, the sibling it stacks under, the order of creation and the Tab order. window_plan builds
 * both plans once and keeps them, so their indices stay valid for the program's life.
 */
#include "shell/window_plan.h"

namespace qp {
namespace {

WindowPlan make_plan(const WindowLayout& layout) {
    WindowPlan plan{layout, {}, {}, {}, {}};
    const std::size_t count = layout.controls.size();
    for (std::size_t i = 0; i < count; ++i) {
        const char* parent = layout.controls[i].parent;
        // A parent name that no row has also gives kNone, the same as the window itself.
        plan.parent.push_back(parent ? plan.find(parent) : WindowPlan::kNone);
    }
    for (std::size_t i = 0; i < count; ++i) {
        int above = WindowPlan::kNone;
        // Searches back for the nearest earlier row with the same parent. In the main table the
        // front topmost box gets the minimize option, the back box gets the front one, and the
        // first row gets kNone.
        for (std::size_t j = i; j-- > 0;) {
            if (plan.parent[j] == plan.parent[i]) {
                above = static_cast<int>(j);
                break;
            }
        }
        plan.stack_under.push_back(above);
    }
    // The table may name a control before the group box that holds it.
    for (const bool inside_group : {false, true}) {
        for (std::size_t i = 0; i < count; ++i) {
            if ((plan.parent[i] != WindowPlan::kNone) == inside_group) {
                // Controls on the window, group boxes among them, come first, so every group
                // exists before its children.
                plan.creation_order.push_back(i);
            }
        }
    }
    // Tab reads the list from its end; group boxes and labels take no focus.
    for (std::size_t i = count; i-- > 0;) {
        if (takes_tab_stop(layout.controls[i])) plan.tab_order.push_back(i);
    }
    return plan;
}

}  // namespace

int WindowPlan::parent_id(std::size_t index) const {
    // A control on the window itself gets 0.
    return parent[index] == kNone ? 0 : id(static_cast<std::size_t>(parent[index]));
}

int WindowPlan::find(std::string_view name) const {
    // Linear search by text: the first row with the name wins, and kNone is returned when no row
    // has it.
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (name == layout.controls[i].name) return static_cast<int>(i);
    }
    return kNone;
}

const WindowPlan& window_plan(Window window) {
    static const WindowPlan main = make_plan(main_window_layout());
    static const WindowPlan help = make_plan(help_window_layout());
    return window == Window::main ? main : help;
}

}  // namespace qp
