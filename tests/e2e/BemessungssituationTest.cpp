// The factors a run computes with, as a checking engineer traces them: the report names
// the design situation and the partial factors it takes, every factor of a load state is the
// one computed with (the anchored wall's load case 1 takes gammaG, not its rule's), and the
// run names what it does not take: partial factors, a combination of another situation, a
// rule's factor for load case 1 that gammaG replaces, a load case no combination takes.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "Geschlossen.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using geschlossen::Nullstelle;
using geschlossen::SandWand;
using geschlossen::Streuung;

// examples/anker_sand.xml: free foot, one sand without water or wall friction (Ka 1/3,
// Kp 3), excavation 7 m, anchor 1.5 m below the head; one combination 1.35*(1).
constexpr double kGamma = 18.0;
constexpr double kPhi = 30.0;
constexpr double kHe = 7.0;
constexpr double kAnker = 1.5;
// The anchored iteration stops once its step is below 1 cm; Ad is printed to 0.1 kN/m.
constexpr double kTolT = 0.01;
constexpr double kGedruckt1 = 0.05 + 1e-9;

// The free foot's depth and anchor force by hand: the design moments about the anchor of
// gammaG·Ea and Ep·eta_p/gamma_Ep balance at t, and the anchor takes gammaG·Ea - Ep/gamma_Ep
// (eta_p 1).
struct FreierFuss {
    double t;
    double Ad;
    double streuungAd;
};
FreierFuss VonHand(double gammaG, double gammaEp) {
    const SandWand w{kGamma, kPhi, kHe, gammaG, 1.0 / gammaEp};
    const double t = Nullstelle([&](double x) { return w.MomentD(x, kAnker); }, kHe + 0.01, 40.0);
    const auto ad = [&](double x) { return w.EaD(x) - w.EpD(x); };
    return {t, ad(t), Streuung(ad, t, kTolT)};
}

std::string MitErgebnis(std::string dokument, const std::string& results) {
    const std::size_t a = dokument.find("<results>");
    const std::size_t b = dokument.find("</results>", a);
    return dokument.replace(a, b - a, "<results>" + results);
}

std::string Ergebnis(const std::string& art, const std::string& regel) {
    return "<result art=\"" + art + "\" regel=\"" + regel + "\"/>";
}

// The document without the partial factors not listed in `behalten`.
std::string NurTeilfaktoren(const std::string& dokument, const std::vector<std::string>& behalten) {
    const std::regex attribut(
        R"( (gamma_g_[123]|gamma_q_[123]|gamma_a_[123]|gamma_e0g_[123]|gep[123]|ggr[123]|ggl[123])="[^"]*")");
    std::string ergebnis;
    auto anfang = dokument.cbegin();
    for (std::sregex_iterator m(dokument.begin(), dokument.end(), attribut), e; m != e; ++m) {
        ergebnis.append(anfang, (*m)[0].first);
        if (std::find(behalten.begin(), behalten.end(), (*m)[1].str()) != behalten.end()) {
            ergebnis += (*m)[0].str();
        }
        anfang = (*m)[0].second;
    }
    return ergebnis.append(anfang, dokument.cend());
}

// The row that follows the heading `ueberschrift` and begins with `erste`.
std::vector<std::string> ZeileNach(const std::string& rtf, const std::string& ueberschrift,
                                   const std::string& erste) {
    std::istringstream zeilen(rtfcheck::BodyText(rtf));
    bool gefunden = false;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        gefunden = gefunden || zeile == ueberschrift;
        const std::vector<std::string> zellen = Zellen(zeile);
        if (gefunden && !zellen.empty() && zellen[0] == erste) {
            return zellen;
        }
    }
    return {};
}

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

int Anzahl(const std::string& text, const std::string& teil) {
    int n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) {
        ++n;
    }
    return n;
}

