#include "extract/smart_share_finder.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "extract/share_drives.h"
#include "text/lead_byte.h"
#include "text/letter_case.h"

namespace qp {
namespace {

using Bytes = std::string_view;

// What a marker announces: a share's code, or an archive's password, which is never the code.
enum class Announces { share_code, archive_password };

struct Marker {
    Bytes text;
    Announces announces;
    bool english;      // a word of its own, in any letter case
    bool needs_colon;  // a word of other uses too, so a colon or "=" must follow it
};

// At one place the first marker that matches wins: longer ones come before those they hold,
// so "提取密码" is not read as "密码" and "解压密码" is read whole.
constexpr Marker kMarkers[] = {
    {"解压密码", Announces::archive_password, false, false},
    {"压缩包密码", Announces::archive_password, false, false},
    {"压缩密码", Announces::archive_password, false, false},
    {"解压码", Announces::archive_password, false, false},
    {"提取密码", Announces::share_code, false, false},
    {"访问密码", Announces::share_code, false, false},
    {"分享密码", Announces::share_code, false, false},
    {"提取码", Announces::share_code, false, false},
    {"访问码", Announces::share_code, false, false},
    {"验证码", Announces::share_code, false, false},
    {"密码", Announces::share_code, false, false},
    {"提取碼", Announces::share_code, false, false},
    {"訪問碼", Announces::share_code, false, false},
    {"密碼", Announces::share_code, false, false},
    {"unzip password", Announces::archive_password, true, false},
    {"archive password", Announces::archive_password, true, false},
    {"extraction code", Announces::share_code, true, false},
    {"extract code", Announces::share_code, true, false},
    {"verification code", Announces::share_code, true, false},
    {"access code", Announces::share_code, true, false},
    {"passcode", Announces::share_code, true, false},
    {"password", Announces::share_code, true, true},
    {"pwd", Announces::share_code, true, true},
    {"code", Announces::share_code, true, true},
};

// What may stand between a marker and its code. "：", "＝" and "=" count as colons.
constexpr Bytes kColons[] = {":", "=", "：", "＝"};
constexpr Bytes kSeparators[] = {" ",  "\t", "\r", "\n", "(", "[", "\"", "'",  "　", "（",
                                 "【", "［", "「", "『", "“", "‘", "是", "为", "都"};

// Keys of an address's query whose value is the share's code; "p" only on a share host.
struct QueryKey {
    const char* key;
    bool share_hosts_only;
};
constexpr QueryKey kQueryKeys[] = {{"pwd", false}, {"password", false}, {"p", true}};

// Signs that end the sentence, or open a note, rather than belong to the address.
constexpr Bytes kTrailing = ".,;:!?]}'([{";
// Share addresses hold no brackets nor bars: on a share host one begins a note glued to the
// address, or the next field of a list.
constexpr Bytes kShareAddressEnds = "([|";

// The most shares a message offers: a menu takes each by its digit.
constexpr std::size_t kSharesOffered = 9;

constexpr std::size_t kShortestCode = 3;
constexpr std::size_t kLongestCode = 12;
constexpr std::size_t kBareCodeLength = 4;
// What may stand between a share's address and a bare code after it, in lists of shares.
constexpr Bytes kBareCodeSeparators[] = {" ", "|", "‖", "｜"};
// A code given before its address: at most this much, and no letter or digit, between them.
constexpr std::size_t kCodeFirstGap = 32;

bool is_alnum(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9');
}
bool is_host_char(char byte) {
    return is_alnum(byte) || byte == '.' || byte == '-';
}

// The bytes that cannot belong to an address as people paste it.
bool ends_address(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value <= 0x20 || value == 0x7F || value >= 0x80 || byte == '"' || byte == '<' ||
           byte == '>';
}

int hex_value(char byte) {
    if (byte >= '0' && byte <= '9') return byte - '0';
    const char low = fold_letter_case(byte);
    if (low >= 'a' && low <= 'f') return low - 'a' + 10;
    return -1;
}

int escaped_byte(Bytes text, std::size_t at) {
    if (at + 3 > text.size() || text[at] != '%') return -1;
    const int high = hex_value(text[at + 1]);
    const int low = hex_value(text[at + 2]);
    return (high < 0 || low < 0) ? -1 : high * 16 + low;
}

// Where percent-encoded text glued to the address begins: on a share host any non-ASCII byte,
// since share addresses hold none; elsewhere only full-width punctuation in UTF-8 (EF BC, E3 80),
// which opens a note such as "（访问码".
std::size_t glued_encoded_text(Bytes link, bool share_host) {
    for (std::size_t at = link.find('%'); at != Bytes::npos; at = link.find('%', at + 1)) {
        const int first = escaped_byte(link, at);
        if (first < 0x80) continue;
        if (share_host) return at;
        const int second = escaped_byte(link, at + 3);
        if ((first == 0xEF && second == 0xBC) || (first == 0xE3 && second == 0x80)) return at;
    }
    return Bytes::npos;
}

// Drops the closing signs of the sentence; a ")" stays while the address opened one.
Bytes without_trailing_signs(Bytes link, std::size_t keep) {
    long open = 0;
    for (const char byte : link) open += (byte == '(') - (byte == ')');
    while (link.size() > keep) {
        const char last = link.back();
        if (last == ')' && open < 0) {
            ++open;
        } else if (kTrailing.find(last) == Bytes::npos) {
            break;
        }
        link.remove_suffix(1);
    }
    return link;
}

// The run of 3 to 12 letters and digits at the place, followed by no further part of a word
// or of a name (such as the "www" of "www.example.com"); empty otherwise.
std::string code_at(Bytes text, std::size_t at, Bytes stop_bytes = {}) {
    std::size_t end = at;
    while (end < text.size() && is_alnum(text[end]) && end - at <= kLongestCode) ++end;
    const std::size_t length = end - at;
    if (length < kShortestCode || length > kLongestCode) return {};
    if (end < text.size() && stop_bytes.find(text[end]) == Bytes::npos) {
        const bool name_goes_on = Bytes("._-@/:").find(text[end]) != Bytes::npos &&
                                  end + 1 < text.size() &&
                                  (is_alnum(text[end + 1]) || text[end + 1] == '/');
        if (name_goes_on) return {};
    }
    return std::string(text.substr(at, length));
}

// Words that say there is no code where one would stand.
bool is_no_code(Bytes code) {
    const std::string word = folded_letter_case(code);
    return word == "none" || word == "null";
}

// The code that the address carries in its query, or empty.
std::string query_code(Bytes link, bool share_host) {
    std::size_t at = link.find('?');
    while (at != Bytes::npos) {
        ++at;
        for (const QueryKey& key : kQueryKeys) {
            const Bytes name = key.key;
            if ((share_host || !key.share_hosts_only) && starts_with_at(link, at, name, true) &&
                at + name.size() < link.size() && link[at + name.size()] == '=') {
                if (std::string code = code_at(link, at + name.size() + 1, "&#"); !code.empty()) {
                    return code;
                }
            }
        }
        at = link.find('&', at);
    }
    return {};
}

// An address as the message writes it, by its places there.
struct Address {
    std::size_t begin = 0;    // where its scheme begins, or its host when it is written without
    std::size_t host = 0;     // where its host begins
    std::size_t end = 0;      // just past the last byte kept
    std::size_t raw_end = 0;  // the first byte that could not belong to it
    bool share_host = false;
    std::string code;
};

// The address from its host on, as it is opened.
Bytes from_host(Bytes text, const Address& address) {
    return text.substr(address.host, address.end - address.host);
}

// The address as it is opened: its scheme in small letters ("https://" where the message wrote
// none), then the rest as written.
std::string link_of(Bytes text, const Address& address) {
    std::string link =
        address.host == address.begin
            ? std::string("https://")
            : folded_letter_case(text.substr(address.begin, address.host - address.begin));
    link += from_host(text, address);
    return link;
}

// The host named in the part of an address before its path, without a user or a port.
Bytes host_name(Bytes host_part) {
    if (const std::size_t at = host_part.rfind('@'); at != Bytes::npos) {
        host_part = host_part.substr(at + 1);
    }
    return host_part.substr(0, host_part.find(':'));
}

struct MarkedCode {
    std::size_t marker = 0;  // where its marker begins
    std::size_t end = 0;     // just past the code
    std::string code;
};

// Per byte, the markers that begin with it, in either letter case, in their order: most
// places begin no marker, and one look at this table passes them over.
struct MarkersBeginning {
    std::uint8_t count = 0;
    std::uint8_t markers[4] = {};  // no byte begins more
};

constexpr std::array<MarkersBeginning, 256> markers_by_first_byte() {
    std::array<MarkersBeginning, 256> table{};
    for (std::size_t i = 0; i < std::size(kMarkers); ++i) {
        const auto first = static_cast<unsigned char>(kMarkers[i].text[0]);
        for (const int byte : {int(first), kMarkers[i].english ? first - 32 : -1}) {
            if (byte < 0) continue;
            MarkersBeginning& beginning = table[std::size_t(byte)];
            beginning.markers[beginning.count++] = static_cast<std::uint8_t>(i);
        }
    }
    return table;
}
constexpr std::array<MarkersBeginning, 256> kMarkersByFirstByte = markers_by_first_byte();

const MarkersBeginning& markers_beginning_with(char byte) {
    return kMarkersByFirstByte[static_cast<unsigned char>(byte)];
}

bool starts_a_marker(char byte) {
    return markers_beginning_with(byte).count != 0;
}

// The message's bytes as the scan reads them. Every look at a byte is counted, so that a test
// can hold the scan to a number of looks that grows with the message's length only.
class ScannedBytes {
  public:
    explicit ScannedBytes(Bytes bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    char operator[](std::size_t at) {
        ++looks_;
        return bytes_[at];
    }
    bool starts_with(std::size_t at, Bytes prefix, bool fold_case) {
        looks_ += prefix.size();
        return starts_with_at(bytes_, at, prefix, fold_case);
    }
    // From a place on, past the two-byte characters whose first byte fits: where they end.
    template <typename Fits>
    std::size_t past_pairs(std::size_t at, Fits fits) {
        const std::size_t from = at;
        while (at < bytes_.size() && fits(bytes_[at])) at += 2;
        looks_ += (at - from) / 2;
        return at;
    }
    // The bytes from a place on, count of them (the rest at most), read whole.
    Bytes read(std::size_t from, std::size_t count) {
        const Bytes piece = bytes_.substr(from, count);
        looks_ += piece.size();
        return piece;
    }
    std::size_t looks() const { return looks_; }

  private:
    Bytes bytes_;
    std::size_t looks_ = 0;
};

class Scanner {
  public:
    explicit Scanner(Bytes text) : text_(text) {}

