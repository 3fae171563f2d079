#include "report/C1ZeilenFormat.h"

#include "platform/C1Exception.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

struct Conversion {
    std::size_t begin = 0;
    std::size_t end = 0; // one past the conversion letter
    int width = 0;
    std::optional<int> precision;
    char letter = '%'; // 'd', 'f', 's'; '%' for "%%"
};

// Reads digits at pos; nothing when there are none.
std::optional<int> ReadNumber(std::string_view s, std::size_t& pos) {
    const std::size_t start = pos;
    int value = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && value < 1000) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    if (pos == start) {
        return std::nullopt;
    }
    return value;
}

// The conversion that starts at pos ("%" there), if it is one the formatter honours.
std::optional<Conversion> ReadConversion(std::string_view s, std::size_t pos) {
    Conversion c;
    c.begin = pos;
    std::size_t p = pos + 1;
    if (p < s.size() && s[p] == '%') {
        c.end = p + 1;
        return c;
    }
    c.width = ReadNumber(s, p).value_or(0);
    if (p < s.size() && s[p] == '.') {
        ++p;
        c.precision = ReadNumber(s, p).value_or(0);
    }
    if (p >= s.size()) {
        return std::nullopt;
    }
    c.letter = s[p];
    c.end = p + 1;
    const bool plainText = c.letter == 's' && c.width == 0 && !c.precision;
    const bool number = (c.letter == 'd' && !c.precision) || c.letter == 'f';
    if (plainText || number) {
        return c;
    }
    return std::nullopt;
}

std::string Pad(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

// Powers of ten a double holds exactly: v times one of them is rounded once.
constexpr std::array<double, 10> kZehner = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// Below this the scaled value's whole part and fraction are exact doubles.
constexpr double kGanzGenau = 0x1p52;

// The digits of v to `precision` places, as the exact value of v rounds to them, where
// v·10^precision rounded once to a double shows how it rounds: the product is off the
// exact value by half a place of its last digit at most, so a fraction farther than a
// place from one half rounds the same way as the exact value's. Nothing where it is that
// close (every exact half among them), or the value is too large: the full conversion
// decides those.
std::optional<std::string> FixedKurz(double v, int precision) {
    if (precision < 0 || precision >= static_cast<int>(kZehner.size())) {
        return std::nullopt;
    }
    const double scaled = std::fabs(v) * kZehner[static_cast<std::size_t>(precision)];
    if (!(scaled < kGanzGenau)) {
        return std::nullopt;
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    const double place = std::nextafter(scaled, kGanzGenau) - scaled;
    if (std::fabs(fraction - 0.5) <= place) {
        return std::nullopt;
    }
    std::uint64_t digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    std::array<char, 32> buffer;
    char* end = buffer.data() + buffer.size();
    char* p = end;
    for (int i = 0; i < precision; ++i) {
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    if (precision > 0) {
        *--p = '.';
    }
    do {
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (std::signbit(v)) {
        *--p = '-';
    }
    return std::string(p, end);
}

std::string Fixed(double v, int precision) {
    if (std::optional<std::string> kurz = FixedKurz(v, precision)) {
        return std::move(*kurz);
    }
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                      std::chars_format::fixed, precision);
    if (result.ec != std::errc()) {
        // Only a value beyond every wall lands here; the exponent form keeps it short.
        const auto sci = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
        return std::string(buffer.data(), sci.ptr);
    }
    return std::string(buffer.data(), result.ptr);
}

// A small negative value that rounds to zero keeps its sign in the digits ("-0.00");
// a zero is printed without one.
std::string OhneNegativeNull(std::string text) {
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

[[noreturn]] void WrongKind(const Conversion& c) {
    throw C1Exception("Wert passt nicht zur Umwandlung %" + std::string(1, c.letter),
                      "FormatZeile");
}

std::string Render(const Conversion& c, const C1Wert& wert) {
    constexpr int kDefaultPrecision = 6;
    if (c.letter == 's') {
        const auto* text = std::get_if<std::string>(&wert.value);
        if (text == nullptr) {
            WrongKind(c);
        }
        return *text;
    }
    if (c.letter == 'd') {
        const auto* whole = std::get_if<int>(&wert.value);
        if (whole == nullptr) {
            WrongKind(c);
        }
        return Pad(std::to_string(*whole), c.width);
    }
    double v = 0.0;
    if (const auto* real = std::get_if<double>(&wert.value)) {
        v = *real;
    } else if (const auto* whole = std::get_if<int>(&wert.value)) {
        v = *whole;
    } else {
        WrongKind(c);
    }
    // A real that is no number has no digits to show: its field stays empty, as that of
    // a missing value does, so that no report prints "inf" or "nan".
    if (!std::isfinite(v)) {
        return {};
    }
    const int stellen = std::max(c.precision.value_or(kDefaultPrecision), wert.mindestStellen);
    return Pad(OhneNegativeNull(Fixed(v, stellen)), c.width);
}

} // namespace

std::string FormatZeile(std::string_view format, std::span<const C1Wert> values) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t next = 0;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t percent = format.find('%', pos);
        if (percent == std::string_view::npos) {
            out += format.substr(pos);
            break;
        }
        out += format.substr(pos, percent - pos);
        const std::optional<Conversion> c = ReadConversion(format, percent);
        if (!c) {
            out += '%';
            pos = percent + 1;
            continue;
        }
        if (c->letter == '%') {
            out += '%';
        } else if (next < values.size()) {
            out += Render(*c, values[next++]);
        }
        pos = c->end;
    }
    return out;
}

int CountConversions(std::string_view format) {
    int count = 0;
    std::size_t pos = 0;
    while ((pos = format.find('%', pos)) != std::string_view::npos) {
        const std::optional<Conversion> c = ReadConversion(format, pos);
        if (c && c->letter != '%') {
            ++count;
        }
        pos = c ? c->end : pos + 1;
    }
    return count;
}

std::string_view CutTemplate(std::string_view format, std::size_t limit) {
    if (format.size() <= limit) {
        return format;
    }
    std::size_t cut = limit;
    std::size_t pos = 0;
    while ((pos = format.find('%', pos)) != std::string_view::npos && pos < cut) {
        const std::optional<Conversion> c = ReadConversion(format, pos);
        const std::size_t end = c ? c->end : pos + 1;
        if (end > cut) {
            cut = end;
        }
        pos = end;
    }
    while (cut < format.size() && (static_cast<unsigned char>(format[cut]) & 0xC0) == 0x80) {
        ++cut;
    }
    return format.substr(0, cut);
}