// The anchored wall takes load case 1 with gammaG of its design situation, whatever its rule
// says: the anchor force is the hand value of gammaG, and the state list, the earth support's
// row of load case 1 and the chapter of the design situation all print gammaG. A rule that
// says otherwise is named. Before, the rule 1.35*(1) with gamma_g_1 1.0 was listed as
// "1.35 · Lf 1" while computed with 1.00 (Ad 98.0; with 1.35 it is 146.7).
TEST(Bemessungssituation, TheAnchoredWallsLoadCaseOneTakesGammaGAndEveryRowSaysSo) {
    const struct {
        const char* gammaG;
        const char* regel;
        double g;
        bool warnung;
    } faelle[] = {
        {"1.0", "1.35*(1)", 1.0, true},
        {"1.35", "1.35*(1)", 1.35, false},
        {"1.35", "1.0*(1)", 1.35, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("gamma_g_1 ") + f.gammaG + ", regel " + f.regel);
        std::string dokument = MitAttribut(ExampleText("anker_sand.xml"), "sicherheitsbeiwerte",
                                           "gamma_g_1", f.gammaG);
        dokument = MitErgebnis(dokument, Ergebnis("STR,GEO-2 BS-P", f.regel));
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
        EXPECT_EQ(lauf.status, f.warnung ? 3 : 0) << lauf.meldungen;
        const std::string warnung =
            "Lastfall 1 (Eigengewicht des Bodens und ständige Lasten) rechnet die verankerte "
            "Wand mit γG = " +
            std::string(f.g == 1.0 ? "1.00" : "1.35") +
            " (lastUeberlagerung sicherheitsbeiwerte gamma_g_1)";
        EXPECT_EQ(Enthaelt(lauf.meldungen, warnung), f.warnung) << lauf.meldungen;
        if (f.warnung) {
            EXPECT_TRUE(Enthaelt(lauf.meldungen, "result nr 1 mit " +
                                                     std::string(f.g == 1.0 ? "1.35" : "1.00") +
                                                     " (regel \"" + f.regel + "\")"))
                << lauf.meldungen;
        }

        // Hand values: gammaG 1.0 gives Ad 98.01 at t 10.451, gammaG 1.35 Ad 146.74 at 11.479.
        const FreierFuss hand = VonHand(f.g, 1.4);
        EXPECT_NEAR(hand.Ad, f.g == 1.0 ? 98.01 : 146.74, 0.01);
        EXPECT_NEAR(
            ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft horizontal", "Ad"), 2).value_or(-1),
            hand.Ad, kGedruckt1 + hand.streuungAd);
        EXPECT_NEAR(ErgebnisXml(lauf.ergebnis).Wert({"geometrie"}, "t_cal").value_or(-1.0), hand.t,
                    kTolT);

        // The factor printed wherever the state's load case 1 stands.
        const std::string g = f.g == 1.0 ? "1.00" : "1.35";
        EXPECT_EQ(BerichtsZeile(lauf.bericht, "LK 1").at(1), g + " · Lf 1");
        EXPECT_TRUE(Enthaelt(rtfcheck::BodyText(lauf.bericht),
                             "Lastfall 1 steht mit γG = " + g + " der Bemessungssituation"));
        const std::vector<std::string> erdwiderlager =
            ZeileNach(lauf.bericht, "Nachweis des Erdwiderlagers", "1");
        ASSERT_GE(erdwiderlager.size(), 5U);
        EXPECT_EQ(erdwiderlager[4], g);
        const std::vector<std::string> gammaG = BerichtsZeile(lauf.bericht, "γG");
        ASSERT_GE(gammaG.size(), 4U);
        EXPECT_EQ(gammaG[1], g);
        EXPECT_EQ(gammaG[2], "sicherheitsbeiwerte gamma_g_1");
        EXPECT_EQ(gammaG[3], "Lastfall 1");
    }
}