    // Reads addresses, marked codes and archive passwords up to the end, or up to the first
    // address.
    void scan(bool first_address_only) {
        std::size_t host_run_end = 0;  // addresses without scheme begin where a host name does
        std::size_t at = 0;
        while (at < text_.size()) {
            const char byte = text_[at];
            // Chinese text, most of a long message, begins neither an address nor a marker.
            if (is_lead_byte(byte) && !starts_a_marker(byte)) {
                at = text_.past_pairs(
                    at, [](char first) { return is_lead_byte(first) && !starts_a_marker(first); });
                after_pair_ = true;
                continue;
            }
            if ((byte == 'h' || byte == 'H') && (text_.starts_with(at, "http://", true) ||
                                                 text_.starts_with(at, "https://", true))) {
                at = read_address(at, true);
                after_pair_ = false;
                if (first_address_only && !addresses_.empty()) return;
                continue;
            }
            if (is_host_char(byte) && at >= host_run_end) {
                host_run_end = at;
                while (host_run_end < text_.size() && is_host_char(text_[host_run_end])) {
                    ++host_run_end;
                }
                const bool name_then_path =
                    host_run_end < text_.size() && text_[host_run_end] == '/' &&
                    (!follows_ascii(at) || Bytes("/@:").find(text_[at - 1]) == Bytes::npos);
                if (name_then_path && is_share_host(text_.read(at, host_run_end - at))) {
                    at = read_address(at, false);
                    after_pair_ = false;
                    if (first_address_only && !addresses_.empty()) return;
                    continue;
                }
            }
            if (!first_address_only && starts_a_marker(byte)) {
                if (const std::size_t next = read_marker(at, byte); next != at) {
                    at = next;
                    continue;
                }
            }
            after_pair_ = is_lead_byte(byte) && at + 1 < text_.size();
            at += after_pair_ ? 2 : 1;
        }
    }

