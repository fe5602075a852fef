/*
 * Stores the recent shares as tab-separated texts and reads them back. recent_shares_to_keep
 * writes the time, address, code and archive password. read_recent_shares parses each text, drops
 * one with a malformed field or a share already taken, and stops at ten. remember_share reads the
 * kept list back, puts the new share on top with with_share_on_top, which drops an older entry
 * with the same host and path, and stores the result.
 */
#include "extract/recent_shares.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "extract/share_drives.h"
#include "extract/smart_share_finder.h"
#include "platform/web_address.h"

namespace qp {
namespace {

using Bytes = std::string_view;

// The fields of a kept share, in this order, each set off by a tab: none holds one.
constexpr char kFieldSeparator = '\t';
constexpr std::size_t kFields = 4;
// A sound text is far shorter: the longest address the guard lets through and three short
// fields.
constexpr std::size_t kLongestKeptText = 4 * kLongestWebAddress;

// A code or password as the finder reads one, or none at all.
bool is_code_or_none(Bytes field) {
    return field.empty() || is_share_code(field);
}

// A web address that the guard hands on unchanged, of printable ASCII.
bool is_sound_address(Bytes field) {
    for (const char byte : field) {
        const auto value = static_cast<unsigned char>(byte);
        // A space, control byte, DEL, non-ASCII byte or double quote rejects the field before
        // web_address_to_open is asked, and an address it accepts must still name a host.
        if (value <= 0x20 || value >= 0x7F || byte == '"') return false;
    }
    const std::optional<AnsiText> vetted = web_address_to_open(AnsiText::from_bytes(field));
    return vetted && !host_of(field).empty();
}

std::optional<std::int64_t> time_of(Bytes field) {
    // At most 18 digits keeps the value below 10^18, so the running product cannot overflow
    // int64_t; an empty field, a sign or any non-digit gives no time.
    if (field.empty() || field.size() > 18) return std::nullopt;
    std::int64_t time = 0;
    for (const char byte : field) {
        if (byte < '0' || byte > '9') return std::nullopt;
        time = time * 10 + (byte - '0');
    }
    return time;
}

std::optional<RecentShare> read_one(Bytes text) {
    if (text.size() > kLongestKeptText) return std::nullopt;
    Bytes fields[kFields];
    for (std::size_t i = 0; i < kFields; ++i) {
        const std::size_t end = text.find(kFieldSeparator);
        // The first three fields must each end at a tab and the fourth must run to the end:
        // "1\ta\tb" fails at its third field, and a fourth tab fails at the last.
        if ((end == Bytes::npos) != (i + 1 == kFields)) return std::nullopt;
        fields[i] = text.substr(0, end);
        // For the last field end is npos, where end + 1 would wrap to 0, so the whole rest is
        // taken off instead.
        text.remove_prefix(end == Bytes::npos ? text.size() : end + 1);
    }
    const std::optional<std::int64_t> time = time_of(fields[0]);
    if (!time || !is_sound_address(fields[1]) || !is_code_or_none(fields[2]) ||
        !is_code_or_none(fields[3])) {
        return std::nullopt;
    }
    return RecentShare{AnsiText::from_bytes(fields[1]), AnsiText::from_bytes(fields[2]),
                       AnsiText::from_bytes(fields[3]), *time};
}

}  // namespace

std::vector<RecentShare> read_recent_shares(const std::vector<AnsiText>& kept) {
    std::vector<RecentShare> shares;
    std::unordered_set<std::string> taken;
    for (const AnsiText& text : kept) {
        if (shares.size() == kRecentSharesKept) break;
        std::optional<RecentShare> share = read_one(text.bytes());
        // Kept texts come newest first, so a later text of a share already taken is skipped even
        // when its code or time differ.
        if (share && taken.insert(share_identity(share->address.bytes())).second) {
            shares.push_back(std::move(*share));
        }
    }
    return shares;
}

std::vector<AnsiText> recent_shares_to_keep(const std::vector<RecentShare>& shares) {
    std::vector<AnsiText> texts;
    for (const RecentShare& share : shares) {
        std::string text = std::to_string(share.time);
        for (const AnsiText* field : {&share.address, &share.code, &share.archive_password}) {
            text.append(1, kFieldSeparator).append(field->bytes());
        }
        texts.push_back(AnsiText::from_bytes(std::move(text)));
    }
    return texts;
}

std::vector<RecentShare> with_share_on_top(const std::vector<RecentShare>& shares,
                                           const RecentShare& share) {
    const std::string identity = share_identity(share.address.bytes());
    std::vector<RecentShare> list{share};
    for (const RecentShare& kept : shares) {
        if (list.size() == kRecentSharesKept) break;
        if (share_identity(kept.address.bytes()) != identity) list.push_back(kept);
    }
    return list;
}

std::vector<RecentShare> recent_shares(HostOperations& host) {
    return read_recent_shares(host.load_recent_shares());
}

void remember_share(HostOperations& host, const RecentShare& share) {
    // Nothing new is kept while the smart reading is off.
    if (!host.smart_reading()) return;
    // The kept list goes through read_recent_shares first, so damaged texts are left out of what
    // is stored again.
    host.store_recent_shares(recent_shares_to_keep(with_share_on_top(recent_shares(host), share)));
}

}  // namespace qp
