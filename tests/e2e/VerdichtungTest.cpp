// Compaction earth pressure run through zirf: the wall of examples/kragwand_sand.xml
// compacted by a roller or a plate, against its closed forms; the report's compaction
// table against the figure derived by hand; and compaction never making a wall shorter
// or its moment smaller.
#include "../platform/RtfStructureCheck.h"
#include "../support/Examples.h"
#include "../support/NachweisZeilen.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "Geschlossen.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using geschlossen::Figur;
using geschlossen::Figuren;
using geschlossen::SandWand;

// The data of examples/kragwand_sand.xml: one sand, phi 30° (Ka = 1/3, Kp = 3, K0 = 0.5),
// 18 kN/m³, no wall friction, excavation 3 m, governing combination 1.35·G, gamma_G 1.35.
constexpr double kGamma = 18.0;
constexpr double kPhi = 30.0;
constexpr double kHe = 3.0;
constexpr double kFaktor = 1.35;
constexpr double kGammaG = 1.35; // the compaction pressure's design factor
constexpr double kPassiv = 1.0 / 1.4;
// The wall without compaction: 7.396 m (KragwandSandTest).
constexpr double kTiefeOhne = 7.396;
// The iteration stops once its step is below 1 mm; the root lies within two steps.
constexpr double kTolT = 0.002;
// Values printed with two and with three decimals.
constexpr double kZwei = 0.005 + 1e-9;
constexpr double kDrei = 0.0005 + 1e-9;

// One attribute of the input set to a value; the compaction values are read from `steu`
// and again from `bome`, which wins, so both are set alike.
struct Attribut {
    const char* element;
    const char* name;
    const char* wert;
};

std::string Dokument(const std::string& basis, const std::vector<Attribut>& attribute) {
    std::string d = basis;
    for (const Attribut& a : attribute) {
        d = MitAttribut(d, a.element, a.name, a.wert);
    }
    return d;
}

std::vector<Attribut> Verdichtung(const char* geraet, const char* bp, const char* eg,
                                  const char* zk) {
    std::vector<Attribut> a;
    for (const char* element : {"steu", "bome"}) {
        a.insert(a.end(), {{element, "mitverd", "1"},
                           {element, "geraet", geraet},
                           {element, "bp", bp},
                           {element, "eg", eg},
                           {element, "zk", zk}});
    }
    return a;
}

// A compaction figure by hand: straight between its points (depth, ordinate), from the
// ground at depth 0.
struct Handfigur {
    std::vector<std::pair<double, double>> punkte;

    double Bei(double y) const {
        for (std::size_t k = 1; k < punkte.size(); ++k) {
            const auto [y1, e1] = punkte[k - 1];
            const auto [y2, e2] = punkte[k];
            if (y <= y2) {
                return e1 + (e2 - e1) * (y - y1) / (y2 - y1);
            }
        }
        return 0.0;
    }
    // Its straight pieces times a factor, as the closed forms take loads.
    Figuren Stuecke(double faktor) const {
        Figuren f;
        for (std::size_t k = 1; k < punkte.size(); ++k) {
            f.push_back({punkte[k - 1].first, punkte[k].first, faktor * punkte[k - 1].second,
                         faktor * punkte[k].second});
        }
        return f;
    }
};

// A roller of 90 kN/m (vibrating, eg 40 + zk 50): zkrit = sqrt(2·90·K0² / (gamma·pi·(1 −
// K0²))) = sqrt(10 / (3·pi)) = 1.030065 m, its ordinate zkrit·gamma·(1/K0 − K0) =
// 27·zkrit = 27.81 kN/m², zero again at zkrit/K0² = 4·zkrit = 4.120 m.
Handfigur Walze() {
    const double zkrit = std::sqrt(10.0 / (3.0 * std::numbers::pi));
    return {{{0.0, 0.0}, {zkrit, 27.0 * zkrit}, {4.0 * zkrit, 0.0}}};
}
// A plate 0.5 m wide (bp). Its active figure runs through (0.4·bp, 0.4·bp·gamma·(Kp − Ka))
// = (0.2, 9.6) and (1.3·bp, 0.4·bp·gamma·Kp − 1.3·bp·gamma·Ka) = (0.65, 10.8 − 3.9 = 6.9)
// to zero at 2.6·bp = 1.3 m; the one at rest through (0.4·bp, 0.4·bp·gamma·(Kp − K0)) =
// (0.2, 9.0) to zero at 0.4·bp·Kp/K0 = 1.2 m.
Handfigur PlatteAktiv() {
    return {{{0.0, 0.0}, {0.2, 9.6}, {0.65, 6.9}, {1.3, 0.0}}};
}
Handfigur PlatteRuhe() {
    return {{{0.0, 0.0}, {0.2, 9.0}, {1.2, 0.0}}};
}