    std::vector<Address>& addresses() { return addresses_; }
    const std::vector<MarkedCode>& codes() const { return codes_; }
    const std::string& archive_password() const { return archive_password_; }
    std::size_t looks() const { return text_.looks(); }

  private:
    // Reads the address whose scheme (or host) begins at the place, and goes on after the
    // bytes that could belong to it, also when they make no address (a scheme alone).
    std::size_t read_address(std::size_t begin, bool scheme_written) {
        std::size_t host_begin = begin;
        if (scheme_written) {
            while (text_[host_begin] != ':') ++host_begin;
            host_begin += 3;
        }
        std::size_t host_end = host_begin;
        while (host_end < text_.size()) {
            const char byte = text_[host_end];
            if (ends_address(byte) || byte == '/' || byte == '?' || byte == '#') break;
            ++host_end;
        }
        const bool share_host =
            is_share_host(host_name(text_.read(host_begin, host_end - host_begin)));
        std::size_t raw_end = host_end;
        while (raw_end < text_.size()) {
            const char byte = text_[raw_end];
            if (ends_address(byte) || (share_host && kShareAddressEnds.find(byte) != Bytes::npos))
                break;
            ++raw_end;
        }
        Bytes rest = text_.read(host_begin, raw_end - host_begin);
        if (const std::size_t glued = glued_encoded_text(rest, share_host); glued != Bytes::npos) {
            rest = rest.substr(0, glued);
        }
        rest = without_trailing_signs(rest, 0);
        if (host_name(rest.substr(0, host_end - host_begin)).empty()) return raw_end;
        addresses_.push_back({begin, host_begin, host_begin + rest.size(), raw_end, share_host,
                              query_code(rest, share_host)});
        return raw_end;
    }

