// Loads chapter, the host's fragment of actions and the combinations list.

#include "ReportFixture.h"

#include "platform/Base64.h"
#include "platform/MessageBox.h"

#include <filesystem>

namespace {

// With compaction off and no load of any kind, WriteBelastung returns 0 and writes no text, even
// though the flast and klast annotations are set.
TEST(WriteBelastung, NoLoadsAndNoCompactionWritesNothing) {
    ReportFixture f("<annotations flast=\"x\" klast=\"x\"/>");
    EXPECT_EQ(f.report.WriteBelastung(), 0);
    EXPECT_EQ(f.Text(), "");
}

// The klast annotation becomes the caption of the head load table, placed between two single-space
// lines after the line load table.
TEST(WriteBelastung, TablesOfTheFourKinds) {
    ReportFixture f("<annotations klast=\"Kopflasten nach Statik Pos. 3\"/>");
    C1ZirfInput& in = f.in;
    // Each table is printed from its count and array. The row number is the index plus one, not
    // the first field, as the Kran row shows: it is numbered 1 while its load case is 2.
    in.nFlaechenlast = 2;
    in.flaechenlast[0] = {1, "Baustelle", 10.0};
    in.flaechenlast[1] = {2, "Verkehr", 20.0};
    in.nBlocklast = 1;
    // Blocklast fields in order: load case, name, vertical, horizontal, distance, width, depth.
    // The distance, width and depth are printed first in the row.
    in.blocklast[0] = {2, "Kran", 50.0, 5.0, 1.5, 2.0, 0.5};
    in.nLinienlast = 1;
    // Linienlast fields: load case, moment, vertical, horizontal, name, x, y. The moment 3.5 comes
    // second here but is printed last, under its Moment head.
    in.linienlast[0] = {1, 3.5, 40.0, -2.0, "Fundament", 2.25, 1.0};
    in.nKopflast = 1;
    // Kopflast fields: load case, place code, name, vertical, horizontal, moment. Place code 1
    // prints as "Anker".
    in.kopflast[0] = {2, 1, "Steife", 10.0, 5.0, -1.5};
    // A return of 1 means at least one table was written.
    EXPECT_EQ(f.report.WriteBelastung(), 1);
    const std::vector<std::string> expected = {
        "Belastung",
        "gleichmäßige Auflast",
        "Last | Ort | Bezeichnung | Lf- | vert. | ",
        "Nr. |  |  | Nr. | [kN/m²] | ",
        "1 | hinten | Baustelle | 1 | 10.00 | ",
        "2 | hinten | Verkehr | 2 | 20.00 | ",
        "begrenzte Flächenlast",
        "Last | Abstand | Breite | Tiefe | Bezeichnung | Lf- | vert. | hor. | ",
        "Nr. | [m] | [m] | [m] |  | Nr. | [kN/m²] | [kN/m] | ",
        "1 | 1.50 | 2.00 | 0.50 | Kran | 2 | 50.00 | 5.00 | ",
        "Linienlast",
        "Last | x | y |  | Bezeichnung | Lf- | vert. | hor. | Moment | ",
        "Nr. | [m] | [m] |  |  | Nr. | [kN/m] | [kN/m] | [kNm/m] | ",
        "1 | 2.25 | 1.00 |  | Fundament | 1 | 40.00 | -2.00 | 3.50 | ",
        " ",
        "Kopflasten nach Statik Pos. 3",
        " ",
        "Kronenlast",
        "Last | Stelle |  | Bezeichnung | Lf- | vert. | hor. |  | Moment | ",
        // Nine columns for eight cells: the moment and its unit go to the ninth, under its
        // head; the eighth is empty.
        "Nr. |  |  |  | Nr. | [kN/m] | [kN/m] |  | [kNm/m] | ",
        "1 | Anker |  | Steife | 2 | 10.00 | 5.00 |  | -1.50 | ",
    };
    EXPECT_EQ(f.Zeilen(), expected);
}

TEST(WriteBelastung, HeadLoadPlaceWordByStelle) {
    // Only 0, 1 and 2 have a place word; any other value leaves the cell empty.
    const std::pair<int, std::string> faelle[] = {{0, "Kopf"}, {1, "Anker"}, {2, "Steife"},
                                                  {3, ""},     {-1, ""},     {1000, ""}};
    // Out-of-range codes, negative and large, are included so the lookup is checked at both ends.
    for (const auto& [stelle, wort] : faelle) {
        ReportFixture f;
        f.in.nKopflast = 1;
        f.in.kopflast[0] = {1, stelle, "H", 1.0, 2.0, 3.0};
        f.report.WriteBelastung();
        // The load is numbered 1, so its row is found by "1 |". The streamed code names the
        // failing case.
        EXPECT_EQ(ZeileMit(f.Zeilen(), "1 |"),
                  "1 | " + wort + " |  | H | 1 | 1.00 | 2.00 |  | 3.00 | ")
            << "stelle " << stelle;
    }
}

TEST(WriteBelastung, ALineLoadOnTheWallLineIsListedAsAnyOther) {
    // One layer of soil from the head down, the wall line at x 0, the foot at 8 m: the
    // first line load 2 m behind it and the second on it both press on the soil; the third
    // on the wall line below the foot acts on nothing. No note under the table says that
    // one acts on the wall.
    ReportFixture f;
    // A single layer, first and last index 0.
    f.calc->iErsteSchicht = 0;
    f.calc->iLetzteSchicht = 0;
    C1Schicht& s = f.Schicht(0, 0.0, 10.0);
    // The wall line is put on the layer's yu value.
    s.yWand = s.yu;
    // t of 8.0 is the foot the test comment speaks of; the third load at y 9.0 lies below it.
    f.calc->t = 8.0;
    f.in.nLinienlast = 3;
    f.in.linienlast[0] = {1, 0.0, 40.0, 0.0, "Stapel", 2.0, 1.0};
    f.in.linienlast[1] = {1, 5.0, 100.0, 20.0, "Konsole", 0.0, 1.5};
    f.in.linienlast[2] = {1, 0.0, 10.0, 0.0, "Tief", 0.0, 9.0};
    f.report.WriteBelastung();
    const std::vector<std::string> zeilen = f.Zeilen();
    // The trailing space lets the plain "Linienlast" heading through, while any line that goes on
    // after that word would be counted.
    EXPECT_EQ(AnzahlZeilenMit(zeilen, "Linienlast "), 0);
    EXPECT_EQ(AnzahlZeilenMit(zeilen, "Wandlinie"), 0);
}

TEST(WriteBelastung, CompactionRowByDevice) {
    struct Fall {
        int geraet;
        std::string zeile;
    };
    // Plate: width only; roller: self weight and centrifugal force; static roller:
    // self weight only; an unknown device: no row.
    const Fall faelle[] = {{0, "Vibrationsplatte | 0.6 |  |  | "},
                           {1, "Vibrationswalze |  | 12.5 | 40.0 | "},
                           {2, "statische Walze |  | 12.5 |  | "},
                           {7, ""}};
    for (const Fall& fall : faelle) {
        ReportFixture f;
        // mitverd 1 turns compaction on. bp, eg and zk are set for every device, so the printed
        // row shows which of the three cells each device selects.
        f.in.mitverd = 1;
        f.in.geraet = fall.geraet;
        f.in.bp = 0.6;
        f.in.eg = 12.5;
        f.in.zk = 40.0;
        // The return is 1 even for the unknown device 7: the heading and column heads are still
        // written.
        EXPECT_EQ(f.report.WriteBelastung(), 1);
        const std::vector<std::string> lines = f.Zeilen();
        // lines[3] is not checked. The device row is the fifth line.
        ASSERT_GE(lines.size(), 4U);
        EXPECT_EQ(lines[0], "Belastung");
        EXPECT_EQ(lines[1], "Verdichtungserddruck");
        EXPECT_EQ(lines[2], "Gerät | Breite | Eigengewicht | Zentrifugalkraft | ");
        // Device 7 may have no fifth line; a missing line compares as the empty expected row.
        const std::string zeile = lines.size() > 4 ? lines[4] : "";
        EXPECT_EQ(zeile, fall.zeile) << "geraet " << fall.geraet;
    }
}

TEST(WriteEinwirkungen, InsertsTheHostsFragmentUnderItsHeading) {
    const std::string fragment =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Gamma-Psi-Tabelle\\par}";

