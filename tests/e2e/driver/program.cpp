/*
 * Program starts the program under test, finds its windows and controls, acts on them as a person
 * would and then waits through eventually for the effect to show. Controls are found by id under
 * main_, the main window found once it is shown, and ui_thread_ serves the focus queries. A button
 * click is posted as BM_CLICK and followed by handled(), which posts a marker to the link box
 * behind it and waits for it, so later checks see the click's effects. Menus and mouse input go
 * through the X server with xdotool and are read back through the probe. The destructor closes the
 * program and kills it if it stays.
 */
#include "program.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "desktop.h"
#include "polling.h"
#include "wide_text.h"

namespace qp::e2e {
namespace {

constexpr int kIdStaticText = 0xFFFF;  // a message box's text
constexpr wchar_t kMessageBoxClass[] = L"#32770";
constexpr wchar_t kMenuClass[] = L"#32768";
// Every sent message gives up after this long, and at once on a hung program, so a stuck program
// cannot stall a check forever.
constexpr UINT kSendTimeoutMs = 5000;

testing::AssertionResult failure(const std::string& message) {
    return testing::AssertionFailure() << message;
}

// Polls read() until it yields the expected value; the failure shows both values.
template <typename T, typename Read, typename Show>
testing::AssertionResult becomes(const std::string& what, const T& expected, Read read, Show show) {
    T seen{};
    if (eventually([&] {
            seen = read();
            return seen == expected;
        })) {
        return testing::AssertionSuccess();
    }
    // The failure shows the last value read, after the full patience has passed.
    return failure(what + ": expected " + show(expected) + ", saw " + show(seen) + " after " +
                   std::to_string(kPatience.count()) + " ms");
}

std::string yes_no(bool value) {
    return value ? "yes" : "no";
}

std::wstring suite_directory() {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    // Keeps the trailing backslash, so file names can be appended directly.
    path.erase(path.find_last_of(L'\\') + 1);
    return path;
}

// The test build whose allocations fail on demand, built beside the suite.
std::wstring failing_program_path() {
    // The environment variable, when set and not empty, wins over the default beside the suite.
    if (std::wstring set = path_from_environment(L"QP_E2E_FAILING_PROGRAM"); !set.empty()) {
        return set;
    }
    return suite_directory() + L"quorvel-pellamor-failing.exe";
}

constexpr wchar_t kFailingAllocation[] = L"QP_TEST_FAILING_ALLOCATION";

std::vector<HWND> top_level_windows_of(DWORD process_id) {
    struct Search {
        DWORD process_id;
        std::vector<HWND> found;
    } search{process_id, {}};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto* s = reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // Every top-level window of the process, shown or not, in the order EnumWindows gives;
            // the front() and back() picks of callers take that order as it comes.
            if (owner == s->process_id) s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Wine keeps the icon's static shown in a box without icon, only empty.
bool has_icon(HWND box) {
    bool found = false;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM context) -> BOOL {
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            // Only statics of the icon type that are visible count; a hidden one is skipped.
            if ((style & SS_TYPEMASK) != SS_ICON || !(style & WS_VISIBLE)) return TRUE;
            DWORD_PTR icon = 0;
            SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &icon);
            // Any one with an icon handle sets the flag; the enumeration still runs to the end.
            if (icon) *reinterpret_cast<bool*>(context) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string rect_text(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << ", " << r.top << ") " << (r.right - r.left) << "x"
        << (r.bottom - r.top);
    return out.str();
}

}  // namespace

std::wstring class_of(HWND window) {
    wchar_t name[256] = {};
    // At most 255 characters; a failed call leaves the name empty.
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring program_path() {
    if (std::wstring set = path_from_environment(L"QP_E2E_PROGRAM"); !set.empty()) return set;
    // The suite is built into build/windows/tests/e2e, the program into build/windows.
    return suite_directory() + L"..\\..\\quorvel-pellamor.exe";
}

Control::Control(const char* main_window_control) : Control(Window::main, main_window_control) {}

Control::Control(Window window, const char* control_name) {
    const WindowPlan& plan = window_plan(window);
    const int index = plan.find(control_name);
    // A name that the plan lacks could never be found later: the suite stops at once and prints
    // the name.
    if (index == WindowPlan::kNone) {
        std::fprintf(stderr, "the program's window has no control %s\n",
                     utf8(from_cp936(control_name)).c_str());
        std::abort();
    }
    const auto found = static_cast<std::size_t>(index);
    id = plan.id(found);
    name = plan.control(found).name;
    // parent_id is 0 for a main-window control and the group box's id for a control inside one.
    parent_id = plan.parent_id(found);
}

std::string describe(const Control& control) {
    return utf8(from_cp936(control.name)) + " (id " + std::to_string(control.id) + ")";
}

Program::~Program() {
    // No process handle: nothing to close or wait for.
    if (!process_.hProcess) return;
    if (running()) {
        // Closing the main window also closes what it owns, an open message box included;
        // a copy that never showed it gets every window of its own closed.
        if (main_ && IsWindow(main_)) {
            PostMessageW(main_, WM_CLOSE, 0, 0);
        } else {
            for (HWND window : windows(nullptr, nullptr, Shown::any)) {
                PostMessageW(window, WM_CLOSE, 0, 0);
            }
        }
        // Waits the full patience for a clean end, then kills the process with exit code 1 and
        // waits for it to finish.
        if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(kPatience.count())) !=
            WAIT_OBJECT_0) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, INFINITE);
        }
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

testing::AssertionResult Program::launch(const std::wstring& path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The path is quoted as argument zero, so a path with spaces reaches the program whole.
    std::wstring command_line = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process_)) {
        return failure("cannot start " + utf8(path) + ": error " + std::to_string(GetLastError()));
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Program::start() {
    if (testing::AssertionResult launched = launch(program_path()); !launched) return launched;
    return wait_for_main_window();
}

testing::AssertionResult Program::start_failing(const std::wstring& how, bool wait) {
    // The program inherits the variable; the suite's later copies do not.
    SetEnvironmentVariableW(kFailingAllocation, how.c_str());
    testing::AssertionResult launched = launch(failing_program_path());
    SetEnvironmentVariableW(kFailingAllocation, nullptr);
    // With wait false, or on a failed launch, it returns without looking for the main window.
    if (!launched || !wait) return launched;
    return wait_for_main_window();
}

testing::AssertionResult Program::wait_for_main_window() {
    eventually([&] {
        // Only a shown window whose title matches exactly counts; the first one found is kept.
        const std::vector<HWND> found = windows(nullptr, main_window::kTitle, Shown::only);
        if (!found.empty()) main_ = found.front();
        // Stops early once the program has ended, so an early exit fails at once instead of after
        // the patience.
        return main_ || !running();
    });
    if (!main_) {
        std::string shown;
        // The failure lists the titles of the shown windows, to tell what appeared instead.
        for (HWND window : windows(nullptr, nullptr, Shown::only)) {
            shown += " " + quoted(text_of(window));
        }
        return failure(std::string(running() ? "" : "the program ended: ") + "no window titled " +
                       quoted(main_window::kTitle) +
                       " was shown; its windows:" + (shown.empty() ? " none" : shown));
    }
    // The UI thread is taken from the main window, for focus().
    ui_thread_ = GetWindowThreadProcessId(main_, nullptr);
    // A person starts using the window once it has come to the front.
    return active(main_);
}

bool Program::running() const {
    // False before a launch and once the process has ended; a zero wait only tests the state.
    return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND Program::find_in(HWND window, const Control& control) const {
    if (!window) return nullptr;
    // A control inside a group box is found in two steps, first the box by its id and then the
    // control in it; null when either is missing.
    HWND parent = control.parent_id ? GetDlgItem(window, control.parent_id) : window;
    return parent ? GetDlgItem(parent, control.id) : nullptr;
}

HWND Program::find(const Control& control) const {
    return find_in(main_, control);
}

std::wstring Program::text_of(HWND window) const {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                             &length)) {
        return L"<no answer>";
    }
    // One more than the length, for the null that WM_GETTEXT writes.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied);
    // Trimmed to what was copied; when the second send times out, copied stays 0 and the text
    // comes back empty.
    text.resize(copied);
    return text;
}

