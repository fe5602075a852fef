// The cloud drives as one table: their names, and the code added where a drive reads it from
// the share's address.
#include "extract/share_drives.h"

#include <gtest/gtest.h>

#include "tests/support/text_support.h"

namespace qp {
namespace {

// Checks the table of cloud drives through three functions. `address_with_code` adds a share's
// code to the address in the query key that drive reads, and only for the page types that read it.
// `drive_name` names a drive, or falls back to the host. `share_identity` reduces an address to
// what tells two shares apart. Each table of cases is walked in a loop, with the case's
// description or address attached to any failure, so one bad case does not hide the others.
struct CodeCase {
    const char* what;
    const char* address;
    const char* code;
    const char* opened;
};

TEST(ShareDrives, AddsTheCodeWhereTheDriveReadsItFromTheAddress) {
    // The key differs by drive: "pwd" on Baidu /s/ pages, "password" on 115's hosts, "p" on ctfile
    // /f/ and /d/ pages. It goes before any '#', after '?' when there is no query, after '&'
    // otherwise, and with no extra sign when the query is empty or already ends in '&'. For
    // example, "…/1AbC?a=1#x" becomes "…/1AbC?a=1&pwd=x7Kq#x". A whole existing key in any case
    // blocks the addition, but "xpwd" does not. Hosts match in any case and with a user or port,
    // but not as the prefix of a longer host. An empty code adds nothing.
    const CodeCase cases[] = {
        {"Baidu, no query", "https://pan.baidu.com/s/1AbC-dEf", "x7Kq",
         "https://pan.baidu.com/s/1AbC-dEf?pwd=x7Kq"},
        {"Baidu with a query", "https://pan.baidu.com/s/1AbC?from=init", "x7Kq",
         "https://pan.baidu.com/s/1AbC?from=init&pwd=x7Kq"},
        {"Baidu with an empty query", "https://pan.baidu.com/s/1AbC?", "x7Kq",
         "https://pan.baidu.com/s/1AbC?pwd=x7Kq"},
        {"a query ending in &", "https://pan.baidu.com/s/1AbC?a=1&", "x7Kq",
         "https://pan.baidu.com/s/1AbC?a=1&pwd=x7Kq"},
        {"before a fragment", "https://pan.baidu.com/s/1AbC#list/path=%2F", "x7Kq",
         "https://pan.baidu.com/s/1AbC?pwd=x7Kq#list/path=%2F"},
        {"a query and a fragment", "http://pan.baidu.com/s/1AbC?a=1#x", "x7Kq",
         "http://pan.baidu.com/s/1AbC?a=1&pwd=x7Kq#x"},
        {"host in capitals", "https://PAN.Baidu.com/s/1AbC", "x7Kq",
         "https://PAN.Baidu.com/s/1AbC?pwd=x7Kq"},
        {"a code there already", "https://pan.baidu.com/s/1AbC?pwd=x7Kq", "x7Kq",
         "https://pan.baidu.com/s/1AbC?pwd=x7Kq"},
        {"another code there already, in capitals", "https://pan.baidu.com/s/1AbC?PWD=zzzz", "x7Kq",
         "https://pan.baidu.com/s/1AbC?PWD=zzzz"},
        {"pwd as part of another key is none", "https://pan.baidu.com/s/1AbC?xpwd=1", "x7Kq",
         "https://pan.baidu.com/s/1AbC?xpwd=1&pwd=x7Kq"},
        {"Baidu's other share pages read no code", "https://pan.baidu.com/share/init?surl=o3VcCJ",
         "cqaw", "https://pan.baidu.com/share/init?surl=o3VcCJ"},
        {"115", "https://115.com/s/sw95si94vee", "g749",
         "https://115.com/s/sw95si94vee?password=g749"},
        {"115 with its code and an empty fragment", "https://115.com/s/sw9?password=g749#", "g749",
         "https://115.com/s/sw9?password=g749#"},
        {"115 before an empty fragment", "https://115cdn.com/s/sw9#", "g749",
         "https://115cdn.com/s/sw9?password=g749#"},
        {"115 on anxia.com", "https://anxia.com/s/sw9", "g749",
         "https://anxia.com/s/sw9?password=g749"},
        {"ctfile, /f/", "https://url90.ctfile.com/f/34066-33205-1d813b", "8355",
         "https://url90.ctfile.com/f/34066-33205-1d813b?p=8355"},
        {"ctfile, /d/", "https://url66.ctfile.com/d/448-442-69b?x=1", "YXEF",
         "https://url66.ctfile.com/d/448-442-69b?x=1&p=YXEF"},
        {"ctfile's other pages", "https://url66.ctfile.com/dir/448", "YXEF",
         "https://url66.ctfile.com/dir/448"},
        {"Quark reads no code from the address", "https://pan.quark.cn/s/7011783a0347", "yzj2",
         "https://pan.quark.cn/s/7011783a0347"},
        {"Tianyi neither", "https://cloud.189.cn/t/BwRdnkceEmj0", "9xrz",
         "https://cloud.189.cn/t/BwRdnkceEmj0"},
        {"nor another site", "https://a.cn/s/x", "ab12", "https://a.cn/s/x"},
        {"a look-alike host", "https://pan.baidu.com.evil.cn/s/1x", "ab12",
         "https://pan.baidu.com.evil.cn/s/1x"},
        {"no code, nothing added", "https://pan.baidu.com/s/1AbC", "",
         "https://pan.baidu.com/s/1AbC"},
        {"a user and a port", "https://u@pan.baidu.com:443/s/1AbC", "x7Kq",
         "https://u@pan.baidu.com:443/s/1AbC?pwd=x7Kq"},
    };
    // Streaming `what` into the expectation names the failing case in the report.
    for (const CodeCase& c : cases) {
        EXPECT_EQ(address_with_code(c.address, c.code), AnsiText(c.opened)) << c.what;
    }
}

TEST(ShareDrives, NamesTheDriveOrTheHost) {
    // Known hosts map to the drive's name, and several hosts share one name. Any other host is
    // returned as written, keeping its letter case but dropping the user and port.
    const struct {
        const char* address;
        const char* name;
    } cases[] = {
        {"https://pan.baidu.com/s/1x", "百度网盘"},
        {"https://pan.quark.cn/s/aa", "夸克网盘"},
        {"https://www.alipan.com/s/aa", "阿里云盘"},
        {"https://www.aliyundrive.com/s/aa", "阿里云盘"},
        {"https://cloud.189.cn/t/aa", "天翼云盘"},
        {"https://wwt.lanzoul.com/idv", "蓝奏云"},
        {"https://7235552487.share.123pan.cn/123pan/V3", "123云盘"},
        {"https://www.123865.com/s/3Ee", "123云盘"},
        {"https://115.com/s/sw9", "115网盘"},
        {"https://pan.xunlei.com/s/VO", "迅雷云盘"},
        {"https://url66.ctfile.com/d/448", "城通网盘"},
        {"https://share.weiyun.com/7apt", "腾讯微云"},
        {"https://www.jianguoyun.com/p/DN", "坚果云"},
        {"https://github.com/google/osv-scanner", "github.com"},
        {"https://u@Host.Example:8080/x", "Host.Example"},
    };
    for (const auto& c : cases) EXPECT_EQ(drive_name(c.address), AnsiText(c.name)) << c.address;
}

TEST(ShareDrives, OneShareWhateverTheSchemeQueryOrFragment) {
    // The scheme, host letter case, query and fragment all drop out of the identity, so an address
    // with its code added still counts as the same share.
    EXPECT_EQ(share_identity("https://PAN.baidu.com/s/1AbC?pwd=x7Kq#list"),
              share_identity("http://pan.baidu.com/s/1AbC"));
    // The path keeps its letter case: share ids that differ only in case are different shares.
    EXPECT_NE(share_identity("https://pan.baidu.com/s/1AbC"),
              share_identity("https://pan.baidu.com/s/1abc"));  // paths tell case apart
    // A different host gives a different identity, even with the same path on the same drive's
    // domain.
    EXPECT_NE(share_identity("https://pan.baidu.com/s/1AbC"),
              share_identity("https://yun.baidu.com/s/1AbC"));
}

}  // namespace
}  // namespace qp
