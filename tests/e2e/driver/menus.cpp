/*
 * Turns the probe's raw menu records into MenuShown values and puts them in order. The root menu,
 * which no other menu's item opens, comes first, then each submenu after the menu whose item opens
 * it. look_of renders an item as the text that the checks compare.
 */
#include "menus.h"

#include <algorithm>

#include "in_process.h"

namespace qp::e2e {
namespace {

MenuItemShown item_of(const ProbedMenuItem& probed) {
    MenuItemShown item;
    // The probe's text buffer need not end in a null: at most kLongestProbedText characters are
    // taken.
    item.text.assign(probed.text, wcsnlen(probed.text, kLongestProbedText));
    item.separator = (probed.type & MFT_SEPARATOR) != 0;
    item.opens_submenu = probed.submenu != 0;
    item.highlighted = (probed.state & MFS_HILITE) != 0;
    item.checked = (probed.state & MFS_CHECKED) != 0;
    item.greyed = (probed.state & MFS_DISABLED) != 0;
    item.place = probed.place;
    return item;
}

// The shown menu that an item of this one opens, if any.
const ProbedMenu* opened_from(const ProbedMenu& menu, const FontProbeResult& result) {
    // Never reads past kMostProbedItems items, whatever item_count says.
    for (int i = 0; i < std::min(menu.item_count, kMostProbedItems); ++i) {
        for (int m = 0; m < result.menu_count; ++m) {
            // A zero submenu handle never matches, even a menu recorded with a zero handle.
            if (menu.items[i].submenu && menu.items[i].submenu == result.menus[m].menu) {
                return &result.menus[m];
            }
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::vector<MenuShown>> menus_shown_by(HWND window) {
    if (!ask_probe(window, kMenuProbeMessage)) return std::nullopt;
    const FontProbeResult& result = *probe_result();
    // The one menu that no other opens, then each menu that an item of the one before opens;
    // menus that form no such chain are listed as the thread lists its windows.
    std::vector<const ProbedMenu*> order;
    for (int m = 0; m < result.menu_count; ++m) {
        bool opened = false;
        for (int other = 0; other < result.menu_count; ++other) {
            // A menu counts as opened when the first item of some menu that leads to a shown menu
            // leads to it.
            opened = opened || opened_from(result.menus[other], result) == &result.menus[m];
        }
        if (!opened) order.push_back(&result.menus[m]);
    }
    if (order.size() == 1) {
        while (order.size() < static_cast<std::size_t>(result.menu_count)) {
            const ProbedMenu* next = opened_from(*order.back(), result);
            // Stops at a menu that opens nothing shown, or at one already listed, so a cycle
            // cannot loop forever.
            if (!next || std::find(order.begin(), order.end(), next) != order.end()) break;
            order.push_back(next);
        }
    }
    // Zero or several roots, or a chain that missed a menu, fall back to the probe's order: with
    // root A opening B, and C opened by nothing, there are two roots and the probe's order is
    // kept.
    if (order.size() != static_cast<std::size_t>(result.menu_count)) {
        order.clear();
        for (int m = 0; m < result.menu_count; ++m) order.push_back(&result.menus[m]);
    }
    std::vector<MenuShown> menus;
    for (const ProbedMenu* probed : order) {
        MenuShown menu;
        // The menu's place is read here, from its window, and not from the probe.
        GetWindowRect(probed->window, &menu.place);
        for (int i = 0; i < std::min(probed->item_count, kMostProbedItems); ++i) {
            menu.items.push_back(item_of(probed->items[i]));
        }
        menus.push_back(std::move(menu));
    }
    return menus;
}

std::wstring look_of(const MenuItemShown& item) {
    if (item.separator) return L"-";
    std::wstring look = item.text;
    if (item.opens_submenu) look += L" >";
    if (item.highlighted) look += L" [highlighted]";
    if (item.checked) look += L" [checked]";
    if (item.greyed) look += L" [greyed]";
    return look;
}

}  // namespace qp::e2e
