// The window plan: what every backend and the end-to-end driver take from the window tables.
#include "shell/window_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qp {
namespace {

// Maps plan indexes to control names, so that a whole order can be compared with one expected
// list; every index must be valid for plan.control.
std::vector<std::string> names(const WindowPlan& plan, const std::vector<std::size_t>& indexes) {
    std::vector<std::string> out;
    for (const std::size_t i : indexes) out.emplace_back(plan.control(i).name);
    return out;
}

// Turns a parent or stack_under index into a name, with WindowPlan::kNone as the empty string, so
// the tables below can write "" for the window itself or for the top of a stack.
std::string name_or_none(const WindowPlan& plan, int index) {
    return index == WindowPlan::kNone ? "" : plan.control(static_cast<std::size_t>(index)).name;
}

TEST(WindowPlan, TabVisitsTheMainWindowsControlsFromTheEndOfTheList) {
    const WindowPlan& plan = window_plan(Window::main);
    EXPECT_EQ(
        names(plan, plan.tab_order),
        (std::vector<std::string>{"按钮_复制2", "编辑框6", "编辑框5", "按钮_百度盘", "编辑框4",
                                  "按钮_搜一下5", "选择框8", "编辑框3", "按钮_搜一下1", "按钮336",
                                  "按钮1", "按钮2", "选择框5", "选择框1", "选择框2"}));
    // The help window has no tab stops at all, so its order is empty rather than missing.
    EXPECT_TRUE(window_plan(Window::help).tab_order.empty());
}

TEST(WindowPlan, ControlsInAGroupBoxBelongToItAndAreMadeAfterIt) {
    const WindowPlan& plan = window_plan(Window::main);
    // The count of 20 fixes the size that the made vector and the final size check below depend
    // on.
    ASSERT_EQ(plan.size(), 20u);
    const struct {
        const char* control;
        const char* parent;  // "" for the window
    } expected[] = {
        {"选择框2", ""},          {"选择框5", ""},           {"按钮2", "分组框2"},
        {"编辑框3", "分组框2"},   {"分组框2", ""},           {"分组框1", ""},
        {"透明标签3", "分组框1"}, {"按钮_复制2", "分组框1"}, {"透明标签2", "分组框1"},
    };
    for (const auto& e : expected) {
        const int index = plan.find(e.control);
        ASSERT_NE(index, WindowPlan::kNone) << e.control;
        EXPECT_EQ(name_or_none(plan, plan.parent[static_cast<std::size_t>(index)]), e.parent)
            << e.control;
    }
    // made marks every control that creation_order has reached: a parent must already be marked
    // and be a group box, and a control marked twice fails.
    std::vector<bool> made(plan.size(), false);
    for (const std::size_t i : plan.creation_order) {
        const int parent = plan.parent[i];
        if (parent != WindowPlan::kNone) {
            EXPECT_TRUE(made[static_cast<std::size_t>(parent)]) << plan.control(i).name;
            EXPECT_EQ(plan.control(static_cast<std::size_t>(parent)).kind, ControlKind::group_box);
        }
        EXPECT_FALSE(made[i]) << plan.control(i).name;
        made[i] = true;
    }
    // Together with the check against repeats, equal sizes mean creation_order names each control
    // exactly once.
    EXPECT_EQ(plan.creation_order.size(), plan.size());
}

TEST(WindowPlan, EachControlLiesDirectlyUnderTheNearestEarlierOneWithTheSameParent) {
    const WindowPlan& plan = window_plan(Window::main);
    const struct {
        const char* control;
        const char* under;  // "" on top of its parent's controls
    } expected[] = {
        {"选择框2", ""},        {"选择框1", "选择框2"}, {"选择框5", "选择框1"},
        {"分组框2", "选择框5"}, {"分组框1", "分组框2"}, {"按钮2", ""},
        {"按钮1", ""},          {"按钮336", "按钮2"},   {"编辑框5", "按钮_百度盘"},
    };
    // A control with no earlier control under the same parent expects "", as 按钮2 does, the first
    // control inside 分组框2.
    for (const auto& e : expected) {
        const int index = plan.find(e.control);
        ASSERT_NE(index, WindowPlan::kNone) << e.control;
        EXPECT_EQ(name_or_none(plan, plan.stack_under[static_cast<std::size_t>(index)]), e.under)
            << e.control;
    }
}

TEST(WindowPlan, NamesAreFoundPerWindowAndIdsIncludeTheParents) {
    const WindowPlan& main = window_plan(Window::main);
    const WindowPlan& help = window_plan(Window::help);
    // Each window's find knows only its own controls, so a name from the other window gives kNone.
    EXPECT_EQ(main.find("编辑框7"), WindowPlan::kNone);
    EXPECT_EQ(help.find("编辑框4"), WindowPlan::kNone);
    ASSERT_NE(help.find("透明标签1"), WindowPlan::kNone);
    // A control placed directly on the window reports parent id 0, while 编辑框3, inside 分组框2,
    // reports that box's own id.
    EXPECT_EQ(help.parent_id(static_cast<std::size_t>(help.find("透明标签1"))), 0);
    const auto box = static_cast<std::size_t>(main.find("编辑框3"));
    EXPECT_EQ(main.parent_id(box), main.id(static_cast<std::size_t>(main.find("分组框2"))));
    // ids gathers the ids of both windows, and each new id is compared with every earlier one, so
    // ids must be unique across the two windows, not just within each.
    std::vector<int> ids;
    for (const WindowPlan* plan : {&main, &help}) {
        for (std::size_t i = 0; i < plan->size(); ++i) {
            for (const int seen : ids) EXPECT_NE(seen, plan->id(i)) << plan->control(i).name;
            ids.push_back(plan->id(i));
        }
    }
}

}  // namespace
}  // namespace qp