std::wstring Program::describe_window(HWND window) const {
    if (!window) return L"nothing";
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    std::wstring out = L"a window of class " + class_of(window) + L", id " +
                       std::to_wstring(GetDlgCtrlID(window)) + L", text \"" + text_of(window) +
                       L"\"";
    // Marked when the window belongs to another process, such as a window lying over the
    // program's.
    if (owner != process_.dwProcessId) out += L", of another process";
    return out;
}

testing::AssertionResult Program::handled() const {
    // Posted messages are handled in order: once this one has taken effect, so has the click
    // posted before it, even when the click opened a modal box whose loop handled it.
    HWND box = find(kLinkBox);
    DWORD_PTR current = 0;
    if (!box || !SendMessageTimeoutW(box, EM_GETIMESTATUS, EMSIS_COMPOSITIONSTRING, 0,
                                     SMTO_ABORTIFHUNG, kSendTimeoutMs, &current)) {
        return failure("the program does not answer any more");
    }
    // The next token comes from the current low 16 bits and wraps from 0x7FFF to 1: current 5
    // gives 6, 0x7FFF gives 1, so the token always differs from what the box holds now.
    const DWORD_PTR token = (current & 0xFFFF) == 0x7FFF ? 1 : (current & 0xFFFF) + 1;
    // Posted, not sent, so it queues behind the click and takes effect only after the click has
    // been handled.
    PostMessageW(box, EM_SETIMESTATUS, EMSIS_COMPOSITIONSTRING, static_cast<LPARAM>(token));
    const bool done = eventually([&] {
        DWORD_PTR now = 0;
        SendMessageTimeoutW(box, EM_GETIMESTATUS, EMSIS_COMPOSITIONSTRING, 0, SMTO_ABORTIFHUNG,
                            kSendTimeoutMs, &now);
        // Holds only when the box returns the very token this call posted.
        return now == token;
    });
    if (!done)
        return failure("the program did not handle a click within " +
                       std::to_string(kPatience.count()) + " ms");
    return testing::AssertionSuccess();
}

