#include "report/Vorlagentabelle.h"
#include "report/Vorlagenzeile.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The table the build wrote holds every line of the string table as reading its text now
// gives it, under any localisation file and with the developer switch on or off: its
// bytes (umlauts, Greek letters, quotes and backslashes of the RTF among them), its kind,
// style and column widths; an id the string table lacks has no line.
TEST(Vorlagentabelle, HoldsEachLineAsReadingItsTextGivesIt) {
    int lines = 0;
    for (const StringTableEntry& entry : StringTableEntries()) {
        const std::string text = GetStringTableEntry(entry.id);
        const C1GebauteVorlage* gebaut = GebauteVorlage(entry.id);
        if (text.empty()) {
            EXPECT_EQ(gebaut, nullptr) << entry.id;
            continue;
        }
        ASSERT_NE(gebaut, nullptr) << entry.id;
        for (const bool qelUser : {false, true}) {
            for (const char* datei : {"Korvel_o_", "Korvel_o_korvel_o_common"}) {
                const C1Vorlagenzeile zeile = LeseVorlagenzeile(
                    UebersetzeVorlagenzeile(qelUser, "QEL Ausgabe", datei, "rtf", text));
                EXPECT_EQ(std::string(gebaut->wert), zeile.wert) << entry.id;
                EXPECT_EQ(gebaut->iTyp, zeile.iTyp) << entry.id;
                EXPECT_EQ(gebaut->iStyle, zeile.iStyle) << entry.id;
                EXPECT_EQ(gebaut->bOhneV, zeile.bOhneV) << entry.id;
                EXPECT_EQ(std::vector<int>(gebaut->breiten.begin(),
                                           gebaut->breiten.begin() +
                                               static_cast<std::ptrdiff_t>(gebaut->anzahlBreiten)),
                          zeile.breiten)
                    << entry.id;
            }
        }
        ++lines;
    }
    EXPECT_GT(lines, 300);
    EXPECT_EQ(GebauteVorlage(-1), nullptr);
    EXPECT_EQ(GebauteVorlage(3), nullptr);
}

} // namespace
