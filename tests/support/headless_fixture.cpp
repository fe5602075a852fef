/*
 * Gives GoogleTest a readable form for Effect values, so a failed comparison of effect logs shows
 * which field differs. kind_name spells each kind as its enumerator is written, and PrintTo writes
 * that with the window and then only the fields that are set for the effect.
 */
#include "tests/support/headless_fixture.h"

namespace qp {
namespace {

const char* kind_name(Effect::Kind kind) {
    switch (kind) {
        case Effect::Kind::control_text:
            return "control_text";
        case Effect::Kind::checked:
            return "checked";
        case Effect::Kind::visibility:
            return "visibility";
        case Effect::Kind::url_opened:
            return "url_opened";
        case Effect::Kind::message_shown:
            return "message_shown";
        case Effect::Kind::clipboard_written:
            return "clipboard_written";
        case Effect::Kind::window_opened:
            return "window_opened";
        case Effect::Kind::window_restored:
            return "window_restored";
        case Effect::Kind::window_activated:
            return "window_activated";
        case Effect::Kind::main_minimized:
            return "main_minimized";
        case Effect::Kind::topmost:
            return "topmost";
        case Effect::Kind::menu_shown:
            return "menu_shown";
    }
    // Reached only for a value outside the listed kinds; without it the function could end without
    // returning.
    return "?";
}

}  // namespace

// The window prints as "main" for Window::main and as "help" for any other value; the control,
// text and title appear only when they are not empty.
void PrintTo(const Effect& effect, std::ostream* out) {
    *out << kind_name(effect.kind) << '(' << (effect.window == Window::main ? "main" : "help");
    if (!effect.control.empty()) *out << " control=\"" << escaped(effect.control) << '"';
    if (!effect.text.empty()) *out << " text=\"" << escaped(effect.text) << '"';
    if (!effect.title.empty()) *out << " title=\"" << escaped(effect.title) << '"';
    if (effect.kind == Effect::Kind::message_shown) {
        // The array is indexed by the style's underlying value, so it relies on plain, information
        // and error being 0, 1 and 2 in that order.
        const char* const styles[] = {"plain", "information", "error"};
        *out << " style=" << styles[static_cast<int>(effect.style)] << " owner="
             << (!effect.owner                   ? "none"
                 : *effect.owner == Window::main ? "main"
                                                 : "help");
    }
    // Every menu item is printed, the highlighted index only for a shown menu, and the flag for
    // each kind of effect.
    for (const AnsiText& item : effect.items) *out << " item=\"" << escaped(item) << '"';
    if (effect.kind == Effect::Kind::menu_shown) *out << " highlighted=" << effect.index;
    *out << " flag=" << effect.flag << ')';
}

}  // namespace qp