testing::AssertionResult Program::click(const Control& control) {
    HWND window = find(control);
    if (!window) return failure("a click on " + describe(control) + ": there is no such control");
    RECT place{};
    GetWindowRect(window, &place);
    // The middle of the control, as an offset from its top-left corner: an 80 by 24 button gives
    // (40, 12).
    return click_at(control, {(place.right - place.left) / 2, (place.bottom - place.top) / 2});
}

std::string Program::unclickable(const Control& control, POINT offset, POINT* screen_point) const {
    HWND window = find(control);
    if (!window) return "there is no such control";
    // The checks run from the whole window down to the point, so the reason names the first
    // obstacle a person would meet.
    if (IsIconic(main_)) return "the main window is minimized";
    if (!IsWindowEnabled(main_)) return "the main window takes no input (a modal box is open)";
    if (!IsWindowVisible(window)) return "the control is not shown";
    if (!IsWindowEnabled(window)) return "the control is disabled";
    RECT place{};
    GetWindowRect(window, &place);
    const POINT point{place.left + offset.x, place.top + offset.y};
    // Rejects an offset beyond the control, a negative one included; PtInRect leaves out the right
    // and bottom edges.
    if (!PtInRect(&place, point)) return "the point lies outside the control";
    // What a person's click at that point would reach: the topmost shown window there.
    if (HWND hit = WindowFromPoint(point); hit != window) {
        return "at (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
               ") it would reach " + utf8(describe_window(hit));
    }
    *screen_point = point;
    return {};
}

testing::AssertionResult Program::click_at(const Control& control, POINT offset) {
    POINT point{};
    if (const std::string why = unclickable(control, offset, &point); !why.empty()) {
        return failure("a click on " + describe(control) + ": " + why);
    }
    // The click itself is posted as BM_CLICK, not made with the pointer; the checks above only
    // make sure a person could have made it.
    PostMessageW(find(control), BM_CLICK, 0, 0);
    return handled();
}