    // Reads a marker at the place and the code after it; where to go on, or the place itself.
    std::size_t read_marker(std::size_t at, char first) {
        const MarkersBeginning& candidates = markers_beginning_with(first);
        const char second = at + 1 < text_.size() ? text_[at + 1] : '\0';
        const bool word_start = !follows_ascii(at) || !is_alnum(text_[at - 1]);
        for (std::size_t k = 0; k < candidates.count; ++k) {
            const Marker& marker = kMarkers[candidates.markers[k]];
            const Bytes name = marker.text;
            if (!marker.english && name.size() > 1 && second != name[1]) continue;
            if (marker.english ? !word_start || !text_.starts_with(at, name, true)
                               : !text_.starts_with(at, name, false)) {
                continue;
            }
            const std::size_t after = at + name.size();
            if (marker.english && after < text_.size() && is_alnum(text_[after])) continue;
            after_pair_ = !marker.english;  // where the scan goes on, unless a code follows
            return read_code(at, after, marker);
        }
        return at;
    }

    // Reads the code that may follow a marker; where to go on.
    std::size_t read_code(std::size_t marker_at, std::size_t after, const Marker& marker) {
        bool colon = false;
        std::size_t code_begin = after;
        for (bool more = true; more && code_begin < text_.size();) {
            more = false;
            for (const Bytes sign : kColons) {
                if (text_.starts_with(code_begin, sign, false)) {
                    code_begin += sign.size();
                    colon = more = true;
                    break;
                }
            }
            for (const Bytes sign : kSeparators) {
                if (!more && text_.starts_with(code_begin, sign, false)) {
                    code_begin += sign.size();
                    more = true;
                }
            }
        }
        if (marker.needs_colon && !colon) return after;
        std::string code = code_at(text_.read(code_begin, kLongestCode + 3), 0);
        if (code.empty() || is_no_code(code)) return after;
        const std::size_t end = code_begin + code.size();
        if (marker.announces == Announces::archive_password) {
            if (archive_password_.empty()) archive_password_ = std::move(code);
        } else {
            codes_.push_back({marker_at, end, std::move(code)});
        }
        after_pair_ = false;
        return end;
    }

