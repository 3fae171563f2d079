// Input that would give a wrong wall without a word ends the run through zirf: exit status
// 1, no result file, and a message that names where the fault is and what it is.
#include "../support/Examples.h"
#include "Dokument.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Fall {
    const char* name;
    const char* beispiel;
    const char* element;
    const char* attribut;
    const char* wert;
    std::vector<std::string> meldung; // parts of the message
};

void PruefeAbbruch(const Fall& f) {
    SCOPED_TRACE(f.name);
    const ZirfLauf lauf =
        RunZirf(MitAttribut(ExampleText(f.beispiel), f.element, f.attribut, f.wert));
    EXPECT_EQ(lauf.status, 1) << lauf.meldungen;
    EXPECT_FALSE(lauf.hatErgebnis);
    for (const std::string& teil : f.meldung) {
        EXPECT_NE(lauf.meldungen.find(teil), std::string::npos) << teil << "\n" << lauf.meldungen;
    }
}

// One run per kind of fault of a combination rule. The first combination of the example is
// the one with the traffic; the message names it, its rule and the fault.
TEST(EingabeFehler, CombinationRulesThatWouldBeMisreadEndTheRun) {
    const std::string wo = "Element 'result' Nr. 1";
    const Fall faelle[] = {
        {"factor times a bare number",
         "kragwand_sand_lasten.xml",
         "result",
         "regel",
         "1.35*(1)+1.5*2",
         {wo, "'regel' = \"1.35*(1)+1.5*2\"", "Klammer"}},
        {"blank inside a group",
         "kragwand_sand_lasten.xml",
         "result",
         "regel",
         "1.35*(1)+1.5*(2 3)",
         {wo, "'regel' = \"1.35*(1)+1.5*(2 3)\"", "Leerzeichen"}},
        {"load case without a load",
         "kragwand_sand_lasten.xml",
         "result",
         "regel",
         "1.35*(1)+1.5*(2)+1.5*(5)",
         {wo, "Lastfall 5", "keine Last"}},
        {"nested brackets",
         "kragwand_sand_lasten.xml",
         "result",
         "regel",
         "1.35*((1)+(2))",
         {wo, "schachtelt"}},
        {"sign", "kragwand_sand_lasten.xml", "result", "regel", "1.35*(1)-1.5*(2)", {wo, "'-'"}},
    };
    for (const Fall& f : faelle) {
        PruefeAbbruch(f);
    }
}

// A wall friction code outside 0 ... 8 has no angle: kragwand.xml with code 12 in its top
// layer would otherwise compute a wall without wall friction there.
TEST(EingabeFehler, WallFrictionCodeOutsideTheTableEndsTheRun) {
    const Fall faelle[] = {
        {"active side",
         "kragwand.xml",
         "gruppe",
         "delta_phi",
         "12",
         {"bode gruppe' nr 1", "Auffüllung, Sand-Kies", "'delta_phi' = 12"}},
        {"passive side",
         "kragwand.xml",
         "gruppe",
         "deltp_phi",
         "-1",
         {"bode gruppe' nr 1", "'deltp_phi' = -1"}},
    };
    for (const Fall& f : faelle) {
        PruefeAbbruch(f);
    }
}

// Numbers that would break the run: a stiffness below a millionth of its unit (the
// denormal one made the deflection undefined), loads two thousand kilometres in front of
// the wall or deeper than any number the calculation keeps exact. The run ends before the
// calculation, naming the element, the attribute and the limits.
TEST(EingabeFehler, NumbersBeyondTheInputsLimitsEndTheRun) {
    const std::string iy = "Element 'mate profil objekt Eigenschaft' (Kurzname \"Iy\"): Attribut "
                           "'Wert01' = ";
    const Fall faelle[] = {
        {"denormal stiffness",
         "kragwand.xml",
         "Eigenschaft Kurzname=\"Iy\"",
         "Wert01",
         "4.9e-324",
         {iy + "4.94066e-324 liegt nicht zwischen 1e-06 und 100000000 cm⁴/m"}},
        {"tiny stiffness",
         "anker_frei.xml",
         "Eigenschaft Kurzname=\"Iy\"",
         "Wert01",
         "1e-20",
         {iy + "1e-20"}},
        {"block load 2000 km in front of the wall",
         "anker_eingespannt.xml",
         "gruppe art=\"2\"",
         "x",
         "-2000000",
         {"Element 'last gruppe' art 2 (\"Streifenfundament\"): Attribut 'x' = -2e+06 liegt "
          "nicht zwischen -1000000 und 1000000 m"}},
        {"block load 2^31 m deep",
         "anker_eingespannt.xml",
         "gruppe art=\"2\"",
         "y",
         "2147483648",
         {"Attribut 'y' = 2.14748e+09"}},
    };
    for (const Fall& f : faelle) {
        PruefeAbbruch(f);
    }
}

