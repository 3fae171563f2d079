// A run whose depth iteration diverges computes no depth: tests/e2e/data/
// kragwand_divergiert.xml (kragwand.xml dug 500 m deep) ends with the status of an error (1),
// though it writes its report and its result; neither gives a depth, a governing
// combination or a state, the result says that no design was found, and the page says why
// where the depth would stand. Then each reason a run can diverge for, said in
// its message and on the system page alike: the load state and what the wall lacks there.

#include "Bericht.h"
#include "Berichtsarten.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include "../platform/RtfStructureCheck.h"
#include "../support/Examples.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kDivergiert = "Iteration divergiert:\n Berechnung abgebrochen";
constexpr const char* kSeiteDivergiert =
    "Iteration divergiert: keine Einbindetiefe ermittelt, keine Bemessungswerte berechnet";

// The lines of the divergence message after its first two: why.
std::vector<std::string> GruendeDerMeldung(const std::string& meldungen) {
    std::vector<std::string> gruende;
    const std::size_t anfang = meldungen.find(kDivergiert);
    if (anfang == std::string::npos) {
        return gruende;
    }
    std::istringstream zeilen(meldungen.substr(anfang + std::string(kDivergiert).size()));
    std::string zeile;
    std::getline(zeilen, zeile); // the rest of the second line
    while (std::getline(zeilen, zeile) && zeile.rfind(" ", 0) == 0) {
        gruende.push_back(zeile.substr(1));
    }
    return gruende;
}

// The paragraphs of the system page after the row that says the iteration diverged, up to
// the next chapter's table or heading.
std::vector<std::string> GruendeDerSeite(const std::string& bericht) {
    std::vector<std::string> gruende;
    const std::string text = rtfcheck::BodyText(bericht);
    const std::size_t anfang = text.find(kSeiteDivergiert, text.find("System der Zirfwand"));
    if (anfang == std::string::npos) {
        return gruende;
    }
    std::istringstream zeilen(text.substr(anfang));
    std::string zeile;
    std::getline(zeilen, zeile);
    while (std::getline(zeilen, zeile) && !zeile.empty() &&
           (zeile.rfind("Lastzustand", 0) == 0 || zeile.rfind("Jeder", 0) == 0 ||
            zeile.rfind("In keinem", 0) == 0 || zeile.rfind("Der Boden", 0) == 0)) {
        gruende.push_back(zeile);
    }
    return gruende;
}

// A permanent pull at the head toward the soil, of the cantilever (kragwand) or of the
// anchored wall (anker_frei, its anchor a strut with `strebe`).
std::string MitKopfzug(const char* beispiel, const char* h) {
    return berichtsarten::MitLasten(
        ExampleText(beispiel),
        std::string("      <gruppe art=\"1\" lf=\"1\" bez=\"Auflast\" v=\"10\"/>\n"
                    "      <gruppe art=\"1\" lf=\"2\" bez=\"Verkehr\" v=\"20\"/>\n"
                    "      <gruppe art=\"0\" lf=\"1\" stelle=\"0\" bez=\"Trossenzug\" v=\"0\" "
                    "h=\"") +
            h + "\" m=\"0\"/>");
}

struct Grund {
    const char* name;
    std::string dokument;
    std::vector<std::string> muster; // each line of the reason, a regular expression
};