// A run in the transient design situation (steu lastfall 1): the report names it and takes
// its factors, gamma_g_2 1.20 and gep2 1.30; the state list prints 1.20. The example's
// combination, written for BS-P with 1.35*(1), is named as of another situation and as
// giving load case 1 another factor, and computes exactly as the rule of BS-T: gammaG takes
// load case 1 either way.
TEST(Bemessungssituation, ATransientRunNamesItsSituationAndTakesItsFactors) {
    const std::string bsT = MitAttribut(ExampleText("anker_sand.xml"), "steu", "lastfall", "1");
    const ZirfLauf eigene = RunZirf(MitErgebnis(bsT, Ergebnis("STR,GEO-2 BS-T", "1.2*(1)")));
    const ZirfLauf fremde = RunZirf(bsT); // the example's combination: BS-P, 1.35*(1)
    ASSERT_TRUE(eigene.hatErgebnis) << eigene.meldungen;
    ASSERT_TRUE(fremde.hatErgebnis) << fremde.meldungen;

    EXPECT_TRUE(Enthaelt(rtfcheck::BodyText(eigene.bericht),
                         "Gerechnet wird in der vorübergehenden Bemessungssituation BS-T (steu "
                         "lastfall = 1) mit diesen Teilsicherheitsbeiwerten:"));
    EXPECT_EQ(
        BerichtsZeile(eigene.bericht, "γG"),
        (std::vector<std::string>{"γG", "1.20", "sicherheitsbeiwerte gamma_g_2", "Lastfall 1"}));
    EXPECT_EQ(BerichtsZeile(eigene.bericht, "γEp"),
              (std::vector<std::string>{"γEp", "1.30", "teil gep2", "Erdwiderstand"}));
    EXPECT_TRUE(Enthaelt(rtfcheck::BodyText(eigene.bericht),
                         "Lastfall 1 (Eigengewicht des Bodens und ständige Lasten) nimmt γG, "
                         "jeder weitere Lastfall den Faktor der Regel seiner Lastkombination."));
    for (const ZirfLauf* lauf : {&eigene, &fremde}) {
        EXPECT_EQ(BerichtsZeile(lauf->bericht, "LK 1").at(1), "1.20 · Lf 1");
        EXPECT_EQ(ZeileNach(lauf->bericht, "Nachweis des Erdwiderlagers", "1").at(4), "1.20");
    }
    // By hand with gammaG 1.2 and gamma_Ep 1.3.
    const FreierFuss hand = VonHand(1.2, 1.3);
    for (const ZirfLauf* lauf : {&eigene, &fremde}) {
        EXPECT_NEAR(ZahlInZelle(BerichtsZeile(lauf->bericht, "Ankerkraft horizontal", "Ad"), 2)
                        .value_or(-1),
                    hand.Ad, kGedruckt1 + hand.streuungAd);
        EXPECT_NEAR(ErgebnisXml(lauf->ergebnis).Wert({"geometrie"}, "t_cal").value_or(-1.0), hand.t,
                    kTolT);
    }
    EXPECT_FALSE(Enthaelt(eigene.meldungen, "nennt die Bemessungssituation")) << eigene.meldungen;
    EXPECT_FALSE(Enthaelt(eigene.meldungen, "rechnet die verankerte Wand")) << eigene.meldungen;
    EXPECT_TRUE(Enthaelt(fremde.meldungen,
                         "Lastfallkombination lastUeberlagerung results result nr 1 (art "
                         "\"STR,GEO-2 BS-P\", regel \"1.35*(1)\"): sie nennt die "
                         "Bemessungssituation BS-P; der Lauf rechnet in der vorübergehenden "
                         "Bemessungssituation BS-T (steu lastfall 1)"))
        << fremde.meldungen;
    EXPECT_TRUE(Enthaelt(fremde.meldungen, "γG = 1.20 (lastUeberlagerung sicherheitsbeiwerte "
                                           "gamma_g_2) der vorübergehenden Bemessungssituation"))
        << fremde.meldungen;
}

// With the increased active earth pressure (steu nwstand 1, erhstand 50 %) gammaG is half
// gamma_g_1 and half gamma_e0g_1: 0.5·1.35 + 0.5·1.20 = 1.275, which the chapter of the
// design situation derives from its two factors and the state list prints to its third
// decimal; the rule's 1.35 is named.
TEST(Bemessungssituation, TheIncreasedActivePressureMixesGammaG) {
    const std::string dokument =
        MitAttribut(MitAttribut(ExampleText("anker_sand.xml"), "steu", "nwstand", "1"), "steu",
                    "erhstand", "50");
    const ZirfLauf lauf = RunZirf(dokument);
    ASSERT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
    using Zeile = std::vector<std::string>;
    const std::string text = rtfcheck::BodyText(lauf.bericht);
    EXPECT_TRUE(Enthaelt(text, "γG | 1.35 | sicherheitsbeiwerte gamma_g_1 | Anteil 50 % (steu "
                               "nwstand 1, erhstand 50 %)"))
        << text;
    EXPECT_EQ(BerichtsZeile(lauf.bericht, "γG,E0"),
              (Zeile{"γG,E0", "1.20", "sicherheitsbeiwerte gamma_e0g_1",
                     "Anteil 50 % (steu nwstand 1, erhstand 50 %)"}));
    EXPECT_TRUE(Enthaelt(text, "γG | 1.275 | steu nwstand 1, erhstand 50 % | Lastfall 1")) << text;
    EXPECT_EQ(BerichtsZeile(lauf.bericht, "LK 1").at(1), "1.275 · Lf 1");
    EXPECT_NEAR(
        ZahlInZelle(ZeileNach(lauf.bericht, "Nachweis des Erdwiderlagers", "1"), 4).value_or(-1.0),
        1.275, 0.005 + 1e-9);
    EXPECT_TRUE(Enthaelt(lauf.meldungen,
                         "rechnet die verankerte Wand mit γG = 1.275 (steu nwstand 1 mit "
                         "erhstand 50 %: 50 % von gamma_g_1 = 1.35, 50 % von gamma_e0g_1 = 1.20)"))
        << lauf.meldungen;
}

