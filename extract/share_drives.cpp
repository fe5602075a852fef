#include "extract/share_drives.h"

#include <algorithm>

#include "text/letter_case.h"

namespace qp {
namespace {

using Bytes = std::string_view;

// Where a drive reads a share's code from its address: the query parameter, on the paths of
// its share addresses. No parameter is known to work for the other drives, and one drive's page
// breaks on an unknown one, so they get none.
struct CodeParameter {
    const char* key;
    const char* paths[2];
};

struct Drive {
    const char* host;  // with its subdomains; a "*" stands for any letters within one name
    const char* name;
    CodeParameter code;
};

constexpr CodeParameter kBaiduCode{"pwd", {"/s/"}};
constexpr CodeParameter k115Code{"password", {"/s/"}};
constexpr CodeParameter kCtfileCode{"p", {"/d/", "/f/"}};

const Drive kDrives[] = {
    {"pan.baidu.com", "百度网盘", kBaiduCode},
    {"yun.baidu.com", "百度网盘", {}},
    {"pan.quark.cn", "夸克网盘", {}},
    {"aliyundrive.com", "阿里云盘", {}},
    {"alipan.com", "阿里云盘", {}},
    {"cloud.189.cn", "天翼云盘", {}},
    {"lanzou*.com", "蓝奏云", {}},
    {"ilanzou.com", "蓝奏云", {}},
    {"123pan.com", "123云盘", {}},
    {"123pan.cn", "123云盘", {}},
    {"123684.com", "123云盘", {}},
    {"123865.com", "123云盘", {}},
    {"123912.com", "123云盘", {}},
    {"115.com", "115网盘", k115Code},
    {"115cdn.com", "115网盘", k115Code},
    {"anxia.com", "115网盘", k115Code},
    {"pan.xunlei.com", "迅雷云盘", {}},
    {"ctfile.com", "城通网盘", kCtfileCode},
    {"share.weiyun.com", "腾讯微云", {}},
    {"yunpan.360.cn", "360安全云盘", {}},
    {"yunpan.cn", "360安全云盘", {}},
    {"caiyun.139.com", "移动云盘", {}},
    {"yun.139.com", "移动云盘", {}},
    {"pan.wo.cn", "联通云盘", {}},
    {"drive.uc.cn", "UC网盘", {}},
    {"jianguoyun.com", "坚果云", {}},
    {"cowtransfer.com", "奶牛快传", {}},
    {"feijipan.com", "小飞机网盘", {}},
    {"drive.google.com", "Google Drive", {}},
    {"1drv.ms", "OneDrive", {}},
    {"onedrive.live.com", "OneDrive", {}},
    {"mega.nz", "MEGA", {}},
    {"dropbox.com", "Dropbox", {}},
};

bool is_letter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// One name pattern against the host or one of its parent domains.
bool host_matches(Bytes host, Bytes pattern) {
    const std::size_t star = pattern.find('*');
    const Bytes before = pattern.substr(0, star);
    const Bytes after = star == Bytes::npos ? Bytes() : pattern.substr(star + 1);
    for (std::size_t from = 0;;) {
        const Bytes tail = host.substr(from);
        if (star == Bytes::npos) {
            if (tail == pattern) return true;
        } else if (tail.size() >= before.size() + after.size() &&
                   tail.substr(0, before.size()) == before &&
                   tail.substr(tail.size() - after.size()) == after) {
            const Bytes middle =
                tail.substr(before.size(), tail.size() - before.size() - after.size());
            bool letters = true;
            for (const char byte : middle) letters = letters && is_letter(byte);
            if (letters) return true;
        }
        from = host.find('.', from);
        if (from == Bytes::npos) return false;
        ++from;
    }
}

// No host name is longer (DNS allows 253 characters).
constexpr std::size_t kLongestHost = 255;

const Drive* drive_of_host(Bytes host) {
    // Folded on the stack: the finder asks this of every address of a long list.
    if (host.size() > kLongestHost) return nullptr;
    char folded[kLongestHost];
    for (std::size_t i = 0; i < host.size(); ++i) folded[i] = fold_letter_case(host[i]);
    const Bytes name(folded, host.size());
    for (const Drive& drive : kDrives) {
        if (host_matches(name, drive.host)) return &drive;
    }
    return nullptr;
}

// The parts of an address with a scheme: where its path begins, and where its query and its
// fragment do (the address's end when it has none).
struct AddressParts {
    std::size_t path;
    std::size_t query;
    std::size_t fragment;
};

AddressParts parts_of(Bytes address) {
    const std::size_t scheme_end = address.find("://");
    const std::size_t host = scheme_end == Bytes::npos ? 0 : scheme_end + 3;
    const std::size_t fragment = std::min(address.find('#', host), address.size());
    const std::size_t query = std::min(address.substr(0, fragment).find('?', host), fragment);
    const std::size_t path = std::min(address.substr(0, query).find('/', host), query);
    return {path, query, fragment};
}

// Whether the query (without its "?") names the key, in any letter case.
bool query_names(Bytes query, Bytes key) {
    for (std::size_t at = 0; at <= query.size();) {
        std::size_t end = query.find('&', at);
        if (end == Bytes::npos) end = query.size();
        const Bytes parameter = query.substr(at, end - at);
        if (parameter.size() > key.size() && parameter[key.size()] == '=' &&
            starts_with_at(parameter, 0, key, true)) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

// The host named in the part of an address before its path, without a user or a port.
Bytes host_name(Bytes host_part) {
    if (const std::size_t at = host_part.rfind('@'); at != Bytes::npos) {
        host_part = host_part.substr(at + 1);
    }
    return host_part.substr(0, host_part.find(':'));
}

}  // namespace

std::string_view host_of(std::string_view address) {
    const std::size_t scheme_end = address.find("://");
    if (scheme_end == Bytes::npos) return {};
    return host_name(address.substr(0, parts_of(address).path).substr(scheme_end + 3));
}

bool is_share_host(std::string_view host) {
    return drive_of_host(host) != nullptr;
}

AnsiText drive_name(const AnsiText& address) {
    const Bytes host = host_of(address.bytes());
    if (const Drive* drive = drive_of_host(host)) return drive->name;
    return AnsiText::from_bytes(host);
}

AnsiText address_with_code(const AnsiText& address, const AnsiText& code) {
    const Bytes bytes = address.bytes();
    const Drive* drive = drive_of_host(host_of(bytes));
    if (code.empty() || !drive || !drive->code.key) return address;
    const AddressParts parts = parts_of(bytes);
    const Bytes path = bytes.substr(parts.path, parts.query - parts.path);
    bool share_path = false;
    for (const char* prefix : drive->code.paths) {
        share_path = share_path || (prefix && starts_with_at(path, 0, prefix, false));
    }
    const Bytes query = parts.query == parts.fragment
                            ? Bytes()
                            : bytes.substr(parts.query + 1, parts.fragment - parts.query - 1);
    if (!share_path || query_names(query, drive->code.key)) return address;

    std::string added(bytes.substr(0, parts.fragment));
    if (parts.query == parts.fragment) {
        added += '?';
    } else if (!query.empty() && query.back() != '&') {
        added += '&';
    }
    added.append(drive->code.key).append("=").append(code.bytes());
    added += bytes.substr(parts.fragment);
    return AnsiText::from_bytes(std::move(added));
}

std::string share_identity(std::string_view address) {
    const AddressParts parts = parts_of(address);
    return folded_letter_case(host_of(address))
        .append(address.substr(parts.path, parts.query - parts.path));
}

std::uint64_t share_identity_hash(std::string_view from_host) {
    const AddressParts parts = parts_of(from_host);
    // FNV-1a over the host in small letters, a separator and the path.
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](char byte) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    };
    for (const char byte : host_name(from_host.substr(0, parts.path))) add(fold_letter_case(byte));
    add('\0');
    for (const char byte : from_host.substr(parts.path, parts.query - parts.path)) add(byte);
    return hash;
}

}  // namespace qp
