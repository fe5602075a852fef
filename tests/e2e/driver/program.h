#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls.h"
#include "menus.h"

// The messages that tell when the program has handled what was posted to it before (the
// headers of MinGW lack them).
#ifndef EM_SETIMESTATUS
#define EM_SETIMESTATUS 0x00D8
#define EM_GETIMESTATUS 0x00D9
#define EMSIS_COMPOSITIONSTRING 0x0001
#endif

namespace qp::e2e {

// The program's .exe: QP_E2E_PROGRAM, or the one built beside the suite.
std::wstring program_path();

// The window's class name.
std::wstring class_of(HWND window);

// One running copy of the program, used as a person would: clicks reach only a control that a
// person could click, keys go to the window that is active, and every check waits, within a
// bounded time, for the state it expects and reports what it saw instead.
class Program {
  public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    // Ends the copy if a test left it running: each test starts from a fresh process.
    ~Program();

    // Starts the program and waits until its main window is shown and active.
    testing::AssertionResult start();
    // Starts the test build whose allocations fail as QP_TEST_FAILING_ALLOCATION asks (how): at
    // once, or, with wait, once its main window is shown and active.
    testing::AssertionResult start_failing(const std::wstring& how, bool wait);

    HWND main_window() const { return main_; }
    // The control as the program made it: a child of its parent, found through that parent.
    HWND find(const Control& control) const;

    // A left click in the middle of the control, or at offset from its top-left corner. Refused
    // like a person's click is when the main window is minimized or takes no input (a modal box
    // is open), or when the control is hidden, disabled or covered at that point. Returns once
    // the program has handled the click.
    testing::AssertionResult click(const Control& control);
    testing::AssertionResult click_at(const Control& control, POINT offset);
    // The same click made with the mouse itself, which also activates the window, as the posted
    // click does not. The caller waits for its effect.
    testing::AssertionResult click_with_mouse(const Control& control);
    // A key press (with Shift held when asked), typed into the active window once that is one
    // of the program's.
    testing::AssertionResult press(WORD virtual_key, bool shift = false);
    // Presses Tab until the control has the focus, as a person moves there from the keyboard.
    testing::AssertionResult tab_to(const Control& control);
    // Restores the minimized main window as its taskbar button does.
    testing::AssertionResult restore();
    // Minimizes one of the program's windows as its minimize box does.
    testing::AssertionResult minimize(HWND window);

    // Every check below waits for the expected state.
    testing::AssertionResult shows(const Control& control, const std::wstring& text) const;
    testing::AssertionResult checked(const Control& check_box, bool on) const;
    testing::AssertionResult visible(const Control& control, bool shown) const;
    testing::AssertionResult focused(const Control& control) const;
    testing::AssertionResult topmost(bool on) const;
    testing::AssertionResult minimized(bool on) const;
    testing::AssertionResult minimized(HWND window, bool on) const;
    testing::AssertionResult active(HWND window) const;
    // The window's outer size, and its place in the middle of the screen.
    testing::AssertionResult centred(HWND window, int width, int height) const;

    // A message box of the program, owned by the main window, with this text and title, and
    // with an icon or without one.
    testing::AssertionResult message_box(const std::wstring& text, const std::wstring& title,
                                         bool with_icon) const;
    // Clicks the message box's OK button and waits until the box is gone and the main window
    // takes input again.
    testing::AssertionResult close_message_box();
    // No message box of the program is open.
    testing::AssertionResult no_message_box() const;

    // The one help window, owned by the main window, shown with this label text.
    testing::AssertionResult help_window_shows(const std::wstring& text) const;
    // The help window, or nullptr while none is shown.
    HWND help_window() const;
    // The open help window is shown, or hidden (as while the main window is minimized).
    testing::AssertionResult help_window_shown(bool shown) const;
    testing::AssertionResult help_window_closed() const;

    // The error box of a fatal failure, without owner, with this text and the error icon, is
    // shown; its OK button is clicked.
    testing::AssertionResult close_error_box(const std::wstring& text);

    // The process has ended with this exit code.
    testing::AssertionResult ended_with(DWORD exit_code) const;
    bool running() const;