// The report's head holds 31 characters of the root's program and module names: a longer
// one is refused before the calculation with its element and attribute, one of 31
// characters (umlauts counted as one, trailing blanks not at all) is taken.
TEST(EingabeFehler, RootNamesLongerThanTheReportHeadEndTheRun) {
    const std::string lang(32, 'x');
    for (const char* attribut : {"progname", "modulename"}) {
        PruefeAbbruch({attribut,
                       "kragwand.xml",
                       "zirf",
                       attribut,
                       lang.c_str(),
                       {"Wurzelelement: Attribut '" + std::string(attribut) + "' hat 32 Zeichen",
                        "höchstens 31"}});
    }
    std::string umlaute;
    std::string imKopf = "QE-";
    for (int i = 0; i < 31; ++i) {
        umlaute += "Ä";
        imKopf += "\\u196?";
    }
    const ZirfLauf lauf = RunZirf(
        MitAttribut(MitAttribut(ExampleText("kragwand.xml"), "zirf", "progname", umlaute + "   "),
                    "zirf", "modulename", umlaute));
    EXPECT_EQ(lauf.status, 0) << lauf.meldungen;
    EXPECT_NE(lauf.bericht.find(imKopf + "  V"), std::string::npos);
    EXPECT_EQ(lauf.meldungen.find("Zeichen"), std::string::npos) << lauf.meldungen;
}

// Two traps of the input that would design a wall short, or check an anchor that cannot be
// built, without a word. gamma_feucht is the buoyant unit weight γ′ = γsat − γw, which lies
// below the unit weight above water γ for every soil (γsat − γ, the water the pores lack,
// is less than γw): one at or above gamma is the moist weight its name suggests. The grouted
// body lies within the anchor, ending ankerspitze before its tip: an anchor shorter than lv
// and ankerspitze together would have part of it in front of the wall. The edges are taken:
// a buoyant weight just below gamma, and an anchor grouted along its whole length, also
// where its decimal lengths do not add up in binary (8.7 + 11.3).
TEST(EingabeFehler, ABuoyantWeightAtOrAboveTheLayersOrAnAnchorShorterThanItsGroutEndsTheRun) {
    // examples/anker_frei.xml: layer 2 "Sand, dicht gelagert" with gamma 19, partly below the
    // water behind the wall (tgh 3 m); a grouted anchor (mate anker typ 0) of ankerlaenge
    // 20 m with lv 8 m and ankerspitze 0, whose deep slip line is checked (geom anker 1).
    const std::string beispiel = ExampleText("anker_frei.xml");
    const std::string schicht = "gruppe nr=\"2\"";
    const auto mit = [&](std::initializer_list<std::pair<const char*, const char*>> werte) {
        std::string dokument = beispiel;
        for (const auto& [attribut, wert] : werte) {
            const bool boden = std::string(attribut) == "gamma_feucht";
            const bool material = std::string(attribut) == "lv";
            dokument = MitAttribut(dokument,
                                   boden      ? schicht
                                   : material ? "anker"
                                              : "geom",
                                   attribut, wert);
        }
        return dokument;
    };
    const std::string schichtName = "Bodenschicht \"Sand, dicht gelagert\" (bode gruppe nr 2): ";
    const std::string anker = "xml-Eingabedatei, Element 'geom': Attribut 'ankerlaenge' = ";
    const struct {
        const char* name;
        std::string dokument;
        std::vector<std::string> meldung; // empty: the run completes
    } faelle[] = {
        {"moist weight above gamma",
         mit({{"gamma_feucht", "20"}}),
         {schichtName + "die Wichte unter Wasser gamma_feucht = 20 kN/m³",
          "die Wichte gamma = 19 kN/m³"}},
        {"buoyant weight equal to gamma",
         mit({{"gamma_feucht", "19"}}),
         {schichtName + "die Wichte unter Wasser gamma_feucht = 19 kN/m³"}},
        {"buoyant weight just below gamma", mit({{"gamma_feucht", "18.9"}}), {}},
        {"anchor shorter than its grouted length",
         mit({{"ankerlaenge", "7.5"}}),
         {anker + "7.5 m ist kürzer als die Verpresslänge (mate anker lv = 8 m):"}},
        {"grouted length longer than the anchor",
         mit({{"lv", "20.5"}}),
         {anker + "20 m ist kürzer als die Verpresslänge (mate anker lv = 20.5 m):"}},
        {"grouted length and tip longer than the anchor",
         mit({{"lv", "19.5"}, {"ankerspitze", "1"}}),
         {anker + "20 m ist kürzer als die Verpresslänge (mate anker lv = 19.5 m) und die "
                  "Ankerspitze (geom ankerspitze = 1 m) zusammen"}},
        {"anchor grouted along its whole length", mit({{"lv", "20"}}), {}},
        {"grouted length and tip as long as the anchor",
         mit({{"lv", "8.7"}, {"ankerspitze", "11.3"}}),
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const ZirfLauf lauf = RunZirf(f.dokument);
        if (f.meldung.empty()) {
            EXPECT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
            EXPECT_TRUE(lauf.status == 0 || lauf.status == 3) << lauf.meldungen;
            continue;
        }
        EXPECT_EQ(lauf.status, 1) << lauf.meldungen;
        EXPECT_FALSE(lauf.hatErgebnis);
        for (const std::string& teil : f.meldung) {
            EXPECT_NE(lauf.meldungen.find(teil), std::string::npos) << teil << "\n"
                                                                    << lauf.meldungen;
        }
    }
}

} // namespace