// The factors of the kinds no calculation takes, as a host document gives them beside the
// others: gamma_q (the variable load cases take their rules' factors), gamma_a, ggr and ggl.
const std::vector<std::string> kNieGenommen = {"gamma_q_1", "gamma_q_2", "gamma_q_3", "gamma_a_1",
                                               "gamma_a_2", "gamma_a_3", "ggr1",      "ggr2",
                                               "ggr3",      "ggl1",      "ggl2",      "ggl3"};

std::string MitNieGenommenen(std::string dokument) {
    for (const std::string& name : kNieGenommen) {
        const bool teil = name.rfind("gg", 0) == 0;
        const std::string element = teil ? "<teil" : "<sicherheitsbeiwerte";
        dokument.insert(dokument.find(element) + element.size(), " " + name + "=\"1.1\"");
    }
    return dokument;
}

// The whole partial-factor table, as the suite's host writes it into every document, leaves
// the run as it was: the same status (0 for the examples), messages and values. The factors
// it does not take are named in the report's chapter of the design situation only, in one
// row, with why: those of the kinds no calculation of the program takes (gamma_q, gamma_a,
// ggr, ggl), those of the situations not chosen, and of the run's own what its wall does not
// take: the dry cantilever takes load case 1 with its rule's factor and gammaG nowhere; water
// behind the wall standing higher takes gammaG; the increased active pressure mixes in
// gamma_e0g. A factor taken is named nowhere.
TEST(Bemessungssituation, TheHostsWholeFactorTableCompletesCleanAndTheReportNamesWhatIsNotTaken) {
    const std::string krag = ExampleText("kragwand_sand.xml");
    const std::string anker = ExampleText("anker_sand.xml");
    const auto wasser = [](std::string d) {
        for (const char* element : {"geom", "bome"}) {
            d = MitAttribut(MitAttribut(d, element, "tgh", "2.0"), element, "tgv", "5.0");
        }
        return d;
    };
    const auto erhoeht = [](const std::string& d) {
        return MitAttribut(MitAttribut(d, "steu", "nwstand", "1"), "steu", "erhstand", "50");
    };
    const std::vector<std::string> andere = {"gamma_g_2", "gamma_g_3",   "gep2",
                                             "gep3",      "gamma_e0g_2", "gamma_e0g_3"};
    const struct {
        const char* name;
        std::string dokument;
        std::vector<std::string> genommen; // of situation 1: never named
        std::vector<std::string> auch;     // of situation 1: named in the report
        int status;                        // of the variant without the factors of no use: 3
                                           // where its rule gives load case 1 another factor
    } faelle[] = {
        {"anchored", anker, {"gamma_g_1", "gep1"}, {"gamma_e0g_1"}, 0},
        {"anchored, increased active pressure",
         erhoeht(anker),
         {"gamma_g_1", "gamma_e0g_1", "gep1"},
         {},
         3},
        {"dry cantilever", krag, {"gep1"}, {"gamma_g_1", "gamma_e0g_1"}, 0},
        {"cantilever, water behind higher",
         wasser(krag),
         {"gamma_g_1", "gep1"},
         {"gamma_e0g_1"},
         3},
    };
    const std::string kZeile = "Nicht angesetzte Teilsicherheitsbeiwerte der Eingabe: ";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const ZirfLauf beispiel = RunZirf(f.dokument);
        ASSERT_TRUE(beispiel.hatErgebnis) << beispiel.meldungen;
        EXPECT_EQ(beispiel.status, f.status) << beispiel.meldungen;

        const ZirfLauf lauf = RunZirf(MitNieGenommenen(f.dokument));
        ASSERT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
        EXPECT_EQ(lauf.status, f.status) << lauf.meldungen;
        EXPECT_EQ(lauf.meldungen, beispiel.meldungen);
        EXPECT_EQ(ErgebnisXml(lauf.ergebnis).Wert({"geometrie"}, "t_cal"),
                  ErgebnisXml(beispiel.ergebnis).Wert({"geometrie"}, "t_cal"));
        const std::string text = rtfcheck::BodyText(lauf.bericht);
        const std::size_t an = text.find(kZeile);
        ASSERT_NE(an, std::string::npos) << text;
        const std::string zeile = text.substr(an, text.find('\n', an) - an);
        // A name stands whole: after a blank, before a comma, a blank or the end.
        const auto nennt = [](const std::string& wo, const std::string& name) {
            return std::regex_search(wo, std::regex("[ ]" + name + "([,; ]|$)"));
        };
        for (const std::vector<std::string>* namen : {&kNieGenommen, &andere, &f.auch}) {
            for (const std::string& name : *namen) {
                EXPECT_TRUE(nennt(zeile, name)) << name << ": " << zeile;
            }
        }
        for (const std::string& name : f.genommen) {
            EXPECT_FALSE(nennt(zeile, name)) << name << ": " << zeile;
        }

        // The values are those of the document with only the factors taken: those left out
        // were not taken. Its report names no factor as not taken.
        const ZirfLauf nur = RunZirf(NurTeilfaktoren(f.dokument, f.genommen));
        EXPECT_EQ(nur.status, beispiel.status) << nur.meldungen;
        EXPECT_EQ(nur.meldungen, beispiel.meldungen);
        EXPECT_EQ(ErgebnisXml(nur.ergebnis).Wert({"geometrie"}, "t_cal"),
                  ErgebnisXml(lauf.ergebnis).Wert({"geometrie"}, "t_cal"));
        EXPECT_EQ(BerichtsZeile(nur.bericht, "max"), BerichtsZeile(lauf.bericht, "max"));
        EXPECT_FALSE(Enthaelt(rtfcheck::BodyText(nur.bericht), kZeile));
    }
}

