// The decisive figures of a report recompute from what it prints beside them: the possible
// anchor force of the deep slip line with the variable loads from its force list, and the
// share of the passive side of the vertical-force check from its balance of horizontal
// forces.
#include "../platform/RtfStructureCheck.h"
#include "../support/EnvGuard.h"
#include "../support/Examples.h"
#include "Bericht.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kGrad = 57.29577950560105;

double Zahl(const std::string& bericht, const std::string& titel, const std::string& symbol) {
    const std::optional<double> z = ZahlInZelle(BerichtsZeile(bericht, titel, symbol), 2);
    EXPECT_TRUE(z.has_value()) << titel << " | " << symbol;
    return z.value_or(std::numeric_limits<double>::quiet_NaN());
}

// Every number of the first line of the text that begins with `anfang`.
std::vector<double> Zahlen(const std::string& text, const std::string& anfang) {
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.rfind(anfang, 0) != 0) {
            continue;
        }
        std::vector<double> zahlen;
        std::istringstream woerter(zeile);
        for (std::string wort; woerter >> wort;) {
            if (const auto z = ZahlAusText(wort)) {
                zahlen.push_back(*z);
            }
        }
        return zahlen;
    }
    return {};
}

} // namespace

// anker_zu_kurz fails on AGq: its Amq,k is the sum its formula line prints, of the rows
// printed above it (each to 0.1 kN/m), over cos of the anchor's inclination of 20° (the
// example's geom ankerneigung). Its body has two segments and pore water but no water on
// its ground: Amq,k = (Eah,k + Wh,k − E1qh,k − W1,k − ΣU,k·sin θ + ΣCh,k + ΣQqh,k) / cos αA.
// Hand values: the rows as printed; the tolerance is the rounding of nine printed figures
// (9 · 0.05 / cos 20° < 0.5) plus that of θ (0.005°: ΣU,k·cos θ·0.005/57.3 < 0.1).
TEST(Nachrechenbar, PossibleAnchorForceWithVariableLoadsFromItsForceList) {
    const ZirfLauf l = RunZirf(ExampleText("anker_zu_kurz.xml"));
    ASSERT_EQ(l.status, 0) << l.ausgabe;
    const std::string& b = l.bericht;
    const std::string text = rtfcheck::BodyText(b);
    ASSERT_NE(text.find("Amq,k = (Eah,k + Wh,k - E1qh,k - W1,k - ΣU,k · sin θ + ΣCh,k + "
                        "ΣQqh,k) / cos αA"),
              std::string::npos);
    const double theta = Zahl(b, "Gleitwinkel", "θ") / kGrad;
    const double summe =
        Zahl(b, "auf Zirfwand", "Eah,k") + Zahl(b, "Wasserdruck auf Zirfwand", "Wh,k") -
        Zahl(b, "", "E1qh,k") - Zahl(b, "Wasserdruck auf Ersatzwand", "W1,k") -
        (Zahl(b, "Wasserdruck auf Gleitfuge", "U,k 1") + Zahl(b, "", "U,k 2")) * std::sin(theta) +
        Zahl(b, "", "Ch,k 2") + Zahl(b, "Reibungskraft", "Qqh,k 1") + Zahl(b, "", "Qqh,k 2");
    const double amqk = summe / std::cos(20.0 / kGrad);
    EXPECT_NEAR(Zahl(b, "mögliche Ankerkraft veränderlich", "Amq,k"), amqk, 0.6);
    // The variable set takes the loads where they act unfavourably: not on the first
    // segment, in sand (φ 35° above θ 27.4°), on the second, in clay (φ 22.5°), every
    // surcharge of the state (10 + 20 kN/m²) over its width from the wall to the cut at xS 1.
    EXPECT_EQ(Zahl(b, "Lasten auf dem Segment, veränderlich", "Pq,k 1"), 0.0);
    EXPECT_NEAR(Zahl(b, "", "Pq,k 2"), 30.0 * Zahl(b, "Segmenttrennfuge bei", "xS 1"), 0.06);
    // The permanent set takes the permanent surcharge of 10 kN/m² everywhere: on the first
    // segment from the cut to the substitute wall at xD.
    EXPECT_NEAR(
        Zahl(b, "Lasten auf dem Segment, ständig", "Pg,k 1"),
        10.0 * (Zahl(b, "Abstand der Ersatzwand", "xD") - Zahl(b, "Segmenttrennfuge bei", "xS 1")),
        0.06);
}

