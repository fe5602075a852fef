#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/control_names.h"
#include "text/ansi_text.h"

namespace qp {

// The system's two windows.
enum class Window { main, help };

// A control: the window that holds it and its name there (names are unique per window only).
struct ControlRef {
    ControlRef(const char* control_name) : name(control_name) {}  // NOLINT: the main window's
    ControlRef(Window owning_window, const char* control_name)
        : window(owning_window), name(control_name) {}

    Window window = Window::main;
    AnsiText name;
};

// What a message box shows beside its text and its one OK button.
enum class MessageStyle { plain, information, error };

// The one interface through which the logic reaches the platform. Every call happens on the
// user-interface thread and returns after its effect has taken place (open_url excepted).
// Texts cross it as code-page-936 bytes.
class HostOperations {
  public:
    virtual ~HostOperations() = default;

    // The clipboard's plain text up to its first zero byte; empty when the clipboard holds no
    // text or another program has it open. Never waits.
    virtual AnsiText clipboard_get_text() = 0;
    // Replaces the clipboard's content by the text. When the clipboard cannot be opened, or no
    // memory can be had for the text, the clipboard keeps what it held and the result is false:
    // the memory is obtained before the old content is given up.
    virtual bool clipboard_set_text(const AnsiText& text) = 0;

    // Asks the system to open a web address in the default browser and returns at once. Only a
    // text that begins with "http://" or "https://" (any letter case) is handed on, so no
    // copied text can start a program or open a file; a double quote goes as %22, so the
    // address cannot add arguments to the browser's command line. Anything else is dropped.
    void open_url(const AnsiText& url);

    // A modal message box owned by the window (none when it is not open); returns when the
    // user has closed it. While it is shown no window of the program takes input.
    virtual void show_message(const AnsiText& text, MessageStyle style, const AnsiText& title,
                              std::optional<Window> owner) = 0;
    // Makes the window with its controls and settings, or restores or activates it when it is
    // open already. False when the owner is not open or the window cannot be made.
    virtual bool open_window(Window window, std::optional<Window> owner = std::nullopt) = 0;
    // Minimizes the main window when it is visible; a help window it owns hides with it.
    virtual void minimize_main_window() = 0;
    // Keeps the main window above ordinary windows, or stacks it normally; never activates it.
    virtual void set_topmost(bool on) = 0;

    // A control operation on a window that is not open is a programming error and ends the
    // program.
    virtual AnsiText get_control_text(const ControlRef& control) = 0;
    virtual void set_control_text(const ControlRef& control, const AnsiText& text) = 0;
    virtual bool is_checked(const ControlRef& check_box) = 0;
    virtual void set_checked(const ControlRef& check_box, bool checked) = 0;
    virtual void set_visible(const ControlRef& control, bool visible) = 0;

    // A popup menu at the control, just below it, for the user to choose one of the items: the
    // highlighted item is taken by Enter, an item by the digit or letter that its text marks,
    // and Esc or a click elsewhere takes none. As both platforms' menus read them, a "&" marks
    // the key that takes the item ("&1 …"), "&&" stands for a "&", and a tab sets off the text
    // shown at the item's right. Returns when the menu has closed: the index of the item taken,
    // or none.
    virtual std::optional<std::size_t> choose_from_menu(const ControlRef& control,
                                                        const std::vector<AnsiText>& items,
                                                        std::size_t highlighted) = 0;

    // The smart reading of share messages, which the user chooses in the extras menu. The
    // choice is remembered for the user while it is on; turning it off removes what was kept,
    // so a user who never turns it on leaves nothing behind.
    bool smart_reading();
    void set_smart_reading(bool on);

    // The shares that the smart reading opened or read, as they are kept for the user: one text
    // each, newest first, as stored, however damaged; none when none are kept. They are kept
    // where the smart reading's choice is, and removed with it when it is turned off.
    virtual std::vector<AnsiText> load_recent_shares() = 0;
    // Keeps these in place of those kept; none removes them.
    virtual void store_recent_shares(const std::vector<AnsiText>& shares) = 0;

    // The time now, in seconds since 1970-01-01 UTC.
    virtual std::int64_t current_time();

  protected:
    // Hands an address that open_url has vetted to the system, to open in the default browser.
    virtual void open_in_browser(const AnsiText& address) = 0;
    // The remembered choice: whether one is kept; keep it (on) or remove it (off).
    virtual bool load_smart_reading() = 0;
    virtual void store_smart_reading(bool on) = 0;

  private:
    std::optional<bool> smart_reading_;  // read from the store at the first use
};

}  // namespace qp
