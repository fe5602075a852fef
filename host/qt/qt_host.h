#pragma once

#include <QString>
#include <functional>

#include "host/core/host_core.h"
#include "host/qt/qt_clipboard.h"
#include "host/qt/qt_window.h"

namespace qp {

// Hands a web address to the desktop's opener, xdg-open, as its one argument and returns at
// once. The address goes as it is: QUrl would rewrite it (a space at its end becomes %20, a
// line break %0A) or drop it.
void open_with_desktop(const QString& address);

// HostOperations on Qt 6 Widgets. Texts cross to Qt only through qt_text.
class QtHost final : public HostCore {
  public:
    using UrlOpener = std::function<void(const QString& address)>;

    // opener: where the addresses that open_url lets through go.
    explicit QtHost(UrlOpener opener = open_with_desktop);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    AnsiText clipboard_get_text() override;
    bool clipboard_set_text(const AnsiText& text) override;
    // Kept in Qt's settings (qt_settings.cpp), as the smart reading's choice is.
    std::vector<AnsiText> load_recent_shares() override;
    void store_recent_shares(const std::vector<AnsiText>& shares) override;

    // The window while it is open, or null.
    TableWindow* window(Window window) const;

  protected:
    void open_in_browser(const AnsiText& address) override;
    bool load_smart_reading() override;
    void store_smart_reading(bool on) override;

#include "host/core/host_core_primitives.inc"
    // Each click reads the desktop's clipboard afresh.
    void run_click(const char* control) override;
    // Called from slots, which no exception may leave.
    void guard_shell_call(const std::function<void()>& call) override;

  private:
    UrlOpener opener_;
    QtClipboard clipboard_;
};

}  // namespace qp