testing::AssertionResult Program::click_with_mouse(const Control& control) {
    HWND window = find(control);
    if (!window) return failure("there is no control " + describe(control));
    RECT place{};
    GetWindowRect(window, &place);
    POINT point{};
    const POINT middle{(place.right - place.left) / 2, (place.bottom - place.top) / 2};
    if (const std::string why = unclickable(control, middle, &point); !why.empty()) {
        return failure("a mouse click on " + describe(control) + ": " + why);
    }
    // A left click (button 1) at the control's middle, made with the real pointer.
    return click_through_x_server(point, 1);
}

testing::AssertionResult Program::click_through_x_server(POINT screen_point, int button) {
    // The pointer moves and presses through the X server, as a person's mouse does. Input sent
    // from this process instead races with the crossing events that a window just shown under
    // the old pointer made: Wine may handle those late and put the pointer back before the press.
    const std::wstring command = L"/usr/bin/xdotool mousemove " + std::to_wstring(screen_point.x) +
                                 L" " + std::to_wstring(screen_point.y) +
                                 (button ? L" click " + std::to_wstring(button) : std::wstring());
    // Button 0 only moves the pointer (point_at); 1 is the left button and 3 the right one, in
    // xdotool's numbering.
    return run_natively(command, "a mouse click through the X server (is xdotool there?)");
}

testing::AssertionResult Program::press(WORD virtual_key, bool shift) {
    return press_holding(virtual_key, shift ? VK_SHIFT : 0);
}