    // Whether the character before the place is one byte: the byte before a two-byte
    // character's end is its second byte, which may look like a letter.
    bool follows_ascii(std::size_t at) const { return at > 0 && !after_pair_; }

    ScannedBytes text_;
    bool after_pair_ = false;  // the scan's last step passed a two-byte character
    std::vector<Address> addresses_;
    std::vector<MarkedCode> codes_;
    std::string archive_password_;
};

// The width of a space, line break or punctuation sign at the place; 0 for anything else.
std::size_t sign_width(Bytes text, std::size_t at) {
    constexpr Bytes kOneByte = " \t\r\n()[]{}<>,.;:!?'\"-";
    constexpr Bytes kTwoBytes[] = {"　", "（", "）", "【", "】", "，",
                                   "。", "：", "；", "、", "「", "」"};
    if (kOneByte.find(text[at]) != Bytes::npos) return 1;
    for (const Bytes sign : kTwoBytes) {
        if (starts_with_at(text, at, sign, false)) return sign.size();
    }
    return 0;
}

// A code given first, for the address right after it: nothing but a few signs between them
// ("资料下载（提取码：abcd）：https://…"), on the same line when another address came before.
bool comes_just_before(Bytes text, const MarkedCode& code, const Address& address, bool same_line) {
    if (code.end > address.begin || address.begin - code.end > kCodeFirstGap) return false;
    for (std::size_t at = code.end; at < address.begin; ++at) {
        const char byte = text[at];
        if (is_alnum(byte) || (same_line && (byte == '\r' || byte == '\n'))) return false;
    }
    return true;
}

// Only spaces and signs between an address and a marker: the marker goes on from the address.
bool follows_directly(Bytes text, const Address& address, const MarkedCode& code) {
    for (std::size_t at = address.end; at < code.marker;) {
        const std::size_t width = sign_width(text, at);
        if (width == 0) return false;
        at += width;
    }
    return true;
}

// The bare four-character code right after a share host's address, one space or list sign
// away, as lists of shares give it ("<address> abcd", "<address>‖abcd"); empty otherwise.
std::string bare_code(Bytes text, const Address& address) {
    const std::size_t at = address.raw_end;
    if (!address.share_host || address.end != at) return {};
    for (const Bytes separator : kBareCodeSeparators) {
        if (!starts_with_at(text, at, separator, false)) continue;
        const std::size_t begin = at + separator.size();
        const std::size_t after = begin + kBareCodeLength;
        if (after > text.size()) return {};
        for (std::size_t k = begin; k < after; ++k) {
            if (!is_alnum(text[k])) return {};
        }
        const bool ends = after == text.size() || static_cast<unsigned char>(text[after]) <= 0x20 ||
                          is_lead_byte(text[after]) || text[after] == '|';
        return ends ? std::string(text.substr(begin, kBareCodeLength)) : std::string();
    }
    return {};
}

// Gives each address the first code that belongs to it: its own, one that follows it before
// the next address, or one given just before it, when the message gives the code first. When
// none has a code, each share host's address takes a bare code after it.
void pair_codes(Bytes text, std::vector<Address>& addresses, const std::vector<MarkedCode>& codes) {
    std::size_t next = 0;  // the first address after the code
    for (const MarkedCode& code : codes) {
        while (next < addresses.size() && addresses[next].begin < code.marker) ++next;
        Address* before = next > 0 ? &addresses[next - 1] : nullptr;
        Address* after = next < addresses.size() ? &addresses[next] : nullptr;
        Address* owner = before;
        if (after && comes_just_before(text, code, *after, before != nullptr) &&
            !(before && follows_directly(text, *before, code))) {
            owner = after;
        }
        if (owner && owner->code.empty()) owner->code = code.code;
    }
    for (const Address& address : addresses) {
        if (!address.code.empty()) return;
    }
    for (Address& address : addresses) address.code = bare_code(text, address);
}

}  // namespace

bool is_share_code(std::string_view text) {
    return !text.empty() && code_at(text, 0).size() == text.size();
}

std::optional<SharesInMessage> read_shares(const AnsiText& message, std::size_t* examined) {
    const Bytes text = message.bytes();
    Scanner scanner(text);
    scanner.scan(false);
    if (examined) *examined = scanner.looks();
    std::vector<Address>& addresses = scanner.addresses();
    if (addresses.empty()) return std::nullopt;
    pair_codes(text, addresses, scanner.codes());

    // The shares offered, each once, where it first stands, with the first code given for it;
    // a long list's later shares are only looked up among them.
    struct Offered {
        const Address* address;
        std::uint64_t identity;
        std::string code;
    };
    std::vector<Offered> offered;
    for (const Address& address : addresses) {
        if (!address.share_host && address.code.empty()) continue;
        const std::uint64_t identity = share_identity_hash(from_host(text, address));
        Offered* same = nullptr;
        for (Offered& share : offered) {
            if (share.identity == identity && share_identity(link_of(text, *share.address)) ==
                                                  share_identity(link_of(text, address))) {
                same = &share;
                break;
            }
        }
        if (same) {
            if (same->code.empty()) same->code = address.code;
        } else if (offered.size() < kSharesOffered) {
            offered.push_back({&address, identity, address.code});
        }
    }

    SharesInMessage found;
    found.archive_password = AnsiText::from_bytes(scanner.archive_password());
    if (offered.empty()) {
        found.shares.push_back({AnsiText::from_bytes(link_of(text, addresses.front())), {}});
        return found;
    }
    for (const Offered& share : offered) {
        found.shares.push_back({AnsiText::from_bytes(link_of(text, *share.address)),
                                AnsiText::from_bytes(share.code)});
    }
    // The first share that has a code, on a known host or else anywhere; else the first, which
    // is on a known host, as every share without a code is.
    const auto first_with_code = [&](bool on_share_host) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const bool fits = !on_share_host || offered[i].address->share_host;
            if (!offered[i].code.empty() && fits) return i;
        }
        return std::nullopt;
    };
    found.likely = first_with_code(true).value_or(first_with_code(false).value_or(0));
    return found;
}

std::optional<FoundShare> find_share(const AnsiText& message) {
    std::optional<SharesInMessage> found = read_shares(message);
    if (!found) return std::nullopt;
    return found->shares[found->likely];
}

std::optional<AnsiText> find_first_address(const AnsiText& text) {
    Scanner scanner(text.bytes());
    scanner.scan(true);
    if (scanner.addresses().empty()) return std::nullopt;
    return AnsiText::from_bytes(link_of(text.bytes(), scanner.addresses().front()));
}

}  // namespace qp
