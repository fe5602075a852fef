#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "shell/window_layout.h"

namespace qp {

// What a backend needs to make a window from its table, worked out once per window: which
// control to make first, where each goes, how they stack and the order Tab visits them.
// Controls are named by their index in the table's list.
struct WindowPlan {
    static constexpr int kNone = -1;

    const WindowLayout& layout;
    // Per control: the index of the group box that holds it, or kNone for the window itself.
    std::vector<int> parent;
    // Per control: the nearest earlier control with the same parent, which lies directly above
    // it; kNone when it lies on top of its parent's controls.
    std::vector<int> stack_under;
    // Every control once, each group box before the controls that it holds.
    std::vector<std::size_t> creation_order;
    // The controls that take the focus by Tab, in the order that Tab visits them.
    std::vector<std::size_t> tab_order;

    std::size_t size() const { return layout.controls.size(); }
    const ControlLayout& control(std::size_t index) const { return layout.controls[index]; }
    // The fixed control ID, and that of its parent (0: the window itself).
    int id(std::size_t index) const { return control(index).id; }
    int parent_id(std::size_t index) const;
    // The index of the control with that name, or kNone.
    int find(std::string_view name) const;
};

const WindowPlan& window_plan(Window window);

}  // namespace qp