// Soil bottoms: kragwand's layers reach 12 m, anker_frei's 19 m; the model 10 m deeper.
std::vector<Grund> Gruende() {
    const std::string zahl = "-?[0-9]+\\.[0-9]{2}";
    return {
        {"kein Boden vor der Wand",
         SourceText("tests/e2e/data/kragwand_divergiert.xml"),
         {"Lastzustand LK 1: vor der Wand liegt kein Boden, der Erdwiderstand leistet \\(der "
          "Boden endet bei 22\\.00 m, über der Aushubsohle bei 500\\.00 m\\)"}},
        {"Erdwiderstand reicht nicht",
         SourceText("tests/analysis/data/divergiert.xml"),
         {"Lastzustand LK 1: der Erdwiderstand hält die Wand in keiner Tiefe bis t = " + zahl +
              " m \\(kleinste Ausnutzung " + zahl + " bei t = " + zahl + " m\\)",
          "Der Boden endet bei 22\\.00 m \\(10 m unter der letzten Bodenschicht\\), über der "
          "Tiefe, die die Wand bräuchte\\."}},
        // A relieving variable suction of the retained side (Lf 3) that alone cannot stand:
        // the partly fixed foot's first pass seeks each state's free foot.
        {"Sog, teilweise eingespannt",
         berichtsarten::Geaendert(
             berichtsarten::DreiLastfaelle(
                 "      <gruppe art=\"1\" lf=\"1\" bez=\"Baustelleneinrichtung\" v=\"10\"/>\n"
                 "      <gruppe art=\"1\" lf=\"2\" bez=\"Verkehr\" v=\"20\"/>\n"
                 "      <gruppe art=\"1\" lf=\"3\" bez=\"Sog\" v=\"-200\"/>"),
             {{"steu.system", "2"}, {"geom.einspannung", "50"}}),
         {"Lastzustand LK 1: der Erdwiderstand müsste ziehen \\(die Einwirkungen drücken die "
          "Wand unter der Aushubsohle in jeder Tiefe bis t = 2[89]\\.[0-9]{2} m zum Erdreich "
          "hin\\)"}},
        {"Kragwand, Zug am Kopf",
         MitKopfzug("kragwand.xml", "-200"),
         {"Jeder Lastzustand, auch LK [12]: der Erdwiderstand müsste ziehen \\(die Einwirkungen "
          "drücken die Wand unter der Aushubsohle in jeder Tiefe bis t = 2[12]\\.[0-9]{2} m zum "
          "Erdreich hin\\)"}},
        // A state the support cannot hold is computed without it, where the pull at the head
        // leaves the wall standing in no depth either.
        {"Anker drückt",
         MitKopfzug("anker_frei.xml", "-400"),
         {"Lastzustand LK 1: der Anker müsste drücken \\(Ad = -" + zahl.substr(2) +
              " kN/m\\); ohne ihn kann die Wand in diesem Zustand nicht stehen:",
          "Lastzustand LK 1: der Erdwiderstand müsste ziehen \\(die Einwirkungen drücken die "
          "Wand unter der Aushubsohle in jeder Tiefe bis t = 29\\.00 m zum Erdreich hin\\)"}},
        {"Steife zieht",
         berichtsarten::Geaendert(
             MitKopfzug("anker_frei.xml", "-400"),
             {{"geom.anker", "0"}, {"geom.ankerneigung", "0"}, {"geom.ankerlaenge", "0"}}),
         {"Lastzustand LK 1: die Steife müsste ziehen \\(Ad = -" + zahl.substr(2) +
              " kN/m\\); ohne ihn kann die Wand in diesem Zustand nicht stehen:",
          "Lastzustand LK 1: der Erdwiderstand müsste ziehen \\(die Einwirkungen drücken die "
          "Wand unter der Aushubsohle in jeder Tiefe bis t = 29\\.00 m zum Erdreich hin\\)"}},
    };
}

// Each reason, in the message and on the system page alike.
TEST(Divergiert, TheMessageAndThePageSayInWhichStateAndWhatTheWallLacks) {
    for (const Grund& g : Gruende()) {
        SCOPED_TRACE(g.name);
        const ZirfLauf lauf = RunZirf(g.dokument);
        ASSERT_EQ(lauf.status, 1) << lauf.meldungen;
        const std::vector<std::string> meldung = GruendeDerMeldung(lauf.meldungen);
        ASSERT_EQ(meldung.size(), g.muster.size()) << lauf.meldungen;
        for (std::size_t i = 0; i < meldung.size(); ++i) {
            EXPECT_TRUE(std::regex_match(meldung[i], std::regex(g.muster[i]))) << meldung[i];
        }
        EXPECT_EQ(GruendeDerSeite(lauf.bericht), meldung);
    }
}

TEST(Divergiert, NoDepthNorDesignValueInReportOrResult) {
    const ZirfLauf lauf = RunZirf(SourceText("tests/e2e/data/kragwand_divergiert.xml"));
    ASSERT_EQ(lauf.status, 1) << lauf.meldungen;
    EXPECT_NE(lauf.meldungen.find("Iteration divergiert"), std::string::npos) << lauf.meldungen;

    const std::string text = rtfcheck::BodyText(lauf.bericht);
    const std::size_t system = text.find("System der Zirfwand");
    ASSERT_NE(system, std::string::npos) << text;
    const std::string seite = text.substr(system);
    EXPECT_NE(seite.find("Kote der Talsohle | OKS | -500.00"), std::string::npos) << seite;
    EXPECT_NE(seite.find("Iteration divergiert: keine Einbindetiefe ermittelt, keine "
                         "Bemessungswerte berechnet"),
              std::string::npos)
        << seite;
    for (const char* zeile : {"t_cal", "t_ges", "Rammtiefenzuschlag", "maßgebende Lastkombination",
                              "maßgebender Lastzustand", "Ausnutzungsgrad"}) {
        EXPECT_EQ(seite.find(zeile), std::string::npos) << zeile << "\n" << seite;
    }

    const ErgebnisXml ergebnis(lauf.ergebnis);
    ASSERT_TRUE(ergebnis.Gelesen());
    EXPECT_EQ(ergebnis.AnzahlResult(), 1);
    ASSERT_NE(ergebnis.Element({"geometrie"}), nullptr) << lauf.ergebnis;
    for (const char* wert : {"t_cal", "delta_t", "t_ges", "massgebende_LK", "lastzustand"}) {
        EXPECT_FALSE(ergebnis.Text({"geometrie"}, wert)) << wert << "\n" << lauf.ergebnis;
    }
    EXPECT_EQ(ergebnis.Wert({"geometrie"}, "keine_bemessung"), 1.0) << lauf.ergebnis;
    for (const char* element : {"nachweise", "trag", "profil"}) {
        EXPECT_EQ(ergebnis.Element({element}), nullptr) << element;
    }
}

} // namespace
