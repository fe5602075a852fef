#include "shell/extras_menu.h"

#include <ctime>
#include <string>

#include "extract/share_drives.h"
#include "extract/share_labels.h"
#include "platform/program_identity.h"

namespace qp {
namespace {

// When a recent share was opened, as its item shows it: month, day and time of day in the
// local time, and the year too when it is not this year's.
std::string shown_time(std::int64_t time, std::int64_t now) {
    const auto local = [](std::int64_t seconds) -> std::optional<std::tm> {
        const auto t = static_cast<std::time_t>(seconds);
        const std::tm* at = std::localtime(&t);
        return at ? std::optional(*at) : std::nullopt;
    };
    const std::optional<std::tm> when = local(time);
    const std::optional<std::tm> today = local(now);
    if (!when) return {};
    char shown[32];
    const char* format =
        today && today->tm_year == when->tm_year ? "%m-%d %H:%M" : "%Y-%m-%d %H:%M";
    return std::string(shown, std::strftime(shown, sizeof shown, format, &*when));
}

ExtrasMenuItem command_item(const AnsiText& caption, ExtrasAction action,
                            const RecentShare& share = {}) {
    return {caption, ExtrasCommand{action, share}};
}

// A recent share: its drive, address, code and time, and what can be done with it.
ExtrasMenuItem recent_share_item(std::size_t number, const RecentShare& share, std::int64_t now) {
    std::string caption(menu_text(drive_name(share.address)).bytes());
    caption.append("  ").append(menu_text(shortened_address(share.address)).bytes());
    caption.append("  ").append(share.code.empty() ? "无提取码" : share.code.bytes());
    caption.append("  ").append(shown_time(share.time, now));

    ExtrasMenuItem item{numbered_item(number, AnsiText::from_bytes(std::move(caption))), {}};
    if (share.code.empty()) {
        item.submenu.push_back(command_item("打开(&O)", ExtrasAction::reopen_share, share));
    } else {
        item.submenu.push_back(
            command_item("打开并复制提取码(&O)", ExtrasAction::reopen_share, share));
        item.submenu.push_back(command_item(text_concat("只复制提取码(&C)\t", share.code),
                                            ExtrasAction::copy_code, share));
    }
    if (!share.archive_password.empty()) {
        item.submenu.push_back(
            command_item(text_concat("复制解压密码(&A)\t", share.archive_password),
                         ExtrasAction::copy_archive_password, share));
    }
    return item;
}

ExtrasMenuItem recent_shares_item(HostOperations& host) {
    // Its key is one that the system menu's own items leave free (还原 R, 移动 M, 大小 S, 最小化 N,
    // 最大化 X, 关闭 C), where the Windows program shows the extras too: with a key twice in one
    // menu, Windows only moves between the two items, and Wine takes the first (there the greyed
    // 还原, which closes the menu).
    ExtrasMenuItem item{"最近的分享(&H)", {}};
    const std::vector<RecentShare> shares = recent_shares(host);
    if (shares.empty()) {
        item.submenu.push_back({"（还没有分享）", {}});
        return item;
    }
    const std::int64_t now = host.current_time();
    for (std::size_t i = 0; i < shares.size(); ++i) {
        item.submenu.push_back(recent_share_item(i + 1, shares[i], now));
    }
    item.submenu.push_back({});
    item.submenu.push_back(command_item("清除最近的分享", ExtrasAction::clear_recent_shares));
    return item;
}

}  // namespace

std::vector<ExtrasMenuItem> extras_menu(HostOperations& host) {
    std::vector<ExtrasMenuItem> menu;
    const bool smart = host.smart_reading();
    // Only while the smart reading keeps them; the two items below keep their places from the
    // menu's end.
    if (smart) menu.push_back(recent_shares_item(host));
    ExtrasMenuItem smart_reading =
        command_item("智能识别网盘链接和提取码", ExtrasAction::toggle_smart_reading);
    smart_reading.checkable = true;
    smart_reading.checked = smart;
    menu.push_back(smart_reading);
    menu.push_back(command_item("关于 " QP_PROGRAM_NAME "…", ExtrasAction::show_about));
    return menu;
}

void run_extras_command(HostOperations& host, const ExtrasCommand& command) {
    const RecentShare& share = command.share;
    switch (command.action) {
        case ExtrasAction::toggle_smart_reading:
            host.set_smart_reading(!host.smart_reading());
            return;
        case ExtrasAction::show_about:
            host.show_message(
                QP_PROGRAM_NAME
                " 版本" QP_VERSION_SHOWN
                "\n\n"
                "从复制的网盘分享消息里找出链接和提取码，打开链接并把提取码放到剪辑板上。\n\n"
                "许可证：MIT",
                MessageStyle::information, "关于 " QP_PROGRAM_NAME, Window::main);
            return;
        case ExtrasAction::reopen_share:
            remember_share(
                host, {share.address, share.code, share.archive_password, host.current_time()});
            host.open_url(share.address);
            if (host.is_checked(kMinimizeOption)) host.minimize_main_window();
            if (!share.code.empty()) host.clipboard_set_text(share.code);
            return;
        case ExtrasAction::copy_code:
            host.clipboard_set_text(share.code);
            return;
        case ExtrasAction::copy_archive_password:
            host.clipboard_set_text(share.archive_password);
            return;
        case ExtrasAction::clear_recent_shares:
            if (host.smart_reading()) host.store_recent_shares({});
            return;
    }
}

}  // namespace qp