// The rows of the report's compaction table: layer, kind, depth, eo, eu, Eh, yE.
std::vector<std::vector<std::string>> Verdichtungstabelle(const std::string& rtf) {
    std::istringstream zeilen(rtfcheck::BodyText(rtf));
    std::string zeile;
    std::vector<std::vector<std::string>> tabelle;
    bool drin = false;
    int kopf = 0;
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> z = Zellen(zeile);
        if (!drin) {
            drin = z.size() == 7 && z[0] == "Schicht" && z[1] == "Art";
            kopf = 1; // the units below the head
            continue;
        }
        if (kopf-- > 0) {
            continue;
        }
        if (z.size() != 7 || !ZahlAusText(z[0])) {
            break;
        }
        tabelle.push_back(z);
    }
    return tabelle;
}

// The closed forms of the compacted wall: its foot from the balance of the design moments
// about it, the point of zero design shear, the design bending moment there.
struct Geschlossen {
    double t, zMax, mMax, mSohle;
};

Geschlossen Rechne(const Handfigur& figur) {
    SandWand w{kGamma, kPhi, kHe, kFaktor, kPassiv};
    w.lastenD = figur.Stuecke(kGammaG);
    Geschlossen g{};
    g.t = geschlossen::Nullstelle([&](double t) { return w.MomentD(t, t); }, kHe + 0.01, 30.0);
    g.zMax =
        geschlossen::Nullstelle([&](double z) { return w.EaD(z) - w.EpD(z); }, kHe + 0.01, g.t);
    g.mMax = w.BiegemomentD(g.zMax);
    g.mSohle = w.BiegemomentD(kHe);
    return g;
}

struct Fall {
    const char* name;
    std::vector<Attribut> eingabe;
    const char* art;            // the kind the table names
    Handfigur figur;            // the figure the wall takes
    std::vector<double> tiefen; // the bottoms of the table's rows
    bool geschlossen;           // closed forms for depth and moment (active mode only)
};