// A combination whose action kind names another design situation than the run's is named,
// each once; one of the run's own, or one that names none, is not.
TEST(Bemessungssituation, ACombinationOfAnotherSituationIsNamed) {
    // Run in BS-P.
    std::string dokument = ExampleText("kragwand_sand.xml");
    dokument = MitErgebnis(
        dokument, Ergebnis("STR,GEO-2 BS-T", "1.2*(1)") + Ergebnis("STR,GEO-2 BS-P", "1.35*(1)") +
                      Ergebnis("STR,GEO", "1.3*(1)") + Ergebnis("STR,GEO-2 bs-a", "1.1*(1)") +
                      Ergebnis("SLS BS-T", "1.0*(1)"));
    const ZirfLauf lauf = RunZirf(dokument);
    ASSERT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
    EXPECT_EQ(lauf.status, 3);
    const auto nennt = [&lauf](int nr) {
        return Anzahl(lauf.meldungen, "results result nr " + std::to_string(nr) + " (art");
    };
    EXPECT_EQ(nennt(1), 1) << lauf.meldungen;
    EXPECT_TRUE(Enthaelt(lauf.meldungen, "sie nennt die Bemessungssituation BS-T; der Lauf "
                                         "rechnet in der ständigen Bemessungssituation BS-P "
                                         "(steu lastfall 0)"));
    EXPECT_EQ(nennt(2), 0) << lauf.meldungen;
    EXPECT_EQ(nennt(3), 0) << lauf.meldungen;
    EXPECT_EQ(nennt(4), 1) << lauf.meldungen; // a lower-case "bs-a" names BS-A all the same
    EXPECT_EQ(nennt(5), 0) << lauf.meldungen; // not a design combination: never computed
    // The wall without anchor takes each rule's factor for load case 1: the depth is that of
    // the largest, 1.35 (no water, no compaction take gammaG here, so no rule is named for
    // it).
    EXPECT_FALSE(Enthaelt(lauf.meldungen, "Die Wand ohne Anker rechnet Lastfall 1"));
    EXPECT_EQ(BerichtsZeile(lauf.bericht, "maßgebender Lastzustand (Einbindetiefe)").at(1), "LK 2");
}

