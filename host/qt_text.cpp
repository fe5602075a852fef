#include "host/qt_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "host/qt_timing.h"
#include "host/text_crossing.h"

namespace qp {
namespace {

constexpr const char* kTextCodePage = "CP936";
constexpr const char* kUtf8 = "UTF-8";

// One conversion descriptor for the length of one conversion.
class Converter {
  public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(descriptor_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of input; each time iconv stops at input that it cannot convert, skip(input)
    // tells how many bytes to pass over and substitute what goes in their place.
    template <typename Skip>
    std::string convert(std::string_view input, const std::string& substitute, Skip skip) {
        std::string output;
        output.reserve(input.size() * 3 / 2 + 16);
        char buffer[1 << 16];
        char* in = const_cast<char*>(input.data());
        std::size_t in_left = input.size();
        while (in_left > 0) {
            char* out = buffer;
            std::size_t out_left = sizeof buffer;
            const std::size_t result = iconv(descriptor_, &in, &in_left, &out, &out_left);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            // EILSEQ: input that the target cannot hold, or that is no valid source text;
            // EINVAL: a sequence cut off at the end of the input.
            const std::size_t skipped = std::min(in_left, skip(std::string_view(in, in_left)));
            in += skipped;
            in_left -= skipped;
            output += substitute;
            iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

  private:
    iconv_t descriptor_;
};

// The length of the UTF-8 sequence that begins the text (Qt writes only well-formed ones).
std::size_t utf8_sequence_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size());
}

}  // namespace

QString to_qt_text(const AnsiText& text) {
    if (text.empty()) return {};
    const timing::Measure measure("to_qt_text");
    Converter converter(kUtf8, kTextCodePage);
    if (!converter.ok()) return {};
    constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    std::string utf8;
    split_at_broken_bytes(
        text.bytes(),
        [&](std::string_view whole) {
            // Only whole characters come here: one that the table lacks is a pair.
            std::string part = converter.convert(whole, kReplacement, [](std::string_view rest) {
                return std::size_t{static_cast<unsigned char>(rest.front()) > 0x80 ? 2u : 1u};
            });
            if (utf8.empty()) {
                utf8 = std::move(part);
            } else {
                utf8 += part;
            }
        },
        [&] { utf8 += kReplacement; });
    QString characters = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // QChar is one UTF-16 unit, as Qt itself reads it.
    replace_private_use(reinterpret_cast<char16_t*>(characters.data()),
                        static_cast<std::size_t>(characters.size()));
    return characters;
}

AnsiText from_qt_text(QStringView text) {
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    if (zero >= 0) text = text.left(zero);
    if (text.isEmpty()) return {};
    const timing::Measure measure("from_qt_text");
    const std::u16string_view units(text.utf16(), static_cast<std::size_t>(text.size()));
    std::u16string prepared;
    if (needs_preparation(units)) {
        prepared = prepared_for_code_page(units);
        text = QStringView(prepared.data(), static_cast<qsizetype>(prepared.size()));
    }
    Converter converter(kTextCodePage, kUtf8);
    if (!converter.ok()) return {};
    const QByteArray utf8 = text.toUtf8();
    return AnsiText::from_bytes(
        converter.convert(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                          "?", utf8_sequence_length));
}

}  // namespace qp