std::vector<Fall> Faelle() {
    const auto mit = [](std::vector<Attribut> a, std::vector<Attribut> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Attribut> walze = Verdichtung("1", "0", "40", "50");
    const std::vector<Attribut> platte = Verdichtung("0", "0.5", "0", "0");
    const double zkrit = Walze().punkte[1].first;
    // Layer bottoms down to the excavation: the figures' points, the excavation's half
    // (1.5 m, where the redistribution switch of the example splits) and 3 m.
    return {
        // The roller in the active mode: before, no pressure at all beneath a report that
        // said it was taken.
        {"Walze aktiv", walze, "Ruhedruck", Walze(), {zkrit, 1.5, 3.0}, true},
        {"Platte aktiv", platte, "aktiver Erddruck", PlatteAktiv(), {0.2, 0.65, 1.2, 1.3}, true},
        // The mixed mode takes the plate's active figure and a roller's at rest.
        {"Platte erhöht",
         mit(platte, {{"steu", "nwstand", "1"}, {"steu", "erhstand", "50"}}),
         "aktiver Erddruck",
         PlatteAktiv(),
         {0.2, 0.65, 1.2, 1.3},
         false},
        {"Walze erhöht",
         mit(walze, {{"steu", "nwstand", "1"}, {"steu", "erhstand", "50"}}),
         "Ruhedruck",
         Walze(),
         {zkrit, 1.5, 3.0},
         false},
        // At rest on the active side, active on the passive one: the table follows the
        // active side, whose mode the calculation takes.
        {"Platte Ruhedruck",
         mit(platte, {{"steu", "nwstand", "2"}}),
         "Ruhedruck",
         PlatteRuhe(),
         {0.2, 0.65, 1.2},
         false},
    };
}

TEST(Verdichtung, TheWallTakesTheFigureItsReportShows) {
    const std::string basis = ExampleText("kragwand_sand.xml");
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        const ZirfLauf lauf = RunZirf(Dokument(basis, fall.eingabe));
        // The compaction takes gammaG, load case 1 each rule's factor: the example's milder
        // rule 1.2·(1) differs from it (and with the increased active pressure 1.35·(1) from
        // its mixed gammaG), which the run names.
        ASSERT_TRUE(NurHinweise(lauf, {kHinweisKragwandGammaG}))
            << lauf.status << " " << lauf.meldungen;
        EXPECT_NE(
            rtfcheck::BodyText(lauf.bericht).find("Verdichtungserddruck wird berücksichtigt."),
            std::string::npos);

        // The table: one row per layer down to the excavation with pressure, each the
        // hand figure between the row above and its own depth; its cells agree with
        // each other (eo is the eu above, Eh the trapezoid of eo and eu).
        const auto tabelle = Verdichtungstabelle(lauf.bericht);
        ASSERT_EQ(tabelle.size(), fall.tiefen.size());
        double oben = 0.0;
        double euOben = 0.0;
        for (std::size_t k = 0; k < tabelle.size(); ++k) {
            SCOPED_TRACE(k);
            const std::vector<std::string>& z = tabelle[k];
            const double y = fall.tiefen[k];
            const Figur f{oben, y, fall.figur.Bei(oben), fall.figur.Bei(y)};
            EXPECT_EQ(z[1], fall.art);
            EXPECT_NEAR(ZahlInZelle(z, 2).value_or(-1.0), y, kDrei);
            EXPECT_NEAR(ZahlInZelle(z, 3).value_or(-1.0), f.e1, kZwei);
            EXPECT_NEAR(ZahlInZelle(z, 4).value_or(-1.0), f.e2, kZwei);
            EXPECT_NEAR(ZahlInZelle(z, 5).value_or(-1.0), f.Kraft(), kZwei);
            EXPECT_NEAR(ZahlInZelle(z, 6).value_or(-1.0), f.Moment(0.0) / f.Kraft(), kDrei);
            const double eo = ZahlInZelle(z, 3).value_or(-1.0);
            const double eu = ZahlInZelle(z, 4).value_or(-1.0);
            EXPECT_NEAR(eo, euOben, 1e-9);
            EXPECT_NEAR(ZahlInZelle(z, 5).value_or(-1.0), (eo + eu) / 2.0 * (y - oben),
                        kZwei * (1.0 + (y - oben)));
            oben = y;
            euOben = eu;
        }

        if (!fall.geschlossen) {
            continue;
        }
        // Depth and moments of the wall with the compaction pressure (times gamma_G) on
        // the active side.
        const Geschlossen g = Rechne(fall.figur);
        const ErgebnisXml xml(lauf.ergebnis);
        const double t = xml.Wert({"geometrie"}, "t_cal").value_or(-1.0);
        EXPECT_NEAR(t, g.t, kTolT);
        EXPECT_GT(t, kTiefeOhne + 0.1);
        const auto sohle = BerichtsZeile(lauf.bericht, "Sohle");
        EXPECT_NEAR(std::fabs(ZahlInZelle(sohle, 2).value_or(0.0)), g.mSohle, kZwei);
        const auto max = BerichtsZeile(lauf.bericht, "max");
        EXPECT_NEAR(ZahlInZelle(max, 1).value_or(-1.0), g.zMax, 0.01);
        EXPECT_NEAR(std::fabs(ZahlInZelle(max, 2).value_or(0.0)), g.mMax, 0.05);
    }
}

