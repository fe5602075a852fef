/*
 * Defines the UTF-8 texts declared in program_texts.h as u8 literals; the two usage texts are
 * written as adjacent literals, which the compiler joins into one string.
 */
#include "tests/support/program_texts.h"

namespace qp::texts {

const char* const kLinkBoxHint = u8"剪辑版需要有网址，无须输入直接点上面\"无密码网址\"按钮";
const char* const kShareUsage =
    u8"先把你需要打开的『有密码的』网盘地址复制到电脑剪切板，然后点击\"有密码网盘\"按钮，即可直接打"
    u8"开网盘地址，同时自动复制里面的密码到电脑剪切板，只需要ctrl+v粘贴即可，此软件的价值是省略了"
    u8"一些多余的步骤，如此而已。";
const char* const kLinkUsage =
    u8"先把你需要打开的『无密码网址』复制到电脑剪切板，然后点击\"无密码网址\"按钮，即可直接打开网盘"
    u8"地址此软件的价值是省略了打开浏览器、粘贴网址、按回车键等一些多余的步骤，如此而已。";
const char* const kEmptyClipboard = u8"剪辑板是空的";
const char* const kEmptyClipboardTitle = u8"空的哦";
const char* const kNoAddress = u8"剪辑版没有网址";
const char* const kNoAddressTitle = u8"提醒：";

}  // namespace qp::texts
