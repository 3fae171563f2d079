/*
 * Translates and reads report template lines. UebersetzeVorlagenzeile splits a line at its bars
 * into cells up to any "#Z", passes each trimmed cell through UebersetzeZelle, joins them with " |
 * ", adds 17 blanks and keeps the "#Z" tail unchanged. LeseVorlagenzeile takes such a translated
 * text and maps its symbol letters. It then reads the type and style as three-character fields
 * after "#V", the column widths after those, and the cell text through ConvertFields. The trimming
 * and integer helpers serve both steps.
 */
#include "report/Vorlagenzeile.h"

#include "platform/Localisation.h"
#include "report/SymbolZeichen.h"
#include "report/TemplateFields.h"

namespace {

constexpr std::size_t kTailBlanks = 17;
// With 9 blanks after the trimmed text, a "#V" at the very end still leaves positions v+2 to v+10
// inside the line, so both fields and the width part read blanks.
constexpr std::size_t kLineBlanks = 9;

std::string Trim(std::string_view s) {
    return std::string(TrimBlanks(s));
}

} // namespace

std::string RTrim(std::string s) {
    // The lines end in many blanks: each is looked at once, not searched for in a set.
    std::size_t end = s.size();
    while (end > 0 &&
           (s[end - 1] == ' ' || s[end - 1] == '\t' || s[end - 1] == '\r' || s[end - 1] == '\n')) {
        --end;
    }
    s.erase(end);
    return s;
}

std::string_view TrimBlanks(std::string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && s[begin] == ' ') {
        ++begin;
    }
    while (end > begin && s[end - 1] == ' ') {
        --end;
    }
    return s.substr(begin, end - begin);
}

// A start past the end or an all-blank field gives 0, and the digits stop at the first non-digit:
// " -12x" gives -12 and a lone "+" gives 0.
int ReadInt(const std::string& s, std::size_t pos, std::size_t length) {
    if (pos >= s.size()) {
        return 0;
    }
    const std::string part = s.substr(pos, length);
    std::size_t i = part.find_first_not_of(' ');
    if (i == std::string::npos) {
        return 0;
    }
    bool negative = false;
    if (part[i] == '-' || part[i] == '+') {
        negative = part[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
        value = value * 10 + (part[i] - '0');
    }
    return negative ? -value : value;
}

std::string UebersetzeZelle(bool qelUser, const std::string& section, const std::string& file,
                            const std::string& type, const std::string& text) {
    // With qelUser even an empty text comes back as it is, without calling the localisation
    // library.
    if (qelUser) {
        return text;
    }
    if (text.empty()) {
        return {};
    }
    const char* translated =
        LOC_Translate(section.c_str(), file.c_str(), type.c_str(), text.c_str());
    // A missing translation gives an empty cell, which the caller writes as four blanks.
    return translated != nullptr ? std::string(translated) : std::string();
}

std::string UebersetzeVorlagenzeile(bool qelUser, const std::string& section,
                                    const std::string& file, const std::string& type,
                                    const std::string& line) {
    // No cell may be empty, or the cells would shift: "||" becomes "|  |".
    std::string s;
    s.reserve(line.size() + 8);
    std::size_t from = 0;
    // Searching again from bar + 1 also splits runs of bars: "a||b" becomes "a|  |b", and "|||"
    // becomes "|  |  |".
    for (std::size_t bar = line.find("||"); bar != std::string::npos; bar = line.find("||", from)) {
        s.append(line, from, bar + 1 - from).append("  ");
        from = bar + 1;
    }
    s.append(line, from, std::string::npos);
    // Without "#Z" the substr takes the whole line as cells.
    const std::size_t z = s.find("#Z");
    const std::string_view cellPart = std::string_view(s).substr(0, z);
    std::string out;
    out.reserve(s.size() + kTailBlanks + 16);
    bool first = true;
    std::size_t pos = 0;
    // The <= lets the text after the last bar form a cell. Segments of length 0 are skipped, so
    // "|A|B" yields the cells "A" and "B" without a leading separator.
    while (pos <= cellPart.size()) {
        std::size_t bar = cellPart.find('|', pos);
        if (bar == std::string_view::npos) {
            bar = cellPart.size();
        }
        if (bar > pos) {
            const std::string translated =
                UebersetzeZelle(qelUser, section, file, type,
                                std::string(TrimBlanks(cellPart.substr(pos, bar - pos))));
            if (!first) {
                out += " | ";
            }
            if (translated.empty()) {
                out.append(4, ' ');
            } else {
                out += translated;
            }
            first = false;
        }
        pos = bar + 1;
    }
    out.append(kTailBlanks, ' ');
    // The tail starts with "#Z" itself, so a later read still finds the marker.
    if (z != std::string::npos) {
        out.append(s, z, std::string::npos);
    }
    return out;
}

C1Vorlagenzeile LeseVorlagenzeile(const std::string& translated) {
    C1Vorlagenzeile vorlage;
    std::string line = RTrim(MapSymbolLetters(translated)) + std::string(kLineBlanks, ' ');
    const std::size_t z = line.find("#Z");
    const std::size_t v = line.find("#V");
    // Without "#V" the whole text before any "#Z" becomes the value, trimmed at both ends.
    if (v == std::string::npos) {
        // A blank line of the table: its row writes nothing.
        vorlage.bOhneV = 1;
        vorlage.wert = Trim(line.substr(0, z));
        return vorlage;
    }
    // For example, "#V 11  2" gives iTyp 11 from " 11" and iStyle 2 from "  2".
    vorlage.iTyp = ReadInt(line, v + 2, 3);
    vorlage.iStyle = ReadInt(line, v + 5, 3);
    const std::string widths = v + 8 < line.size() ? line.substr(v + 8) : std::string();
    // A "#Z" before "#V" ends the cells. Otherwise they end six characters before "#V", and with
    // "#V" among the first six characters the cells are empty.
    const std::size_t cellEnd = z != std::string::npos && z < v ? z : (v >= 6 ? v - 6 : 0);
    const std::string tail = z != std::string::npos ? line.substr(z) : std::string();
    // Only a line of type kVorlageSpalten (11) takes its widths from the text. Every other type
    // keeps breiten empty.
    if (vorlage.iTyp == kVorlageSpalten) {
        vorlage.breiten = ReadColumnWidths(widths);
    }
    vorlage.wert = ConvertFields(line.substr(0, cellEnd)) + tail;
    return vorlage;
}