    // The second fixture argument holds the host's rtfFiles element. The fragment is stored
    // Base64-encoded in its lastueberlagerung_gammaPsi attribute.
    ReportFixture f("", "<rtfFiles lastueberlagerung_gammaPsi=\"" +
                            Base64Encode(reinterpret_cast<const unsigned char*>(fragment.data()),
                                         fragment.size()) +
                            "\"/>");
    EXPECT_EQ(f.report.WriteEinwirkungen(), 1);
    // Inserting the fragment must leave no temporary RTF file in the working folder.
    EXPECT_FALSE(std::filesystem::exists("rtffile.temp.rtf"));
    const std::string text = f.Text();
    EXPECT_NE(text.find("Definition der Einwirkungen"), std::string::npos) << text;
    EXPECT_NE(text.find("Gamma-Psi-Tabelle"), std::string::npos) << text;
}

TEST(WriteEinwirkungen, WithoutFragmentNothingIsWritten) {
    // Without a lastueberlagerung_gammaPsi attribute, the chapter still returns 1 but writes
    // neither heading nor text.
    ReportFixture f("", "<rtfFiles vardef=\"\"/>");
    EXPECT_EQ(f.report.WriteEinwirkungen(), 1);
    EXPECT_EQ(f.Text(), "");
}

TEST(WriteKombinationen, ListsTheGoverningCombination) {
    ReportFixture f;
    // Kombi entries are index, code and collective. iMassgebend 1 picks the second entry, printed
    // with number 2.
    f.in.kombi = {{0, "STR,GEO-2", "1.35*(1)"}, {1, "STR,GEO-2", "1.35*(1)+1.5*(2)"}};
    f.calc->iMassgebend = 1;
    EXPECT_EQ(f.report.WriteKombinationen(1), 1);
    const std::vector<std::string> expected = {"relevante Lastfallkombinationen",
                                               "Nr. | Kennung | Kollektiv | ",
                                               "2 | STR,GEO-2 | 1.35*(1)+1.5*(2) | "};
    EXPECT_EQ(f.Zeilen(), expected);
    // kombiRelevant ends up holding both indices, although only the governing combination is
    // listed.
    EXPECT_EQ(f.calc->kombiRelevant, (std::vector<int>{0, 1}));
}

