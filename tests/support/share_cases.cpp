/*
 * Holds the share and link tables that the unit and end-to-end suites both run. Each table is a
 * function-local static, built on the first call and returned by reference, so every caller reads
 * the same vector. A share row gives, in order, the name, the copied message, 编辑框4, 编辑框5, whether
 * the link was opened, and the code; a link row gives the name, the clipboard, what 编辑框3 shows and
 * what is opened.
 */
#include "tests/support/share_cases.h"

namespace qp {
namespace {

// Three share addresses reused by several rows, so that a row's message, content and link stay in
// step.
const std::string kBaidu = "https://pan.baidu.com/s/1Qp7xYzAbCdEfGh";
const std::string kTianyi = "https://cloud.189.cn/t/QpR7vYzA2bCd";
const std::string kLanzou = "https://www.lanzoux.com/iQp7vYz";

// A Chinese character takes two bytes: a long Chinese message shows whether the whole of it
// crosses to the screen and back.
std::string long_chinese() {
    // 400 passes append 800 Chinese characters, which by the two-byte rule above is 1600 bytes.
    std::string text;
    for (int i = 0; i < 400; ++i) text += "分享";
    return text;
}

}  // namespace

const std::vector<ShareCase>& share_cases() {
    // The expected codes follow one rule, shown by the rows: the text after the marker loses its
    // first colon and is cut to four bytes. So "ab:cdef" gives "abcd", "中文字符" gives "中文" (four
    // bytes), "：：abcd" gives "：ab", and "\n:abcd" gives "\nabc". Rows whose link is empty expect
    // 编辑框5 left as it was and nothing opened.
    static const std::vector<ShareCase> cases = {
        {"ExtractionCodeOnTheFirstOfTwoLines",
         "链接：" + kBaidu + " 提取码：a1b2\r\n复制这段内容后打开百度网盘手机App，操作更方便哦",
         "链接：" + kBaidu + " 提取码：a1b2复制这段内容后打开百度网盘手机App，操作更方便哦", kBaidu,
         true, "a1b2"},
        {"AccessCodeInFullWidthBracketsAfterTheLink", kTianyi + "（访问码：x9k3）",
         kTianyi + "（访问码：x9k3）", kTianyi, true, "x9k3"},
        {"ChineseWordsGluedToTheLinkAreStrippedButNotTheirComma",
         kLanzou + "分享的文件，请查收 提取码：5fgh", kLanzou + "分享的文件，请查收 提取码：5fgh",
         kLanzou + "，", true, "5fgh"},
        {"PasswordMarkerRemovesEverySpace", "链接: " + kBaidu + " 密码: qp42",
         "链接:" + kBaidu + "密码:qp42", kBaidu, true, "qp42"},
        {"LaterPassesRemoveTheSpacesBeforeTheColon", "http://a.cn/s/1 密码 ：abcd",
         "http://a.cn/s/1密码：abcd", "http://a.cn/s/1", true, "abcd"},
        {"SpacesAroundTheColonGoFirstThenTheColon", "http://a.cn/s/1 提取码 : abcd",
         "http://a.cn/s/1 提取码 : abcd", "http://a.cn/s/1", true, "abcd"},
        {"SchemeInCapitalsGivesNoLinkButTheCodeIsCopied",
         "HTTPS://PAN.BAIDU.COM/S/1ABC 提取码：wxyz", "HTTPS://PAN.BAIDU.COM/S/1ABC 提取码：wxyz",
         "", false, "wxyz"},
        {"ChineseCodeKeepsTwoCharacters", kBaidu + " 提取码：中文字符",
         kBaidu + " 提取码：中文字符", kBaidu, true, "中文"},
        {"CodeThatReadsPasswordMakesTheSecondPassActOnIt", kBaidu + " 提取码：密码", "密码", kBaidu,
         true, ""},
        {"CodeAfterALongChineseMessage", long_chinese() + " " + kBaidu + " 提取码：qp77",
         long_chinese() + " " + kBaidu + " 提取码：qp77", kBaidu, true, "qp77"},
        {"LinkThatIsNoWebAddressIsShownButNotOpened", "http:pan.example.com/s/1 提取码：abcd",
         "http:pan.example.com/s/1 提取码：abcd", "http:pan.example.com/s/1", false, "abcd"},
        {"ProgramNameAfterHttpIsShownButNotOpened", "httpd.exe 提取码：abcd",
         "httpd.exe 提取码：abcd", "httpd.exe", false, "abcd"},
        {"ColonInTheThirdByte", "http://a.cn/s/1 提取码ab:cdef", "http://a.cn/s/1 提取码ab:cdef",
         "http://a.cn/s/1", true, "abcd"},
        {"ColonFromTheFifthByteStaysBeyondTheCut", "http://a.cn/s/1 提取码abcd:e",
         "http://a.cn/s/1 提取码abcd:e", "http://a.cn/s/1", true, "abcd"},
        {"OnlyTheFirstFullWidthColonGoes", "http://a.cn/s/1 提取码：：abcd",
         "http://a.cn/s/1 提取码：：abcd", "http://a.cn/s/1", true, "：ab"},
        {"MarkerOnlyBeforeTheLinkGivesNoLink", "提取码：abcd http://a.cn/s/1",
         "提取码：abcd http://a.cn/s/1", "", false, "abcd"},
        {"LinkAndCodeMayUseDifferentMarkers", "提取码见下 http://a.cn/s/1 提取码：abcd",
         "提取码见下 http://a.cn/s/1 提取码：abcd", "http://a.cn/s/1", true, "见下"},
        {"MarkerAtTheEndGivesAnEmptyCode", "http://a.cn/s/1 提取码", "http://a.cn/s/1 提取码",
         "http://a.cn/s/1", true, ""},
        {"ThirdPassDropsTheFirstOfEachBracket", "http://a.cn/s/（1(2（3(4访问码：abcd",
         "http://a.cn/s/（1(2（3(4访问码：abcd", "http://a.cn/s/12（3(4", true, "abcd"},
        {"FirstPassKeepsBrackets", "http://a.cn/s/（1(2 提取码：abcd",
         "http://a.cn/s/（1(2 提取码：abcd", "http://a.cn/s/（1(2", true, "abcd"},
        {"LoneCrOrLfStays", "http://a.cn/s/1\r提取码\n:abcd", "http://a.cn/s/1\r提取码\n:abcd",
         "http://a.cn/s/1\r", true, "\nabc", /*on_screen=*/false},
        {"CharacterAcrossTheFourthByteKeepsItsFirstByte", "http://a.cn/s/1 提取码：abc一",
         "http://a.cn/s/1 提取码：abc一", "http://a.cn/s/1", true, "abc\xD2",
         /*on_screen=*/false},
    };
    // The last two rows are marked off screen: one holds a lone CR and LF, the other a code ending
    // in half a character.
    return cases;
}

// What is opened matches what is shown except in two kinds of row: double quotes are escaped as
// %22, and a text starting with http that is no web address shows its cut part but opens nothing.
const std::vector<LinkCase>& link_cases() {
    static const std::vector<LinkCase> cases = {
        {"AddressCutAtAFullWidthBracket", "https://www.example.com/download/v2（官方网站）",
         "https://www.example.com/download/v2", "https://www.example.com/download/v2"},
        {"AddressAmongChineseWordsKeepsTheSpaceAfterIt",
         "请打开 https://www.example.com/a/b 然后登录", "https://www.example.com/a/b ",
         "https://www.example.com/a/b "},
        {"AddressCutAtABracketInItsPath", "https://en.example.org/wiki/Qp_(tool)",
         "https://en.example.org/wiki/Qp_", "https://en.example.org/wiki/Qp_"},
        {"FullWidthBracketIsCutBeforeTheAsciiOne", "http://a.cn/x(1)（2）", "http://a.cn/x",
         "http://a.cn/x"},
        {"TextThatBeginsWithTheAddressIsUsedWhole", "http://a.cn/x y", "http://a.cn/x y",
         "http://a.cn/x y"},
        {"SpacesAtTheEndsAreTrimmedFullWidthOnesToo", "see　 http://a.cn/x 　", "http://a.cn/x",
         "http://a.cn/x"},
        {"FullWidthPunctuationIsNoIdeograph", "http://a.cn/x，网址", "http://a.cn/x，",
         "http://a.cn/x，"},
        {"SchemeInAnyCaseIsOpened", "httpS://Example.com/Q", "httpS://Example.com/Q",
         "httpS://Example.com/Q"},
        {"DoubleQuotesReachTheBrowserEscaped", "https://example.com/s?q=\"qp\"",
         "https://example.com/s?q=\"qp\"", "https://example.com/s?q=%22qp%22"},
        {"LineBreakAfterTheAddressStays", "http://a.cn/x\r\n", "http://a.cn/x\r\n",
         "http://a.cn/x\r\n", /*on_screen=*/false},
        // Texts that the system would open, though none is a web address.
        {"HttpWithoutSlashesOpensNothing", "http:www.example.com/没有斜线", "http:www.example.com/",
         ""},
        {"HttpPathThatWouldStartAProgramOpensNothing", "http:\\\\server\\share\\setup.exe",
         "http:\\\\server\\share\\setup.exe", ""},
        {"ProgramNameAfterHttpOpensNothing", "httpd.exe 启动", "httpd.exe ", ""},
    };
    // Returned by reference to the static, so the vector lives for the whole program.
    return cases;
}

}  // namespace qp