testing::AssertionResult Program::press_holding(WORD virtual_key, WORD held) {
    // Keys go to the active window; a person waits for one of the program's to be active.
    HWND active_window = nullptr;
    const bool ours = eventually([&] {
        DWORD owner = 0;
        active_window = GetForegroundWindow();
        GetWindowThreadProcessId(active_window, &owner);
        // Holds once the foreground window is any window of the program's process.
        return active_window && owner == process_.dwProcessId;
    });
    if (!ours) {
        return failure("a key press: the active window is " + utf8(describe_window(active_window)) +
                       ", not one of the program's");
    }
    std::vector<INPUT> keys;
    auto key = [&](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        // Both the virtual key and its scan code are filled in, as a keyboard's own input carries
        // both.
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        keys.push_back(input);
    };
    // Held key down, key down, key up, held key up, sent as one batch so that no other input lands
    // in between.
    if (held) key(held, false);
    key(virtual_key, false);
    key(virtual_key, true);
    if (held) key(held, true);
    // SendInput returns how many events it inserted; any fewer than all counts as a failure.
    if (SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)) != keys.size()) {
        return failure("a key press could not be sent: error " + std::to_string(GetLastError()));
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Program::open_system_menu() {
    // Alt+Space, as typed: the menu key is held while Space goes down and up.
    if (testing::AssertionResult pressed = press_holding(VK_SPACE, VK_MENU); !pressed) {
        return pressed;
    }
    // Holds once any shown menu window of the program is there.
    if (!eventually([&] { return open_menu() != nullptr; })) {
        return failure("the system menu did not open after Alt+Space");
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Program::right_click_for_menu(POINT client_point) {
    if (IsIconic(main_) || !IsWindowEnabled(main_)) {
        return failure("a right click: the main window is minimized or takes no input");
    }
    POINT point = client_point;
    // The point comes in the main window's client coordinates and is turned into screen
    // coordinates for xdotool.
    ClientToScreen(main_, &point);
    if (testing::AssertionResult clicked = click_through_x_server(point, 3); !clicked) {
        return clicked;
    }
    if (!eventually([&] { return open_menu() != nullptr; })) {
        return failure("no menu opened after a right click");
    }
    return testing::AssertionSuccess();
}

HWND Program::open_menu() const {
    const std::vector<HWND> menus = windows(kMenuClass, nullptr, Shown::only);
    // The last menu window in enumeration order; null when none is shown.
    return menus.empty() ? nullptr : menus.back();
}

testing::AssertionResult Program::choose_menu_item_from_end(int place) {
    if (!open_menu()) return failure("no menu of the program is open");
    // Up from the first item, or from none, wraps around to the last one.
    for (int i = 0; i < place; ++i) {
        if (testing::AssertionResult pressed = press(VK_UP); !pressed) return pressed;
    }
    if (testing::AssertionResult pressed = press(VK_RETURN); !pressed) return pressed;
    // The menu must then close, and the chosen command must be handled.
    return menu_closed();
}

testing::AssertionResult Program::menu_closed() const {
    if (!eventually([&] { return open_menu() == nullptr; })) {
        return failure("a menu of the program stays open");
    }
    return handled();
}

testing::AssertionResult Program::save_menus_screenshot(const std::wstring& name) const {
    // A menu is shown before it is drawn: each highlighted item must have its colour on the
    // screen first.
    std::vector<MenuShown> menus;
    const bool drawn = eventually([&] {
        menus = menus_shown();
        bool all = !menus.empty();
        for (const MenuShown& menu : menus) {
            for (const MenuItemShown& item : menu.items) {
                // Once one highlighted item is not yet drawn, the rest are skipped and the poll
                // tries again.
                if (!item.highlighted || !all) continue;
                // Sampled 2 pixels in from the item's left edge, halfway down, where the highlight
                // colour shows.
                all =
                    screen_pixel({item.place.left + 2, (item.place.top + item.place.bottom) / 2}) ==
                    GetSysColor(COLOR_HIGHLIGHT);
            }
        }
        return all;
    });
    if (!drawn) return failure("the screenshot " + utf8(name) + ": the menus are not drawn");
    RECT area{};
    GetWindowRect(main_, &area);
    // The area grows from the main window to take in every open menu.
    for (const MenuShown& menu : menus) UnionRect(&area, &area, &menu.place);
    return save_screen_area(area, name);
}

testing::AssertionResult Program::leave_menus() {
    // One Esc at a time; each press must close at least one menu, so the loop always shrinks the
    // count or fails.
    for (std::size_t open = menus_shown().size(); open > 0;) {
        if (testing::AssertionResult pressed = press(VK_ESCAPE); !pressed) return pressed;
        const std::size_t before = open;
        if (!eventually([&] { return (open = menus_shown().size()) < before; })) {
            return failure("Esc closed no menu");
        }
    }
    // Ends with the same checks as choosing an item: no menu open and the program idle.
    return menu_closed();
}

std::vector<MenuShown> Program::menus_shown() const {
    if (!open_menu()) return {};
    // No menu window, or no answer from the probe, reads as no menus.
    return menus_shown_by(main_).value_or(std::vector<MenuShown>{});
}

testing::AssertionResult Program::menus_show(
    const std::vector<std::vector<std::wstring>>& looks) const {
    using Looks = std::vector<std::vector<std::wstring>>;
    const auto matches = [](const Looks& seen, const Looks& expected) {
        if (seen.size() != expected.size()) return false;
        for (std::size_t m = 0; m < seen.size(); ++m) {
            // An expected list that starts with "…" matches any items above the rest: {"…", "A",
            // "B"} matches any menu that ends in A, B.
            const bool tail = !expected[m].empty() && expected[m].front() == L"…";
            const std::size_t count = expected[m].size() - (tail ? 1 : 0);
            if (tail ? seen[m].size() < count : seen[m].size() != count) return false;
            // Compares the last count items of each; for an exact match that is every item.
            if (!std::equal(seen[m].end() - static_cast<std::ptrdiff_t>(count), seen[m].end(),
                            expected[m].end() - static_cast<std::ptrdiff_t>(count))) {
                return false;
            }
        }
        return true;
    };
    const auto show = [](const Looks& menus) {
        if (menus.empty()) return std::string("no menu");
        std::string out;
        for (const auto& menu : menus) {
            out += "\n  menu:";
            for (const std::wstring& look : menu) out += "\n    " + quoted(look);
        }
        return out;
    };
    Looks seen;
    if (eventually([&] {
            // Rebuilt on each poll, so the failure shows the last state seen.
            seen.clear();
            for (const MenuShown& menu : menus_shown()) {
                seen.emplace_back();
                for (const MenuItemShown& item : menu.items) seen.back().push_back(look_of(item));
            }
            return matches(seen, looks);
        })) {
        return testing::AssertionSuccess();
    }
    return failure("the menus shown: expected" + show(looks) + "\nsaw" + show(seen));
}

testing::AssertionResult Program::click_menu_item(const std::wstring& text) {
    // A submenu that an earlier click opens may still be on its way.
    RECT place{};
    const bool shown = eventually([&] {
        const std::vector<MenuShown> menus = menus_shown();
        // The deepest menu is searched first, so a submenu's item wins over one with the same text
        // in its parent.
        for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
            for (const MenuItemShown& item : menu->items) {
                // Matches by prefix: "Copy" also takes "Copy\tCtrl+C"; separators never match.
                if (item.separator || item.text.compare(0, text.size(), text) != 0) continue;
                place = item.place;
                return true;
            }
        }
        return false;
    });
    if (!shown) {
        return failure("a click on the menu item " + quoted(text) + ": no open menu shows it");
    }
    // Clicked at the item's middle, through the X server.
    return click_on_screen({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
}

testing::AssertionResult Program::click_on_screen(POINT screen_point) {
    return click_through_x_server(screen_point, 1);
}

testing::AssertionResult Program::point_at(POINT screen_point) {
    return click_through_x_server(screen_point, 0);
}

testing::AssertionResult Program::restore() {
    if (!IsIconic(main_)) return failure("restoring the main window: it is not minimized");
    // Posted as the system command, as the title bar's restore sends it.
    PostMessageW(main_, WM_SYSCOMMAND, SC_RESTORE, 0);
    return minimized(false);
}

testing::AssertionResult Program::shows(const Control& control, const std::wstring& text) const {
    HWND window = find(control);
    if (!window) return failure("there is no control " + describe(control));
    // The failure quotes both texts.
    return becomes(
        describe(control), text, [&] { return text_of(window); }, quoted);
}

testing::AssertionResult Program::checked(const Control& check_box, bool on) const {
    HWND window = find(check_box);
    if (!window) return failure("there is no control " + describe(check_box));
    return becomes(
        describe(check_box) + " carries its mark", on,
        [&] {
            DWORD_PTR state = 0;
            SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                                &state);
            // An indeterminate state counts as not checked.
            return state == BST_CHECKED;
        },
        yes_no);
}

testing::AssertionResult Program::visible(const Control& control, bool shown) const {
    HWND window = find(control);
    if (!window) return failure("there is no control " + describe(control));
    return becomes(
        describe(control) + " is shown", shown,
        [&] { return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }, yes_no);
}

testing::AssertionResult Program::focused(const Control& control) const {
    HWND window = find(control);
    if (!window) return failure("there is no control " + describe(control));
    HWND seen = nullptr;
    if (eventually([&] { return (seen = focus()) == window; })) {
        return testing::AssertionSuccess();
    }
    return failure("the focus: expected on " + describe(control) + ", saw it on " +
                   utf8(describe_window(seen)));
}

HWND Program::focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // The focus of the program's UI thread, read across processes; null when the query fails.
    return GetGUIThreadInfo(ui_thread_, &info) ? info.hwndFocus : nullptr;
}

testing::AssertionResult Program::tab_to(const Control& control) {
    HWND window = find(control);
    if (!window) return failure("there is no control " + describe(control));
    // Each control of the window once at most.
    for (std::size_t presses = 0; presses <= window_plan(Window::main).tab_order.size();
         ++presses) {
        // At most one press more than the tab order has controls: enough to pass each control
        // once.
        HWND before = focus();
        if (before == window) return testing::AssertionSuccess();
        if (testing::AssertionResult pressed = press(VK_TAB); !pressed) return pressed;
        // Waits for the focus to move before the next press, so presses do not outrun the program;
        // a focus that stays put uses up the patience.
        eventually([&] { return focus() != before; });
    }
    return failure("Tab never brought the focus to " + describe(control) + "; it is on " +
                   utf8(describe_window(focus())));
}

testing::AssertionResult Program::topmost(bool on) const {
    return becomes(
        "the main window is topmost", on,
        [&] { return (GetWindowLongW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }, yes_no);
}

testing::AssertionResult Program::minimize(HWND window) {
    // Posted as the system command, as the title bar's button sends it.
    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return minimized(window, true);
}

testing::AssertionResult Program::minimized(bool on) const {
    return minimized(main_, on);
}

testing::AssertionResult Program::minimized(HWND window, bool on) const {
    return becomes(
        utf8(describe_window(window)) + " is minimized", on,
        [&] { return IsIconic(window) != FALSE; }, yes_no);
}

testing::AssertionResult Program::active(HWND window) const {
    HWND seen = nullptr;
    if (eventually([&] { return (seen = GetForegroundWindow()) == window; })) {
        return testing::AssertionSuccess();
    }
    return failure("the active window: expected " + utf8(describe_window(window)) + ", saw " +
                   utf8(describe_window(seen)));
}

testing::AssertionResult Program::centred(HWND window, int width, int height) const {
    // Centred on the primary screen: a 696 by 302 window on a 1024 by 768 screen sits at (164,
    // 233).
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    const RECT expected{left, top, left + width, top + height};
    RECT seen{};
    if (eventually([&] {
            GetWindowRect(window, &seen);
            return EqualRect(&seen, &expected) != FALSE;
        })) {
        return testing::AssertionSuccess();
    }
    return failure("the place of " + utf8(describe_window(window)) + ": expected " +
                   rect_text(expected) + ", saw " + rect_text(seen));
}

std::vector<HWND> Program::windows(const wchar_t* class_name, const wchar_t* title,
                                   Shown shown) const {
    std::vector<HWND> found;
    for (HWND window : top_level_windows_of(process_.dwProcessId)) {
        // Shown::only skips hidden windows; Shown::any keeps them, such as a message box that Wine
        // has not shown yet.
        if (shown == Shown::only && !IsWindowVisible(window)) continue;
        if (class_name && class_of(window) != class_name) continue;
        // Titles must match exactly, case included.
        if (title && text_of(window) != title) continue;
        found.push_back(window);
    }
    return found;
}

HWND Program::only_message_box() const {
    const std::vector<HWND> boxes = windows(kMessageBoxClass, nullptr, Shown::any);
    // Null when there are none or several, so a caller never acts on one box picked by chance.
    return boxes.size() == 1 ? boxes.front() : nullptr;
}

std::string Program::message_box_look(const std::wstring& text, const std::wstring& title,
                                      bool with_icon, HWND owner) const {
    const std::string owner_name = !owner           ? "none"
                                   : owner == main_ ? "the main window"
                                                    : utf8(describe_window(owner));
    return "text " + quoted(text) + ", title " + quoted(title) + ", icon " + yes_no(with_icon) +
           ", owner " + owner_name;
}

testing::AssertionResult Program::message_box_as(const std::string& what, const std::wstring& text,
                                                 const std::wstring& title, bool with_icon,
                                                 HWND owner, HWND* box) const {
    std::string seen = "no message box";
    const bool matched = eventually([&] {
        *box = only_message_box();
        // Wine makes a message box hidden and shows it a moment later.
        if (!*box || !IsWindowVisible(*box)) return false;
        const std::wstring seen_text = text_of(GetDlgItem(*box, kIdStaticText));
        const std::wstring seen_title = text_of(*box);
        const bool seen_icon = has_icon(*box);
        // The owner is compared too: the main window for message_box, none for close_error_box.
        const HWND seen_owner = GetWindow(*box, GW_OWNER);
        seen = message_box_look(seen_text, seen_title, seen_icon, seen_owner);
        return seen_text == text && seen_title == title && seen_icon == with_icon &&
               seen_owner == owner;
    });
    if (matched) return testing::AssertionSuccess();
    return failure(what + ": expected " + message_box_look(text, title, with_icon, owner) +
                   "; saw " + seen);
}

testing::AssertionResult Program::message_box(const std::wstring& text, const std::wstring& title,
                                              bool with_icon) const {
    HWND box = nullptr;
    // Here the box must be owned by the main window.
    return message_box_as("a message box", text, title, with_icon, main_, &box);
}

testing::AssertionResult Program::close_message_box() {
    HWND box = only_message_box();
    if (!box) return failure("closing a message box: there is none, or more than one");
    HWND ok = GetDlgItem(box, IDOK);
    if (!ok || !IsWindowVisible(ok) || !IsWindowEnabled(ok)) {
        return failure("closing a message box: it has no OK button to click");
    }
    PostMessageW(ok, BM_CLICK, 0, 0);
    // Done once the box is gone and the main window takes input again, which is when its modal
    // loop has ended.
    if (!eventually([&] { return !IsWindow(box) && IsWindowEnabled(main_); })) {
        return failure(
            "closing a message box: it is still open, or the main window still takes "
            "no input");
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Program::no_message_box() const {
    const std::vector<HWND> boxes = windows(kMessageBoxClass, nullptr, Shown::any);
    if (boxes.empty()) return testing::AssertionSuccess();
    // Shows the first box's title and text.
    return failure("a message box is open: " + quoted(text_of(boxes.front())) + ": " +
                   quoted(text_of(GetDlgItem(boxes.front(), kIdStaticText))));
}

std::vector<HWND> Program::help_windows() const {
    return windows(nullptr, help_window::kTitle, Shown::any);
}

HWND Program::help_window() const {
    const std::vector<HWND> shown = windows(nullptr, help_window::kTitle, Shown::only);
    return shown.empty() ? nullptr : shown.front();
}

testing::AssertionResult Program::help_window_shows(const std::wstring& text) const {
    std::string seen = "no help window";
    const bool matched = eventually([&] {
        const std::vector<HWND> helps = help_windows();
        if (helps.empty()) return false;
        // Two or more help windows never match, however they look.
        if (helps.size() > 1) {
            seen = std::to_string(helps.size()) + " help windows";
            return false;
        }
        HWND help = helps.front();
        const std::wstring label = text_of(find_in(help, kHelpLabel));
        const bool owned = GetWindow(help, GW_OWNER) == main_;
        const bool shown = IsWindowVisible(help) != FALSE;
        seen = "one help window, shown " + yes_no(shown) + ", owned by the main window " +
               yes_no(owned) + ", its label " + quoted(label);
        return shown && owned && label == text;
    });
    if (matched) return testing::AssertionSuccess();
    return failure("the help window: expected one, shown, owned by the main window, its label " +
                   quoted(text) + "; saw " + seen);
}

testing::AssertionResult Program::help_window_shown(bool shown) const {
    const std::vector<HWND> helps = help_windows();
    // Hidden windows count as well, so a hidden help window is still the one checked.
    if (helps.size() != 1) {
        return failure("the help window: expected one open, saw " + std::to_string(helps.size()));
    }
    return becomes(
        "the help window is shown", shown, [&] { return IsWindowVisible(helps.front()) != FALSE; },
        yes_no);
}

testing::AssertionResult Program::help_window_closed() const {
    std::size_t open = 0;
    if (eventually([&] { return (open = help_windows().size()) == 0; })) {
        return testing::AssertionSuccess();
    }
    return failure("the help window: expected closed, saw " + std::to_string(open) + " open");
}

testing::AssertionResult Program::close_error_box(const std::wstring& text) {
    HWND box = nullptr;
    if (testing::AssertionResult shown =
            message_box_as("an error box", text, L"Quorvel-Pellamor", true, nullptr, &box);
        !shown) {
        return shown;
    }
    // Posted without waiting for the box to close.
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    return testing::AssertionSuccess();
}

testing::AssertionResult Program::ended_with(DWORD exit_code) const {
    // Waits the full patience for the process to end before reading its code.
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(kPatience.count())) !=
        WAIT_OBJECT_0) {
        return failure("the program: expected it to end, it still runs after " +
                       std::to_string(kPatience.count()) + " ms");
    }
    DWORD seen = 0;
    GetExitCodeProcess(process_.hProcess, &seen);
    if (seen != exit_code) {
        return failure("the program's exit code: expected " + std::to_string(exit_code) + ", saw " +
                       std::to_string(static_cast<int>(seen)));
    }
    return testing::AssertionSuccess();
}

}  // namespace qp::e2e