// The older settings chapter: every row with the columns of its own heading, and the
// sentence of each side by its mode.
TEST(WriteKopflasten, HeadLoadsUnderTheirHeadingsAndTheSidesByTheirModes) {
    struct Fall {
        int nwstand, erhstand, miterdwiderstand, prozent;
        const char* aktiv;  // null: no sentence
        const char* passiv; // null: no sentence
    };
    // nwstand picks the active sentence, with erhstand as its percent. miterdwiderstand picks the
    // passive one, with prozent as its percent. Codes 3 and -1 give no sentence. The double space
    // before 20 and 40 comes from a three-wide integer field.
    const Fall faelle[] = {
        {0, 0, 0, 0, "Auf der aktiven Seite wird normaler aktiver Erddruck angesetzt.",
         "Auf der passiven Seite wird normaler Erdwiderstand angesetzt."},
        {1, 20, 1, 40,
         "Auf der aktiven Seite wird ein um  20 % erh\xC3\xB6hter aktiver Erddruck angesetzt.",
         "Auf der passiven Seite wird ein um  40 % abgeminderter Erdwiderstand angesetzt."},
        {2, 0, 2, 0, "Auf der aktiven Seite wird Erdruhedruck angesetzt.",
         "Auf der passiven Seite wird Erdruhedruck angesetzt."},
        {3, 0, -1, 0, nullptr, nullptr},
    };
    for (const Fall& fall : faelle) {
        ReportFixture f;
        f.in.nwstand = fall.nwstand;
        f.in.erhstand = fall.erhstand;
        f.in.miterdwiderstand = fall.miterdwiderstand;
        f.in.erdwiderstandprozent = fall.prozent;
        f.in.nKopflast = 2;
        f.in.kopflast[0] = {2, 0, "Wind", 10.0, 5.0, 3.0};
        // Place code 7 has no word, so its Stelle cell stays empty.
        f.in.kopflast[1] = {1, 7, "Sonder", 1.0, 0.0, 0.0}; // a place without a word
        EXPECT_EQ(f.report.WriteKopflasten(), 1);
        // The raw RTF of the open document is kept for the column boundary check below.
        const std::string rtf = QELRTFX_OpenDocument()->Rtf();
        std::vector<std::string> expected = {
            "Last | Stelle |  | Bezeichnung | Lf- | vert. | hor. |  | Moment | ",
            "Nr. |  |  |  | Nr. | [kN/m] | [kN/m] |  | [kNm/m] | ",
            "1 | Kopf |  | Wind | 2 | 10.00 | 5.00 |  | 3.00 | ",
            "2 |  |  | Sonder | 1 | 1.00 | 0.00 |  | 0.00 | ",
        };
        for (const char* satz : {fall.aktiv, fall.passiv}) {
            if (satz != nullptr) {
                expected.emplace_back(satz);
            }
        }
        EXPECT_EQ(f.Zeilen(), expected) << fall.nwstand;
        // The heads and the values share their column boundaries.
        std::vector<std::string> grenzen;
        // For each row definition, the text from its first \cellx up to the end of that line is
        // taken as the row's boundary list. This assumes each row definition ends at a line break.
        for (std::size_t pos = 0; (pos = rtf.find("\\trowd", pos)) != std::string::npos; ++pos) {
            const std::size_t cellx = rtf.find("\\cellx", pos);
            grenzen.push_back(rtf.substr(cellx, rtf.find('\n', pos) - cellx));
        }
        // Four rows: two head lines and two value rows. Each must repeat the boundaries of the
        // first.
        ASSERT_EQ(grenzen.size(), 4u);
        for (const std::string& g : grenzen) {
            EXPECT_EQ(g, grenzen[0]);
        }
        // No message box may have been shown while writing.
        EXPECT_TRUE(QEL_ShownMessages().empty());
    }
}

TEST(WriteKopflasten, WithoutHeadLoadsOnlyTheSides) {
    ReportFixture f;
    // With no head loads, the table is left out. The fixture's defaults give the two normal
    // sentences.
    EXPECT_EQ(f.report.WriteKopflasten(), 1);
    EXPECT_EQ(f.Zeilen(), (std::vector<std::string>{
                              "Auf der aktiven Seite wird normaler aktiver Erddruck angesetzt.",
                              "Auf der passiven Seite wird normaler Erdwiderstand angesetzt."}));
}

} // namespace
