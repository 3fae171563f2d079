#include "earthpressure/Lastmeldung.h"

#include "model/C1ZirfInput.h"

#include <array>
#include <cstdio>

namespace lastmeldung {

namespace {

struct Art {
    int art;
    const char* wort;
};
constexpr std::array<Art, 4> kArten = {{{C1ZirfInput::kArtKopflast, "Kopflast"},
                                        {C1ZirfInput::kArtFlaechenlast, "Flächenlast"},
                                        {C1ZirfInput::kArtBlocklast, "Blocklast"},
                                        {C1ZirfInput::kArtLinienlast, "Linienlast"}}};

std::string Format(const char* format, double v) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, v);
    return text.data();
}

const std::string& Bezeichnung(const C1ZirfInput& in, int art, std::size_t k) {
    switch (art) {
    case C1ZirfInput::kArtKopflast:
        return in.kopflast.at(k).bez;
    case C1ZirfInput::kArtFlaechenlast:
        return in.flaechenlast.at(k).bez;
    case C1ZirfInput::kArtBlocklast:
        return in.blocklast.at(k).bez;
    default:
        return in.linienlast.at(k).bez;
    }
}

} // namespace

std::string Name(const C1ZirfInput& in, int art, int nummer) {
    const char* wort = "Last";
    for (const Art& a : kArten) {
        if (a.art == art) {
            wort = a.wort;
        }
    }
    return std::string(wort) + " " + std::to_string(nummer) + " \"" +
           Bezeichnung(in, art, static_cast<std::size_t>(nummer - 1)) + "\" (last gruppe art " +
           std::to_string(art) + ")";
}

std::string Wert(double v) {
    return Format("%g", v);
}

std::string Gerundet(double v) {
    // A value that rounds to zero is written without its sign.
    const std::string text = Format("%.2f", v);
    return text == "-0.00" ? "0.00" : text;
}

} // namespace lastmeldung
