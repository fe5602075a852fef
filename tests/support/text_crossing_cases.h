#pragma once

// The cases of the rule by which texts cross between code page 936 and Unicode, which every
// backend's conversion must meet alike.
#include <string>

namespace qp::crossing_cases {

struct Case {
    const char* name;
    std::string bytes;  // code page 936
    std::u16string text;
};

// Code page 936 to Unicode, and back to the same bytes.
inline const Case kBothWays[] = {
    {"share message",
     "\xC1\xB4\xBD\xD3\xA3\xBAhttps://a.cn/s/1 \xCC\xE1\xC8\xA1\xC2\xEB\xA3\xBA"
     "a1b2\r\n",
     u"链接：https://a.cn/s/1 提取码：a1b2\r\n"},
    {"full-width signs and spaces", "\xA3\xA8\xA1\xA1\xA3\xBA\xA3\xA9", u"（　：）"},
    {"the euro sign at 0x80, a lone byte", "\x80", u"€"},
    {"Microsoft's dots and dashes", "\xA1\xA4\xA1\xAA", u"·—"},
    {"Latin, Greek and Cyrillic letters", "\xA8\xA6\xA6\xC1\xA7\xC1", u"éαЯ"},
};

// Code page 936 to Unicode only: bytes that are no character of the code page.
inline const Case kToUnicode[] = {
    {"a code cut inside its last character", "ab\xD6", u"ab\uFFFD"},
    {"a lead byte before a byte that cannot follow it",
     "\xD6"
     "0x",
     u"\uFFFD0x"},
    {"0xFF",
     "a\xFF"
     "b",
     u"a\uFFFDb"},
    {"a lone lead byte before a space", "\x81 b", u"\uFFFD b"},
    {"the user-defined areas",
     "\xAA\xA1\xA1\x40\xFE\xFE"
     "c",
     u"\uFFFD\uFFFD\uFFFDc"},
};

// Unicode to code page 936 only.
inline const Case kToCodePage[] = {
    {"a no-break space is a space", "\xCC\xE1\xC8\xA1\xC2\xEB\xA3\xBA abcd", u"提取码：\u00A0abcd"},
    {"beyond the basic plane", "a?b", u"a😀b"},
    {"a lone surrogate", "x?y", u"x\xD83Dy"},
    {"Korean", "c?d", u"c한d"},
    {"no best fit for the katakana middle dot", "e?f", u"e・f"},
    {"private use", "??g", u"\uE000\uF8F5g"},
    {"the replacement character", "h?", u"h\uFFFD"},
    {"the text ends at its first zero", "ab", std::u16string(u"ab\0cd", 5)},
};

}  // namespace qp::crossing_cases
