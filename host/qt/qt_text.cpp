#include "host/qt/qt_text.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/host_hooks.h"
#include "host/core/text_crossing.h"

namespace qp {
namespace {

constexpr const char* kTextCodePage = "CP936";
// One unit a character of the basic plane, low byte first, as the table is asked with.
constexpr const char* kUtf16 = "UTF-16LE";

constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLeads = 0xFE - kFirstLead + 1;
constexpr unsigned kFirstTrail = 0x40;
constexpr unsigned kTrails = 0xFE - kFirstTrail + 1;

// What glibc's iconv makes of one whole character; empty when it has none for it.
std::string convert_one(iconv_t descriptor, std::string_view character) {
    char out[16];
    char* in = const_cast<char*>(character.data());
    std::size_t in_left = character.size();
    char* next = out;
    std::size_t out_left = sizeof out;
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    if (iconv(descriptor, &in, &in_left, &next, &out_left) == static_cast<std::size_t>(-1) ||
        in_left != 0) {
        return {};
    }
    return std::string(out, static_cast<std::size_t>(next - out));
}

// The one UTF-16 unit that iconv gave for a character of the basic plane; 0 for anything else.
char16_t utf16_unit(std::string_view utf16) {
    if (utf16.size() != 2) return 0;
    return static_cast<char16_t>(static_cast<unsigned char>(utf16[0]) |
                                 static_cast<unsigned char>(utf16[1]) << 8);
}

// glibc's table of code page 936, asked once character by character and kept, with the rule's
// replacements made in it. A text then crosses by one look-up per character: iconv's streaming
// conversion of the same text takes many times as long, for megabytes several tenths of a second.
class CodePage936 {
  public:
    CodePage936() {
        const iconv_t to_unicode = iconv_open(kUtf16, kTextCodePage);
        const iconv_t from_unicode = iconv_open(kTextCodePage, kUtf16);
        ok_ = to_unicode != reinterpret_cast<iconv_t>(-1) &&
              from_unicode != reinterpret_cast<iconv_t>(-1);
        if (ok_) {
            // A character that the table lacks, or gives a private-use character, is U+FFFD.
            const auto character_of = [&](std::string_view bytes) {
                const char16_t unit = utf16_unit(convert_one(to_unicode, bytes));
                return unit == 0 || is_private_use(unit) ? kReplacementCharacter : unit;
            };
            for (unsigned byte = 0; byte < single_.size(); ++byte) {
                const char c = static_cast<char>(byte);
                single_[byte] = character_of(std::string_view(&c, 1));
            }
            pair_.resize(kLeads * kTrails);
            for (unsigned lead = 0; lead < kLeads; ++lead) {
                for (unsigned trail = 0; trail < kTrails; ++trail) {
                    const char bytes[] = {static_cast<char>(kFirstLead + lead),
                                          static_cast<char>(kFirstTrail + trail)};
                    pair_[lead * kTrails + trail] = character_of(std::string_view(bytes, 2));
                }
            }
            // A character that code page 936 cannot hold is "?".
            code_page_.assign(0x10000, '?');
            code_page_[0] = kApart;
            for (unsigned unit = 1; unit < code_page_.size(); ++unit) {
                if (is_surrogate(static_cast<char16_t>(unit))) {
                    code_page_[unit] = kApart;
                    continue;
                }
                const char units[] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
                const std::string bytes = convert_one(from_unicode, std::string_view(units, 2));
                if (unit == 0xA0 || is_private_use(static_cast<char16_t>(unit))) {
                    code_page_[unit] = kApart;
                } else if (bytes.size() == 1) {
                    code_page_[unit] = static_cast<unsigned char>(bytes[0]);
                } else if (bytes.size() == 2) {
                    code_page_[unit] =
                        static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 |
                                                   static_cast<unsigned char>(bytes[1]));
                }
            }
        }
        if (to_unicode != reinterpret_cast<iconv_t>(-1)) iconv_close(to_unicode);
        if (from_unicode != reinterpret_cast<iconv_t>(-1)) iconv_close(from_unicode);
    }

    bool ok() const { return ok_; }

    // A whole character: one byte up to 0x80, or a lead byte with its trail byte.
    char16_t character(unsigned char byte) const { return single_[byte]; }
    char16_t character(unsigned char lead, unsigned char trail) const {
        return pair_[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)];
    }
    // The bytes of a unit: one byte below 0x100, else the lead byte above the trail byte; or
    // kApart for a unit that the rule treats apart from the table (zero, no-break space,
    // surrogates, private use).
    static constexpr std::uint16_t kApart = 0xFFFF;
    std::uint16_t bytes(char16_t unit) const { return code_page_[unit]; }

  private:
    bool ok_ = false;
    std::array<char16_t, 0x81> single_{};
    std::vector<char16_t> pair_;
    std::vector<std::uint16_t> code_page_;
};

const CodePage936& code_page_936() {
    static const CodePage936 table;
    return table;
}

// The units' bytes by the table, or nothing where a unit is one that the rule treats apart.
std::optional<std::string> table_bytes(std::u16string_view units, const CodePage936& table) {
    // Never more than two bytes a unit.
    std::string bytes(units.size() * 2, '\0');
    char* next = bytes.data();
    for (const char16_t unit : units) {
        const std::uint16_t code = table.bytes(unit);
        if (code == CodePage936::kApart) return std::nullopt;
        // Both bytes written, the second kept only for a character of two.
        const bool pair = code > 0xFF;
        next[0] = static_cast<char>(pair ? code >> 8 : code);
        next[1] = static_cast<char>(code & 0xFF);
        next += pair ? 2 : 1;
    }
    bytes.resize(static_cast<std::size_t>(next - bytes.data()));
    return bytes;
}

}  // namespace

QString to_qt_text(const AnsiText& text) {
    if (text.empty()) return {};
    const timing::Measure measure("to_qt_text");
    const CodePage936& table = code_page_936();
    if (!table.ok()) return {};
    const std::string_view bytes = text.bytes();
    // Never more characters than bytes.
    QString characters(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(characters.data());
    char16_t* next = out;
    const auto* const raw = reinterpret_cast<const unsigned char*>(bytes.data());
    for_each_character(
        bytes, [&](std::size_t p) { *next++ = table.character(raw[p]); },
        [&](std::size_t p) { *next++ = table.character(raw[p], raw[p + 1]); },
        [&](std::size_t) { *next++ = kReplacementCharacter; });
    characters.truncate(static_cast<qsizetype>(next - out));
    return characters;
}

AnsiText from_qt_text(QStringView text) {
    if (text.isEmpty()) return {};
    const timing::Measure measure("from_qt_text");
    const CodePage936& table = code_page_936();
    if (!table.ok()) return {};
    std::u16string_view units(text.utf16(), static_cast<std::size_t>(text.size()));
    std::optional<std::string> bytes = table_bytes(units, table);
    if (!bytes) {
        // A unit that the rule treats apart: the text ends at its first zero, and the others
        // are prepared for the table.
        units = units.substr(0, units.find(u'\0'));
        const std::u16string prepared =
            needs_preparation(units) ? prepared_for_code_page(units) : std::u16string(units);
        bytes = table_bytes(prepared, table);
    }
    return AnsiText::from_bytes(std::move(*bytes));
}

}  // namespace qp
