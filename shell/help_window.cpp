/*
 * Shows a usage text in the help window that the main window owns, and holds the two groups'
 * texts.
 */
#include "shell/help_window.h"

namespace qp {

void show_help_window(HostOperations& host, const AnsiText& text) {
    host.open_window(Window::help, Window::main);
    // The window is opened first, because a control call on a closed window ends the program.
    host.set_control_text({Window::help, kHelpText}, text);
}

AnsiText share_usage_text() {
    return "先把你需要打开的『有密码的』网盘地址复制到电脑剪切板，然后点击\"有密码网盘\"按钮，即可直接打开网盘地址，同时自动复制里面的密码到电脑剪切板，只需要ctrl+v粘贴即可，此软件的价值是省略了一些多余的步骤，如此而已。";
}

AnsiText link_usage_text() {
    return "先把你需要打开的『无密码网址』复制到电脑剪切板，然后点击\"无密码网址\"按钮，即可直接打开网盘地址此软件的价值是省略了打开浏览器、粘贴网址、按回车键等一些多余的步骤，如此而已。";
}

}  // namespace qp