// The wall without anchor takes load case 1 with its rule's factor and the excess water with
// gammaG: a rule whose factor differs from gammaG is named where the water takes gammaG.
TEST(Bemessungssituation, TheCantileverNamesARuleBesideTheGammaGOfItsWater) {
    std::string dokument = ExampleText("kragwand_sand.xml");
    for (const char* element : {"geom", "bome"}) {
        dokument = MitAttribut(MitAttribut(dokument, element, "tgh", "2.0"), element, "tgv", "5.0");
    }
    const ZirfLauf lauf = RunZirf(dokument);
    ASSERT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
    EXPECT_TRUE(Enthaelt(lauf.meldungen,
                         "Die Wand ohne Anker rechnet Lastfall 1 (Eigengewicht des Bodens und "
                         "ständige Lasten) mit dem Faktor seiner Regel, Wasserüberdruck mit "
                         "γG = 1.35 (lastUeberlagerung sicherheitsbeiwerte gamma_g_1)"))
        << lauf.meldungen;
    EXPECT_TRUE(Enthaelt(lauf.meldungen, "result nr 1 mit 1.20 (regel \"1.2*(1)\")"))
        << lauf.meldungen;
    EXPECT_FALSE(Enthaelt(lauf.meldungen, "result nr 2 mit")) << lauf.meldungen;
    // Its states keep their rules' factors, as they are computed.
    EXPECT_EQ(BerichtsZeile(lauf.bericht, "LK 1").at(1), "1.20 · Lf 1");
    EXPECT_EQ(BerichtsZeile(lauf.bericht, "LK 2").at(1), "1.35 · Lf 1");
    EXPECT_EQ(BerichtsZeile(lauf.bericht, "γG"),
              (std::vector<std::string>{"γG", "1.35", "sicherheitsbeiwerte gamma_g_1",
                                        "Wasserüberdruck"}));
    EXPECT_TRUE(Enthaelt(rtfcheck::BodyText(lauf.bericht),
                         "Jeder Lastfall nimmt den Faktor der Regel seiner Lastkombination, auch "
                         "Lastfall 1 (Eigengewicht des Bodens und ständige Lasten)."));
}

// A load case whose loads no design combination takes is named with its loads (status 3);
// before, a 30 kN/m² surcharge of load case 3 was dropped with status 0. Once a rule takes
// it, it is not named and deepens the wall.
TEST(Bemessungssituation, ALoadCaseNoCombinationTakesIsNamed) {
    // kragwand_sand_lasten.xml: load cases 1 and 2, rules 1.35*(1)+1.5*(2) and 1.35*(1); only
    // the factor taken (gep1) left, so that no other warning speaks.
    std::string basis = NurTeilfaktoren(ExampleText("kragwand_sand_lasten.xml"), {"gep1"});
    const std::string faelle = "<lastfall lf=\"2\" einw=\"2\"/>";
    basis.replace(basis.find(faelle), faelle.size(),
                  faelle + "\n        <lastfall lf=\"3\" einw=\"2\"/>");
    const std::string verkehr = "<gruppe art=\"1\" lf=\"2\" bez=\"Verkehr\" v=\"10\"/>";
    basis.replace(basis.find(verkehr), verkehr.size(),
                  verkehr + "\n      <gruppe art=\"1\" lf=\"3\" bez=\"Silo\" v=\"30\"/>");

    const ZirfLauf ohne = RunZirf(basis);
    EXPECT_EQ(ohne.status, 3) << ohne.meldungen;
    EXPECT_EQ(ohne.meldungen.substr(0, ohne.meldungen.find('\n')),
              "Lastfall 3: keine Lastfallkombination STR,GEO (lastUeberlagerung results result "
              "regel) nimmt ihn mit einem Faktor über 0; seine Lasten wirken in keinem "
              "Lastzustand: Flächenlast 3 \"Silo\" (last gruppe art 1).");
    EXPECT_EQ(Anzahl(ohne.meldungen, "Lastfall 2:"), 0);
    // The load acts nowhere: the wall is that of the example.
    const ZirfLauf beispiel =
        RunZirf(NurTeilfaktoren(ExampleText("kragwand_sand_lasten.xml"), {"gep1"}));
    ASSERT_EQ(beispiel.status, 0) << beispiel.meldungen;
    EXPECT_EQ(ErgebnisXml(ohne.ergebnis).Wert({"geometrie"}, "t_cal"),
              ErgebnisXml(beispiel.ergebnis).Wert({"geometrie"}, "t_cal"));

    const ZirfLauf mit =
        RunZirf(MitErgebnis(basis, Ergebnis("STR,GEO-2 BS-P", "1.35*(1)+1.5*(2+3)") +
                                       Ergebnis("STR,GEO-2 BS-P", "1.35*(1)")));
    EXPECT_EQ(mit.status, 0) << mit.meldungen;
    EXPECT_GT(ErgebnisXml(mit.ergebnis).Wert({"geometrie"}, "t_cal").value_or(0.0),
              ErgebnisXml(ohne.ergebnis).Wert({"geometrie"}, "t_cal").value_or(0.0) + 0.1);
}

} // namespace