// The vertical-force check's share of the passive side recomputes from the balance printed
// under it: ΣBh,d / Eph,k = (Ea,d + C − Ad) / Eph,k, with Eph,k = γEp · Eph,d / ηp from the
// earth support's Eph,d (γEp 1.40, ηp 1.0 in both examples) and the table's own Ad and C.
// anker_frei has a free foot (C = 0), anker_eingespannt a fixed one (C > 0). Tolerances:
// the share to its printed five (three) decimals, Eph,k to Eph,d's two (· 1.4).
TEST(Nachrechenbar, PassiveShareOfTheVerticalCheckFromItsBalance) {
    const struct {
        const char* beispiel;
        double toleranz; // of the share as it prints
        bool mitC;
    } faelle[] = {{"anker_frei.xml", 6e-5, false}, {"anker_eingespannt.xml", 6e-4, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.beispiel);
        const ZirfLauf l = RunZirf(ExampleText(fall.beispiel));
        ASSERT_EQ(l.status, 0) << l.ausgabe;
        const std::string text = rtfcheck::BodyText(l.bericht);
        const std::vector<double> eph = Zahlen(text, "ΣBh,d / Eph,k: Anteil");
        const std::vector<double> bilanz = Zahlen(text, "ΣBh,d = Ea,d + C - Ad");
        ASSERT_FALSE(eph.empty());
        ASSERT_EQ(bilanz.size(), 4u);
        const double ephk = eph.front();
        // The earth support's sum row: its last cell is Eph,d.
        double ephd = 0.0;
        std::istringstream zeilen(text);
        for (std::string z; std::getline(zeilen, z);) {
            if (z.rfind("Summe |  |  |  |  | ", 0) == 0) {
                ephd = ZahlInZelle(Zellen(z), 5).value_or(0.0);
                break;
            }
        }
        EXPECT_NEAR(ephk, 1.4 * ephd / 1.0, 0.015);
        const auto zeile = BerichtsZeile(l.bericht, "Erdwiderlager");
        ASSERT_GE(zeile.size(), 4u);
        EXPECT_EQ(zeile[2], "ΣBh,d / Eph,k");
        const double anteil = ZahlInZelle(zeile, 3).value_or(-1.0);
        EXPECT_NEAR(anteil, (bilanz[0] + bilanz[1] - bilanz[2]) / ephk, fall.toleranz);
        EXPECT_NEAR(bilanz[3], bilanz[0] + bilanz[1] - bilanz[2], 0.015);
        // Ad and C are the table's own rows.
        EXPECT_EQ(ZahlInZelle(BerichtsZeile(l.bericht, "Ankerkraft"), 5), bilanz[2]);
        if (fall.mitC) {
            EXPECT_GT(bilanz[1], 0.0);
            EXPECT_EQ(ZahlInZelle(BerichtsZeile(l.bericht, "Ersatzkraft"), 5), bilanz[1]);
        } else {
            EXPECT_EQ(bilanz[1], 0.0);
        }
    }
}

// One symbol, one meaning, in every example's report: ε is only the earth support's share
// per load case, α only the wall's inclination (the anchor's is αA), the anchor steel's
// strength is its 0.1 % proof stress, and a tie rod's resistance is no skin friction.
TEST(Nachrechenbar, EverySymbolOfTheExamplesMeansOneThing) {
    for (const std::string& name : ExampleNames()) {
        SCOPED_TRACE(name);
        const ZirfLauf l = RunZirf(ExampleText(name + ".xml"));
        std::istringstream zeilen(rtfcheck::BodyText(l.bericht));
        for (std::string zeile; std::getline(zeilen, zeile);) {
            const auto beginnt = [&zeile](const char* a) { return zeile.rfind(a, 0) == 0; };
            for (const std::string& zelle : Zellen(zeile)) {
                if (zelle == "ε") {
                    EXPECT_TRUE(beginnt("Lf | Eph,d | ε |")) << zeile;
                }
                if (zelle == "α" || zelle == "tan α") {
                    EXPECT_TRUE(beginnt("Neigung der Zirfwand | α |")) << zeile;
                }
            }
            EXPECT_EQ(zeile.find("ft,0.1,k"), std::string::npos) << zeile;
        }
        const bool zugglied = name == "anker_eingespannt"; // mate anker typ 1
        if (!BerichtsZeile(l.bericht, "Ankerneigung").empty()) {
            EXPECT_EQ(BerichtsZeile(l.bericht, "Ankerneigung").at(1), "αA");
        }
        // Where the pull-out is checked, only the grouted anchor has a skin friction.
        if (!BerichtsZeile(l.bericht, "Ankerkraft in Ankerachse").empty()) {
            EXPECT_EQ(BerichtsZeile(l.bericht, "Mantelreibung", "Tk").empty(), zugglied);
        }
        if (zugglied) {
            // The input's qsk1 of 900 kN as it is given.
            EXPECT_EQ(
                ZahlInZelle(
                    BerichtsZeile(l.bericht, "char. Herausziehwiderstand (Eingabe qsk1)", "Tk"), 2),
                900.0);
        } else if (name == "anker_frei") {
            // qsk · π · dV · lv = 150 · π · 0.15 · 8.0 = 565.49 kN, and the proof stress 555.
            EXPECT_NEAR(Zahl(l.bericht, "Mantelreibung", "Tk"), 565.5, 0.051);
            EXPECT_EQ(Zahl(l.bericht, "0,1%-Dehngrenze", "fp0,1,k"), 555.0);
        }
    }
}

// The head names the input file (without its folder) and the date of the run: that of
// SOURCE_DATE_EPOCH where it is set (UTC), so that a report is written again byte for byte;
// a value that is no whole number of seconds ends the run naming the variable.
TEST(Nachrechenbar, TheHeadNamesTheInputFileAndTheDateOfTheRun) {
    const struct {
        const char* epoche;
        const char* kopf; // nullptr: the run ends with an error
    } faelle[] = {
        // 1 767 225 600 s = 20 454 days after 1.1.1970: 1.1.2026, 0:00 UTC.
        {"1767225600", "Eingabedatei wand.xml, berechnet am 01.01.2026"},
        // One second before the next day: still 1.1.1970.
        {"86399", "Eingabedatei wand.xml, berechnet am 01.01.1970"},
        {"gestern", nullptr},
        {"-1", nullptr},
    };
    const std::string dokument = ExampleText("kragwand.xml");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.epoche);
        const EnvGuard env("SOURCE_DATE_EPOCH", fall.epoche);
        const ZirfLauf l = RunZirf(dokument);
        if (fall.kopf == nullptr) {
            EXPECT_NE(l.status, 0);
            EXPECT_NE(l.ausgabe.find("SOURCE_DATE_EPOCH"), std::string::npos) << l.ausgabe;
            continue;
        }
        ASSERT_EQ(l.status, 0) << l.ausgabe;
        EXPECT_NE(rtfcheck::BodyText(l.bericht).find(std::string(fall.kopf) + "\n"),
                  std::string::npos);
    }
}