// The closed forms of the roller's wall by hand: the figure's resultant 27·zkrit·4·zkrit/2 =
// 54·zkrit² = 180/pi = 57.30 kN/m; the foot 9.484 m below the head and the largest design
// moment 465.99 kNm/m at 6.644 m, against 7.396 m and 124.20 kNm/m without compaction.
TEST(Verdichtung, ClosedFormsOfTheRollersWall) {
    const Handfigur w = Walze();
    double kraft = 0.0;
    for (const Figur& f : w.Stuecke(1.0)) {
        kraft += f.Kraft();
    }
    EXPECT_NEAR(kraft, 180.0 / std::numbers::pi, 1e-9);
    const Geschlossen g = Rechne(w);
    EXPECT_NEAR(g.t, 9.484, 0.001);
    EXPECT_NEAR(g.zMax, 6.644, 0.001);
    EXPECT_NEAR(g.mMax, 465.99, 0.01);
    // Without compaction the same forms give the example's wall.
    const Geschlossen ohne = Rechne(Handfigur{{{0.0, 0.0}, {1.0, 0.0}}});
    EXPECT_NEAR(ohne.t, kTiefeOhne, 0.001);
    EXPECT_NEAR(ohne.mMax, 124.20, 0.01);
}

// A wall's foot and its largest design moment, with and without compaction.
struct Wand {
    double t;
    double mMax;
};

Wand Rechne(const std::string& dokument) {
    const ZirfLauf lauf = RunZirf(dokument);
    // With the increased active pressure gammaG is 1.275, half gamma_g and half gamma_e0g,
    // where the rules give load case 1 1.35: the run names that where gammaG acts. The
    // anchored walls are taken without their variable loads: the run names the load case
    // no rule takes any more.
    EXPECT_TRUE(lauf.status == 0 ||
                NurHinweise(lauf, {kHinweisKragwandGammaG, kHinweisAnkerGammaG,
                                   "Lastfall 2: keine Lastfallkombination STR,GEO"}))
        << lauf.status << " " << lauf.meldungen;
    const ErgebnisXml xml(lauf.ergebnis);
    const Wand w{xml.Wert({"geometrie"}, "t_cal").value_or(-1.0),
                 std::fabs(ZahlInZelle(BerichtsZeile(lauf.bericht, "max"), 2).value_or(0.0))};
    EXPECT_GT(w.t, 0.0);
    EXPECT_GT(w.mMax, 0.0);
    return w;
}

// Each earth-pressure mode of a wall, without compaction and with a plate and a roller:
// the compacted wall is never shorter, its largest moment never smaller.
void NieKuerzer(const std::string& basis) {
    const std::vector<Attribut> platte = Verdichtung("0", "0.5", "0", "0");
    const std::vector<Attribut> walze = Verdichtung("1", "0", "40", "50");
    for (const char* nwstand : {"0", "1", "2"}) {
        const std::string modus =
            Dokument(basis, {{"steu", "nwstand", nwstand}, {"steu", "erhstand", "50"}});
        const Wand ohne = Rechne(modus);
        for (const auto& [name, geraet] :
             {std::pair{"Platte", platte}, std::pair{"Walze", walze}}) {
            SCOPED_TRACE(testing::Message() << name << " nwstand " << nwstand);
            const Wand mit = Rechne(Dokument(modus, geraet));
            EXPECT_GE(mit.t, ohne.t - kTolT);
            EXPECT_GE(mit.mMax, ohne.mMax - kZwei);
        }
    }
}

// Cantilevered walls: with water, cohesion and variable loads (kragwand), with loads in
// sand (kragwand_sand_lasten).
TEST(Verdichtung, NeverShortensACantileverNorLowersItsMoment) {
    for (const char* beispiel : {"kragwand.xml", "kragwand_sand_lasten.xml"}) {
        SCOPED_TRACE(beispiel);
        NieKuerzer(ExampleText(beispiel));
    }
}

// Anchored walls, free and fixed at the foot, with the anchor near the head so that the
// compaction presses below it, and without variable loads. Two things of the anchored
// wall's model lie outside this: compaction above the anchor turns the wall about it the
// other way and may shorten it, and a layer that takes its compaction in place of its
// variable loads, having the larger design force, may lose loads that weigh more in the
// moment about the anchor.
TEST(Verdichtung, NeverShortensAnAnchoredWallNorLowersItsMoment) {
    for (const char* beispiel : {"anker_sand.xml", "anker_eingespannt.xml"}) {
        SCOPED_TRACE(beispiel);
        NieKuerzer(Dokument(ExampleText(beispiel),
                            {{"geom", "tiefe_anker", "0.2"}, {"result", "regel", "1.35*(1)"}}));
    }
}

} // namespace
