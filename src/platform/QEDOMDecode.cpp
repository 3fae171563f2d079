#include "platform/QEDOMDecode.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <iconv.h>

namespace {

// What the first bytes of a document show of its encoding, as the XML parser tells it
// (a byte order mark, or "<?" in a wider encoding): the encoding to decode, or one the
// quick look cannot read.
struct Start {
    std::string_view bytes;
    const char* encoding;
    bool readable;
};

// EBCDIC names its code page only in its declaration, in EBCDIC; UCS-4 in an unusual
// byte order has no decoder of the system's.
constexpr std::array<Start, 12> kStarts = {{
    {{"\xEF\xBB\xBF", 3}, "UTF-8", true},
    {{"\x00\x00\xFE\xFF", 4}, "UCS-4BE", true},
    {{"\xFF\xFE\x00\x00", 4}, "UCS-4LE", true},
    {{"\x00\x00\x00\x3C", 4}, "UCS-4BE", true},
    {{"\x3C\x00\x00\x00", 4}, "UCS-4LE", true},
    {{"\x00\x00\x3C\x00", 4}, "UCS-4 (2143)", false},
    {{"\x00\x3C\x00\x00", 4}, "UCS-4 (3412)", false},
    {{"\x4C\x6F\xA7\x94", 4}, "EBCDIC", false},
    {{"\xFE\xFF", 2}, "UTF-16BE", true},
    {{"\xFF\xFE", 2}, "UTF-16LE", true},
    {{"\x00\x3C\x00\x3F", 4}, "UTF-16BE", true},
    {{"\x3C\x00\x3F\x00", 4}, "UTF-16LE", true},
}};

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

// The encoding the XML declaration at the start names; "" without one.
std::string DeclaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml")) {
        return {};
    }
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) {
        return {};
    }
    std::size_t at = declaration.find_first_not_of(" \t\r\n", key + 8);
    if (at == std::string_view::npos || declaration[at] != '=') {
        return {};
    }
    at = declaration.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string_view::npos || (declaration[at] != '"' && declaration[at] != '\'')) {
        return {};
    }
    const std::size_t end = declaration.find(declaration[at], at + 1);
    return end == std::string_view::npos ? std::string()
                                         : std::string(declaration.substr(at + 1, end - at - 1));
}

// The bytes decoded from the encoding into UTF-8, up to the first the encoding cannot
// read; false when the system has no decoder of that name.
bool Decode(std::string_view bytes, const std::string& encoding, std::string& text) {
    iconv_t decoder = iconv_open("UTF-8", encoding.c_str());
    if (decoder == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    constexpr std::size_t kSlack = 64;
    text.assign(bytes.size() + kSlack, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t written = 0;
    while (inLeft > 0) {
        char* out = text.data() + written;
        std::size_t outLeft = text.size() - written;
        const std::size_t done = iconv(decoder, &in, &inLeft, &out, &outLeft);
        const int failure = errno;
        written = text.size() - outLeft;
        if (done != static_cast<std::size_t>(-1)) {
            break;
        }
        if (failure == E2BIG) {
            text.resize(text.size() * 2);
        } else if (failure != EINTR) {
            break; // bytes the encoding cannot read, or cut short: the parser says which
        }
    }
    iconv_close(decoder);
    text.resize(written);
    return true;
}

} // namespace

QEDOMReadText QEDOM_ReadText(std::string_view bytes) {
    QEDOMReadText read;
    std::string encoding;
    std::size_t skipped = 0;
    for (const Start& start : kStarts) {
        if (bytes.starts_with(start.bytes)) {
            if (!start.readable) {
                read.unreadable = start.encoding;
                return read;
            }
            encoding = start.encoding;
            break;
        }
    }
    // Behind the byte order mark of UTF-8 the declaration may name another encoding still.
    if (encoding == "UTF-8") {
        skipped = kStarts.front().bytes.size();
        encoding.clear();
    }
    if (encoding.empty()) {
        encoding = Upper(DeclaredEncoding(bytes.substr(skipped)));
        // A document of ASCII's bytes that calls itself UTF-16 is read as UTF-8.
        if (encoding == "UTF-16") {
            encoding.clear();
        }
    }
    if (encoding.empty() || encoding == "UTF-8" || encoding == "UTF8") {
        return read;
    }
    // An encoding the system cannot decode is the parser's to refuse.
    read.isDecoded = Decode(bytes.substr(skipped), encoding, read.decoded);
    return read;
}
