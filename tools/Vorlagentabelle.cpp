// Writes the report template lines of the string table, read as the report's blocks read
// them, as the table src/report/Vorlagentabelle.cpp holds (on stdout). Run by the build:
// the lines are translated and read once, when the program is built. The localisation
// library holds the module's texts as they stand, so a line's translation is its text
// with its cells trimmed and joined, whatever the localisation file and the developer
// switch.
#include "report/Vorlagentabelle.h"
#include "report/Vorlagenzeile.h"
#include "resources/StringTable.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

// Where the localisation library finds the report's texts.
constexpr const char* kSection = "QEL Ausgabe";
constexpr const char* kFile = "Korvel_o_";
constexpr const char* kType = "rtf";

// A C++ string literal of the bytes, every byte outside printable ASCII as an octal
// escape of three digits (which no following digit can lengthen).
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"sv";
}

} // namespace

int main() {
    std::set<int> ids;
    for (const StringTableEntry& entry : StringTableEntries()) {
        ids.insert(entry.id);
    }
    for (const int id : ids) {
        const std::string text = GetStringTableEntry(id);
        if (text.empty()) {
            continue;
        }
        const std::string translated = UebersetzeVorlagenzeile(false, kSection, kFile, kType, text);
        if (translated.empty()) {
            continue;
        }
        const C1Vorlagenzeile zeile = LeseVorlagenzeile(translated);
        if (zeile.breiten.size() > C1GebauteVorlage::kMaxBreiten) {
            std::fprintf(stderr, "string table entry %d: %zu columns, the table holds %zu\n", id,
                         zeile.breiten.size(), C1GebauteVorlage::kMaxBreiten);
            return 1;
        }
        std::string breiten;
        for (const int breite : zeile.breiten) {
            breiten += (breiten.empty() ? "" : ", ") + std::to_string(breite);
        }
        std::printf("{%d, %d, %d, %d, %s, %zu, {%s}},\n", id, zeile.iTyp, zeile.iStyle,
                    zeile.bOhneV, Literal(zeile.wert).c_str(), zeile.breiten.size(),
                    breiten.c_str());
    }
    return std::ferror(stdout) != 0 ? 1 : 0;
}