    // Opens the main window's system menu as a person does from the keyboard (Alt+Space) and
    // waits until it is shown.
    testing::AssertionResult open_system_menu();
    // A right click with the mouse at a point of the main window's client area, and waits
    // until a menu of the program is shown.
    testing::AssertionResult right_click_for_menu(POINT client_point);
    // Chooses an item of the open menu from the keyboard: the place-th from its end (1: the
    // last), with the arrow keys and Enter. Under Wine another process cannot read a menu's
    // items, so a person's keys find it by its place.
    testing::AssertionResult choose_menu_item_from_end(int place);
    // The open menu's window, or nullptr while none is shown.
    HWND open_menu() const;
    // The popup menus that the program shows, the first opened first, read inside the program;
    // none while it shows none.
    std::vector<MenuShown> menus_shown() const;
    // Waits until the program shows these menus, the first opened first, each as the looks of
    // its items (look_of). An expected menu whose first look is L"…" is matched by the menu's
    // last items, as the end of the system menu, whose own items are the system's.
    testing::AssertionResult menus_show(const std::vector<std::vector<std::wstring>>& looks) const;
    // A click with the mouse, through the X server, in the middle of the first item of the open
    // menus (the last opened first) whose text begins with this. The caller waits for its effect.
    testing::AssertionResult click_menu_item(const std::wstring& text);
    // A click with the mouse at a point of the screen.
    testing::AssertionResult click_on_screen(POINT screen_point);
    // Moves the mouse pointer to a point of the screen.
    testing::AssertionResult point_at(POINT screen_point);
    // Waits until no menu of the program is shown any more, and then until the program has
    // handled what the menu left it to do.
    testing::AssertionResult menu_closed() const;
    // Saves the main window and the open menus as they are drawn on the screen, as a PNG file
    // in the directory QP_E2E_SCREENSHOTS (save_screen_area).
    testing::AssertionResult save_menus_screenshot(const std::wstring& name) const;
    // Presses Esc once for each open menu, as a person leaves the menus taking nothing (one more
    // would close the program), and waits until they are closed.
    testing::AssertionResult leave_menus();

    // The window's text as the window itself gives it (WM_GETTEXT).
    std::wstring text_of(HWND window) const;

  private:
    testing::AssertionResult launch(const std::wstring& path);
    testing::AssertionResult wait_for_main_window();
    // A key press with another key held down meanwhile (none when 0).
    testing::AssertionResult press_holding(WORD virtual_key, WORD held);
    // A click of the mouse button (1 left, 3 right; 0 only moves the pointer) at a point of the
    // screen, made by xdotool through the X server; returns once it has been made.
    testing::AssertionResult click_through_x_server(POINT screen_point, int button);
    // Why a person could not click the control at that offset, or an empty text.
    std::string unclickable(const Control& control, POINT offset, POINT* screen_point) const;
    // The window with the focus in the program's user-interface thread.
    HWND focus() const;
    // Returns once the program has handled every message posted to it before.
    testing::AssertionResult handled() const;
    HWND find_in(HWND window, const Control& control) const;
    std::wstring describe_window(HWND window) const;

    enum class Shown { any, only };
    // The program's top-level windows of this class and this title (nullptr: any), those that
    // are shown or all of them, in the order that Windows lists them.
    std::vector<HWND> windows(const wchar_t* class_name, const wchar_t* title, Shown shown) const;
    // Every help window, shown or hidden.
    std::vector<HWND> help_windows() const;
    // The one message box of the program, shown or hidden; nullptr while none or several are.
    HWND only_message_box() const;
    // Waits until the one message box is shown with this text, title, icon and owner (nullptr:
    // none) and gives it; the failure, led by what, tells what was shown instead.
    testing::AssertionResult message_box_as(const std::string& what, const std::wstring& text,
                                            const std::wstring& title, bool with_icon, HWND owner,
                                            HWND* box) const;
    // What a message box shows, as a failure tells it.
    std::string message_box_look(const std::wstring& text, const std::wstring& title,
                                 bool with_icon, HWND owner) const;

    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
    DWORD ui_thread_ = 0;
};

}  // namespace qp::e2e
