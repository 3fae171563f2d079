// Every load of the input acts with its meaning or is named, run through zirf on the
// cantilever of examples/kragwand_sand.xml (one dry sand, phi 30°, no wall friction,
// excavation 3 m; the combinations 1.2·(1) and 1.35·(1), the second governing) with one
// load of load case 1 added. Expected values by hand from the closed forms of the wall in
// one sand (Geschlossen.h): the moments about the foot of the soil and of the loads with
// gamma_G 1.35 against the passive side with 1/1.4.
#include "../support/Examples.h"
#include "Bericht.h"
#include "ErgebnisXml.h"
#include "Geschlossen.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using geschlossen::Nullstelle;
using geschlossen::SandWand;

constexpr double kGamma = 18.0;    // kN/m³
constexpr double kPhi = 30.0;      // degrees: Ka = 1/3, Kp = 3
constexpr double kHe = 3.0;        // m
constexpr double kGammaG = 1.35;   // the governing combination 1.35·(1)
constexpr double kGammaMild = 1.2; // the other one, 1.2·(1)
constexpr double kP = 1.0 / 1.4;   // eta_p / gamma_Ep
constexpr double kG = 86.0;        // kg/m² of wall: 0.86 kN/m per metre
constexpr double kWely = 1100.0;   // cm³/m
constexpr double kA = 110.0;       // cm²/m
// The iteration stops within this of the balance (m).
constexpr double kTolT = 0.002;

// The example with these load groups; a head load with `stelle` 1 stands at tiefeAnker on
// the wall without anchor.
std::string Mit(const std::string& gruppen, const std::string& tiefeAnker = "0") {
    std::string d = ExampleText("kragwand_sand.xml");
    d.replace(d.find("tiefe_anker=\"0\""), 15, "tiefe_anker=\"" + tiefeAnker + "\"");
    return d.replace(d.find("<last/>"), 7, "<last>\n" + gruppen + "\n    </last>");
}

// The wall of the governing state; `last` adds the design moment about the foot t of the
// loads on the wall, in the sense of the soil's (toward the excavation positive).
double Tiefe(const std::function<double(double)>& last = nullptr) {
    const SandWand w{kGamma, kPhi, kHe, kGammaG, kP};
    return Nullstelle([&](double t) { return w.MomentD(t, t) - (last ? last(t) : 0.0); },
                      kHe + 0.01, 30.0);
}

double TCal(const ZirfLauf& lauf) {
    return ErgebnisXml(lauf.ergebnis).Wert({"geometrie"}, "t_cal").value_or(-1.0);
}

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// The balance of the unloaded wall: 1.35·18·t³/18 = 18·3·(t - 3)³/(6·1.4), t = 7.3963 m.
TEST(Lastwirkung, UnloadedWallByHand) {
    EXPECT_NEAR(Tiefe(), 7.3963, 0.0001);
}

// A permanent vertical head load of 100 kN/m (a load the wall itself carries): the depth
// stays that of the unloaded wall (it has no horizontal part), the normal force below it
// and the vertical-force check's sums carry it with their factors, and the steel check
// takes that normal force.
TEST(Lastwirkung, AVerticalHeadLoadLoadsTheWall) {
    const ZirfLauf lauf = RunZirf(Mit(
        "<gruppe art=\"0\" lf=\"1\" stelle=\"0\" bez=\"Auflager\" v=\"100\" h=\"0\" m=\"0\"/>"));
    ASSERT_TRUE(lauf.status == 0) << lauf.status << " " << lauf.meldungen;
    const double t = Tiefe();
    EXPECT_NEAR(TCal(lauf), t, kTolT);

    // The vertical-force check in its least state, 1.2·(1): the wall's weight down to t and
    // the load, 1.2·(0.86·t + 100) = 127.63 kN/m (before: 7.63); no wall friction, no C.
    const ErgebnisXml xml(lauf.ergebnis);
    const double summe = kGammaMild * (kG / 100.0 * t + 100.0);
    EXPECT_NEAR(summe, 127.633, 0.001);
    EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "summe").value_or(-1.0), summe, 0.01);
    EXPECT_EQ(xml.Text({"trag", "vertikal"}, "lastzustand").value_or(""), "LK 1");
    // The sum is its rows: the weight and the load's row.
    EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "eavk").value_or(-1.0), kGammaMild * 100.0, 1e-9);
    EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "gk").value_or(0.0) +
                    xml.Wert({"trag", "vertikal"}, "eavk").value_or(0.0),
                xml.Wert({"trag", "vertikal"}, "summe").value_or(-1.0), 1e-9);

    // The normal force at the excavation level, the greatest of the states:
    // 1.35·(0.86·3 + 100) = 138.48 kN/m.
    const auto sohle = BerichtsZeile(lauf.bericht, "Sohle");
    ASSERT_EQ(sohle.size(), 5u);
    EXPECT_NEAR(ZahlInZelle(sohle, 3).value_or(-1.0), 138.483, 0.005 + 1e-9);

    // The steel check at the greatest moment z (where the design shear vanishes): the
    // moment of the unloaded wall and the normal force of that section,
    // 1.35·(0.86·z + 100), which holds nothing of the wall below it.
    const SandWand w{kGamma, kPhi, kHe, kGammaG, kP};
    const double z = Nullstelle([&](double y) { return w.EaD(y) - w.EpD(y); }, kHe, t);
    const double n = kGammaG * (kG / 100.0 * z + 100.0);
    const double sigma = 100.0 * w.BiegemomentD(z) / kWely + n / kA;
    EXPECT_NEAR(xml.Wert({"profil"}, "sigma_d").value_or(-1.0), sigma, 0.005 * sigma);
}

// The anchored wall of examples/anker_sand.xml (a ground anchor 1.5 m deep, excavation 7 m)
// with a permanent vertical head load of 100 kN/m at the anchor's depth: it has no
// horizontal part, so the depth and the anchor force stay those of the unloaded wall, and
// it adds gamma_G·100 = 1.35·100 = 135 kN/m to the normal force below its point (at the
// excavation level and at the greatest moment) and to the vertical-force check's sum.
TEST(Lastwirkung, AVerticalHeadLoadAtTheAnchorLoadsTheWallBelowIt) {
    std::string mit = ExampleText("anker_sand.xml");
    const std::string ohneLast = mit;
    mit.replace(mit.find("<last/>"), 7,
                "<last>\n<gruppe art=\"0\" lf=\"1\" stelle=\"1\" bez=\"Auflager\" v=\"100\" "
                "h=\"0\" m=\"0\"/>\n    </last>");
    const ZirfLauf ohne = RunZirf(ohneLast);
    const ZirfLauf lauf = RunZirf(mit);
    ASSERT_EQ(ohne.status, 0) << ohne.meldungen;
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    EXPECT_DOUBLE_EQ(TCal(lauf), TCal(ohne));
    const auto ad = [](const ZirfLauf& l) {
        return ZahlInZelle(BerichtsZeile(l.bericht, "Ankerkraft horizontal", "Ad"), 2);
    };
    EXPECT_EQ(ad(lauf), ad(ohne));
    constexpr double kLast = kGammaG * 100.0;
    const auto summe = [](const ZirfLauf& l) {
        return ErgebnisXml(l.ergebnis).Wert({"trag", "vertikal"}, "summe").value_or(-1e9);
    };
    EXPECT_NEAR(summe(lauf) - summe(ohne), kLast, 1e-6);
    // The table of internal forces prints N to 0.01 kN/m.
    for (const auto& [stelle, dazu] : {std::pair{"Sohle", kLast}, std::pair{"max", kLast}}) {
        SCOPED_TRACE(stelle);
        const auto n = [&](const ZirfLauf& l) {
            return ZahlInZelle(BerichtsZeile(l.bericht, stelle), 3).value_or(-1e9);
        };
        EXPECT_NEAR(n(lauf) - n(ohne), dazu, 0.01 + 1e-9);
    }
}

// A horizontal force on the wall acts at its depth: a head load at the head or at
// `tiefe_anker` (1 m here), and a line load's h on the wall line, which presses on the soil
// as the same load just behind the wall does: its earth pressure is all of h, spread over
// the depths where the lines at phi and at the slip angle from its point reach the wall,
// which close on its depth as the point reaches the wall line. Each wall is the hand value
// of the balance 1.35·(soil + h·(t - y) + m) = passive; at the head the head load and the
// line load give the same wall (the line load's spread from 1 cm behind the wall lies
// within 1 cm·tan 60° of its depth: its lever differs by less than 2 cm·20 kN/m).
TEST(Lastwirkung, AHorizontalForceOnTheWallActsAtItsDepth) {
    const struct {
        const char* name;
        const char* gruppe;
        double y, h, m;
    } faelle[] = {
        {"Kopflast", "<gruppe art=\"0\" lf=\"1\" stelle=\"0\" bez=\"K\" v=\"0\" h=\"20\" m=\"0\"/>",
         0.0, 20.0, 0.0},
        {"Linienlast am Kopf",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"0\" y=\"0\" v=\"0\" h=\"20\" m=\"0\"/>", 0.0,
         20.0, 0.0},
        {"Linienlast auf der Wandlinie in 1 m Tiefe",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"0\" y=\"1\" v=\"0\" h=\"20\" m=\"0\"/>", 1.0,
         20.0, 0.0},
        {"Kopflast in 1 m Tiefe mit Moment",
         "<gruppe art=\"0\" lf=\"1\" stelle=\"1\" bez=\"K\" v=\"0\" h=\"20\" m=\"10\"/>", 1.0, 20.0,
         10.0},
    };
    std::vector<double> tiefen;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const double t = Tiefe([&](double fuss) { return kGammaG * (f.h * (fuss - f.y) + f.m); });
        const ZirfLauf lauf = RunZirf(Mit(f.gruppe, "1"));
        ASSERT_TRUE(lauf.status == 0) << lauf.status << " " << lauf.meldungen;
        EXPECT_NEAR(TCal(lauf), t, kTolT);
        tiefen.push_back(TCal(lauf));
    }
    // By hand: 8.4579 m at the head, 8.4047 m for the force and the moment 1 m deeper.
    EXPECT_NEAR(Tiefe([](double t) { return kGammaG * 20.0 * t; }), 8.4579, 0.0001);
    EXPECT_NEAR(Tiefe([](double t) { return kGammaG * (20.0 * (t - 1.0) + 10.0); }), 8.4047,
                0.0001);
    EXPECT_NEAR(tiefen.at(0), tiefen.at(1), kTolT);
}

// A permanent vertical line load of 50 kN/m on the wall line 2 m deep (a crane rail at the
// edge) presses on the soil just behind the wall, not on the wall: its earth pressure is
// v·tan(θa − φ) = 50·tan 30° = 28.868 kN/m (Coulomb's wedge without wall friction, θa =
// 45° + φ/2 = 60°), all of it at its depth (the lines at φ and θa from its point close on
// it; spread from 1 cm behind the wall it lies within 1 cm·tan 60° of 2 m). The wall is the
// hand value of the balance 1.35·(soil + 28.868·(t − 2)) = passive. The load is no force
// in the wall: without wall friction its earth pressure has no vertical part, so the
// normal force at the excavation level stays the wall's weight, 1.35·0.86·3 = 3.483 kN/m,
// and the vertical-force check's sum that of the unloaded wall, 1.2·0.86·t.
TEST(Lastwirkung, AVerticalLineLoadOnTheWallLinePressesOnTheSoil) {
    const ZirfLauf lauf = RunZirf(Mit(
        "<gruppe art=\"3\" lf=\"1\" bez=\"Kranbahn\" x=\"0\" y=\"2\" v=\"50\" h=\"0\" m=\"0\"/>"));
    ASSERT_TRUE(lauf.status == 0) << lauf.status << " " << lauf.meldungen;
    const double e = 50.0 * std::tan(30.0 * geschlossen::kPi / 180.0);
    EXPECT_NEAR(e, 28.868, 0.001);
    const double t = Tiefe([&](double fuss) { return kGammaG * e * (fuss - 2.0); });
    EXPECT_GT(t, Tiefe() + 0.5);
    EXPECT_NEAR(TCal(lauf), t, kTolT);

    const auto sohle = BerichtsZeile(lauf.bericht, "Sohle");
    ASSERT_EQ(sohle.size(), 5u);
    EXPECT_NEAR(ZahlInZelle(sohle, 3).value_or(-1.0), kGammaG * kG / 100.0 * kHe, 0.005 + 1e-9);
    const ErgebnisXml xml(lauf.ergebnis);
    EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "summe").value_or(-1.0),
                kGammaMild * kG / 100.0 * TCal(lauf), 0.01);
}

// A load on the ground at the wall acts as the limit of the same load just behind it: on
// the anchored wall of examples/anker_sand.xml (anchor 1.5 m, excavation 7 m) a permanent
// line load 2 m deep, vertical (50 kN/m) or horizontal (20 kN/m), at x 0, 1 mm, 1 cm and
// 2 cm gives the same anchor force, depth and greatest moment within 0.5 % (its earth
// pressure, v·tan 30° or h, closes on its depth: from 2 cm behind the wall its resultant
// lies 2 cm·(2 tan 30° + tan 60°)/3 = 2 cm below it, which moves the moments by
// 0.8 kNm/m at most), and each is well above the unloaded wall's (the load
// acts: Ad of the unloaded wall, by hand 146.74 kN/m, grows by more than a tenth of the
// load's earth pressure).
TEST(Lastwirkung, ALoadAtTheWallLineActsAsJustBehindIt) {
    const auto lauf = [](const std::string& gruppen) {
        std::string d = ExampleText("anker_sand.xml");
        d.replace(d.find("<last/>"), 7, "<last>\n" + gruppen + "\n    </last>");
        return RunZirf(d);
    };
    struct Werte {
        double ad, t, m;
    };
    const auto werte = [](const ZirfLauf& l) {
        const ErgebnisXml xml(l.ergebnis);
        return Werte{xml.Wert({"trag", "horizontal"}, "ad").value_or(-1.0), TCal(l),
                     std::fabs(ZahlInZelle(BerichtsZeile(l.bericht, "max"), 2).value_or(0.0))};
    };
    const ZirfLauf ohne = lauf("");
    ASSERT_EQ(ohne.status, 0) << ohne.meldungen;
    const Werte unbelastet = werte(ohne);
    // The beam's anchor force, as every chapter prints it: the beam places a triangle's
    // resultant at 0.6666 of its length, which takes up to 1e-4 of Ea,d (533.7 kN/m).
    EXPECT_NEAR(unbelastet.ad, 146.74, 0.06);
    EXPECT_GT(unbelastet.m, 100.0);
    // Each with its earth pressure: 50·tan 30° = 28.87 kN/m, or all of h.
    const struct {
        const char* name;
        const char* v;
        const char* h;
        double e;
    } arten[] = {{"vertikal", "50", "0", 28.87}, {"horizontal", "0", "20", 20.0}};
    for (const auto& art : arten) {
        std::vector<Werte> w;
        for (const char* x : {"0", "0.001", "0.01", "0.02"}) {
            SCOPED_TRACE(std::string(art.name) + " x " + x);
            const ZirfLauf l =
                lauf("<gruppe art=\"3\" lf=\"1\" bez=\"Kranbahn\" x=\"" + std::string(x) +
                     "\" y=\"2\" v=\"" + art.v + "\" h=\"" + art.h + "\" m=\"0\"/>");
            ASSERT_EQ(l.status, 0) << l.meldungen;
            w.push_back(werte(l));
            EXPECT_GT(w.back().ad, unbelastet.ad + 0.1 * art.e);
            EXPECT_GT(w.back().m, unbelastet.m);
        }
        for (std::size_t k = 1; k < w.size(); ++k) {
            SCOPED_TRACE(std::string(art.name) + " " + std::to_string(k));
            EXPECT_NEAR(w[k].ad, w[0].ad, 0.005 * w[0].ad);
            EXPECT_NEAR(w[k].t, w[0].t, 0.005 * w[0].t);
            EXPECT_NEAR(w[k].m, w[0].m, 0.005 * w[0].m);
        }
    }
}

// The deep slip line of examples/anker_frei.xml (anchor 1.5 m deep, checked) with a
// permanent vertical line load of 50 kN/m on the ground at the wall, at x 0, 1 mm, 1 cm and
// 2 cm:
// the existing anchor forces of the check (the beam's anchor force of the permanent states
// and of all states, made axial) and the possible one agree within 0.5 % (the load's earth
// pressure closes on the head, 2 cm·tan 60° = 35 mm at most below it, and it stands on
// the slip body at each x), and the existing ones exceed the unloaded wall's (the beam
// carries the load's earth pressure, however short its figure near the head).
TEST(Lastwirkung, TheDeepSlipLineTakesALoadAtTheWallLineAsJustBehindIt) {
    const auto lauf = [](const std::string& gruppe) {
        std::string d = ExampleText("anker_frei.xml");
        d.insert(d.find("</last>"), gruppe + "\n");
        return RunZirf(d);
    };
    const auto werte = [](const ZirfLauf& l) {
        const ErgebnisXml xml(l.ergebnis);
        std::vector<double> w;
        for (const char* name : {"agd", "aqd", "amgd"}) {
            w.push_back(xml.Wert({"tgf", "ankerkraft"}, name).value_or(-1.0));
        }
        return w;
    };
    const std::vector<double> unbelastet = werte(lauf(""));
    std::vector<std::vector<double>> w;
    for (const char* x : {"0", "0.001", "0.01", "0.02"}) {
        SCOPED_TRACE(x);
        const ZirfLauf l = lauf("<gruppe art=\"3\" lf=\"1\" bez=\"Kranbahn\" x=\"" +
                                std::string(x) + "\" y=\"0\" v=\"50\" h=\"0\" m=\"0\"/>");
        w.push_back(werte(l));
        EXPECT_GT(w.back().at(0), unbelastet.at(0) + 10.0);
        EXPECT_GT(w.back().at(1), unbelastet.at(1) + 10.0);
    }
    for (std::size_t k = 1; k < w.size(); ++k) {
        for (std::size_t i = 0; i < w[0].size(); ++i) {
            SCOPED_TRACE(std::to_string(k) + " " + std::to_string(i));
            EXPECT_NEAR(w[k][i], w[0][i], 0.005 * w[0][i]);
        }
    }
}

// A load that acts on nothing at the built wall, or only in part, and a value that is not
// taken: each is named with its element, its number and why, and the run ends with
// status 3. Where nothing of it acts the wall is the unloaded one.
TEST(Lastwirkung, ALoadThatActsOnNothingIsNamed) {
    const std::string block = "Blocklast 1 \"B\" (last gruppe art 2): ";
    const std::string linie = "Linienlast 1 \"L\" (last gruppe art 3): ";
    const struct {
        const char* name;
        std::string gruppe;
        std::vector<std::string> meldung;
        bool unbelastet; // the wall is the unloaded one
    } faelle[] = {
        // The second case: a strip pulling away from the wall (before: status 0).
        {"Streifen mit h -30",
         "<gruppe art=\"2\" lf=\"1\" bez=\"B\" v=\"0\" h=\"-30\" x=\"1\" b=\"2\" y=\"0\"/>",
         {block + "ihre Horizontalkraft h = -30 kN/m zeigt von der Wand weg",
          "h wird nicht angesetzt"},
         true},
        {"Streifen mit v -20",
         "<gruppe art=\"2\" lf=\"1\" bez=\"B\" v=\"-20\" h=\"0\" x=\"1\" b=\"2\" y=\"0\"/>",
         {block + "ihre Vertikallast v = -20 kN/m² zeigt nach oben",
          "v wird im Erddruck nicht angesetzt"},
         true},
        {"Linienlast mit h -10",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"1\" y=\"0\" v=\"0\" h=\"-10\" m=\"0\"/>",
         {linie + "ihre Horizontalkraft h = -10 kN/m zeigt von der Wand weg"},
         true},
        {"Linienlast mit v -10",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"1\" y=\"0\" v=\"-10\" h=\"0\" m=\"0\"/>",
         {linie + "ihre Vertikallast v = -10 kN/m zeigt nach oben"},
         true},
        {"Moment einer Linienlast im Boden",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"1\" y=\"0\" v=\"0\" h=\"0\" m=\"5\"/>",
         {linie + "ihr Moment m = 5 kNm/m wirkt auf nichts"},
         true},
        {"Streifen vor der Wand",
         "<gruppe art=\"2\" lf=\"1\" bez=\"B\" v=\"20\" h=\"5\" x=\"-3\" b=\"1\" y=\"0\"/>",
         {block + "sie liegt mit x = -3 m bis -2 m ganz vor der Wandlinie (x = 0.00 m",
          "sie wirkt auf nichts"},
         true},
        {"Linienlast vor der Wand",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"-1\" y=\"0\" v=\"20\" h=\"0\" m=\"0\"/>",
         {linie + "ihr Punkt liegt mit x = -1 m vor der Wandlinie"},
         true},
        {"Streifen jenseits der Reibungslinie",
         "<gruppe art=\"2\" lf=\"1\" bez=\"B\" v=\"20\" h=\"5\" x=\"30\" b=\"1\" y=\"0\"/>",
         {block + "sie beginnt mit x = 30 m jenseits der Reibungslinie", "sie wirkt auf nichts"},
         true},
        {"Linienlast jenseits der Gleitlinie",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"30\" y=\"0\" v=\"20\" h=\"0\" m=\"0\"/>",
         {linie + "ihr Punkt liegt mit x = 30 m jenseits der Gleitlinie"},
         true},
        {"Streifen unter dem Boden",
         "<gruppe art=\"2\" lf=\"1\" bez=\"B\" v=\"20\" h=\"5\" x=\"1\" b=\"1\" y=\"45\"/>",
         {block + "ihre Sohle liegt mit y = 45 m nicht über der Unterkante des Bodens"},
         true},
        {"Linienlast unter dem Fuß",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"1\" y=\"8\" v=\"20\" h=\"0\" m=\"0\"/>",
         {linie + "ihr Punkt liegt mit y = 8 m nicht über dem rechnerischen Fuß der Wand "
                  "(t_cal = 7.40 m)"},
         true},
        {"Kopflast an der Wand unter dem Fuß",
         "<gruppe art=\"0\" lf=\"1\" stelle=\"1\" bez=\"K\" v=\"20\" h=\"5\" m=\"0\"/>",
         {"Kopflast 1 \"K\" (last gruppe art 0): sie steht mit y = 9 m an der Wand, nicht über "
          "ihrem rechnerischen Fuß"},
         true},
        {"Linienlast auf der Wandlinie über dem Kopf",
         "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"0\" y=\"-0.5\" v=\"20\" h=\"0\" m=\"0\"/>",
         {linie + "ihr Punkt liegt mit y = -0.5 m so nah an der Wand über dem Gelände, dass "
                  "die Gleitlinie von ihm die Wand über dem Boden erreicht; sie wirkt auf nichts"},
         true},
        // Over the wall line: its whole v spreads from the wall, of its h only the share
        // behind the wall line, 10·1/2 = 5 kN/m, acts.
        {"Streifen über der Wandlinie",
         "<gruppe art=\"2\" lf=\"1\" bez=\"B\" v=\"10\" h=\"10\" x=\"-1\" b=\"2\" y=\"0\"/>",
         {block + "von ihrer Horizontalkraft h = 10 kN/m wirkt nur der Anteil zwischen der "
                  "Wandlinie (x = 0.00 m)",
          "5.00 kN/m, auf die Wand; der Rest wirkt auf nichts"},
         false},
    };
    const double t0 = Tiefe();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The head load below the foot stands at tiefe_anker.
        const bool kopflast = Enthaelt(f.gruppe, "art=\"0\"");
        const ZirfLauf lauf = RunZirf(Mit(f.gruppe, kopflast ? "9" : "0"));
        EXPECT_EQ(lauf.status, 3) << lauf.meldungen;
        for (const std::string& teil : f.meldung) {
            EXPECT_TRUE(Enthaelt(lauf.meldungen, teil)) << teil << "\n" << lauf.meldungen;
        }
        if (f.unbelastet) {
            EXPECT_NEAR(TCal(lauf), t0, kTolT);
        }
    }
}

// A load that acts as its meaning says is not named: in the zone behind the wall, on the
// wall line (within a millimetre of it, pressing on the soil), and a head load.
TEST(Lastwirkung, ALoadThatActsIsNotNamed) {
    for (const char* gruppe : {
             "<gruppe art=\"2\" lf=\"1\" bez=\"B\" v=\"10\" h=\"5\" x=\"1\" b=\"1\" y=\"0\"/>",
             "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"1\" y=\"0.5\" v=\"10\" h=\"5\" m=\"0\"/>",
             "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"0.0005\" y=\"2\" v=\"10\" h=\"5\" m=\"0\"/>",
             "<gruppe art=\"0\" lf=\"1\" stelle=\"0\" bez=\"K\" v=\"10\" h=\"5\" m=\"3\"/>",
         }) {
        SCOPED_TRACE(gruppe);
        const ZirfLauf lauf = RunZirf(Mit(gruppe));
        EXPECT_TRUE(lauf.status == 0) << lauf.status << " " << lauf.meldungen;
        EXPECT_GT(TCal(lauf), Tiefe() + kTolT);
    }
}

// A load that acts unfavourably never shortens the wall, and more of it never does: the
// depth grows with h of each kind that takes it, and a strip whose h pulls away from the
// wall (not taken) leaves it as it is.
TEST(Lastwirkung, AnUnfavourableLoadNeverShortensTheWall) {
    const std::vector<std::function<std::string(const std::string&)>> arten = {
        [](const std::string& h) {
            return "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"0\" y=\"2\" v=\"0\" h=\"" + h +
                   "\" m=\"0\"/>";
        },
        [](const std::string& h) {
            return "<gruppe art=\"3\" lf=\"1\" bez=\"L\" x=\"1.5\" y=\"0\" v=\"0\" h=\"" + h +
                   "\" m=\"0\"/>";
        },
        [](const std::string& h) {
            return "<gruppe art=\"2\" lf=\"1\" bez=\"B\" v=\"0\" h=\"" + h +
                   "\" x=\"1\" b=\"2\" y=\"0\"/>";
        },
    };
    const double t0 = Tiefe();
    for (std::size_t k = 0; k < arten.size(); ++k) {
        SCOPED_TRACE(arten[k]("h"));
        double vorher = t0;
        for (const char* h : {"5", "20", "40"}) {
            const double t = TCal(RunZirf(Mit(arten[k](h))));
            EXPECT_GT(t, vorher + kTolT) << h;
            vorher = t;
        }
    }
    EXPECT_NEAR(TCal(RunZirf(Mit(arten[2]("-40")))), t0, kTolT);
}

// The anchored wall of examples/anker_frei.xml (a grouted anchor whose deep slip line is
// checked, anker 1) with one more line load of 50 kN/m beyond the wall's slip line, which
// reaches the ground about 9.2 m behind the wall. At 16 m it stands behind the equivalent
// wall of the deep slip line (the vertical through the middle of the grouted length of the
// anchor, 20 m long at 20° with 8 m grouted: 15.0 m behind the wall) and presses on it: it
// acts there, the possible anchor force drops, and it is not named. At 60 m it acts on
// nothing and is named; so is the one at 16 m when the anchor is a strut (anker 0), whose
// deep slip line is not checked.
TEST(Lastwirkung, ALoadOnTheDeepSlipLinesBodyActsThere) {
    const auto dokument = [](const char* x, const char* anker) {
        std::string d = ExampleText("anker_frei.xml");
        d.insert(d.find("</last>"), "<gruppe art=\"3\" lf=\"1\" bez=\"Fern\" x=\"" +
                                        std::string(x) + "\" y=\"0\" v=\"50\" h=\"0\" m=\"0\"/>\n");
        const std::size_t a = d.find(" anker=\"1\"");
        return d.replace(a, 11, std::string(" anker=\"") + anker + "\"");
    };
    const std::string name = "Linienlast 1 \"Fern\" (last gruppe art 3): ihr Punkt liegt mit x = ";
    const ZirfLauf nah = RunZirf(dokument("16", "1"));
    EXPECT_EQ(nah.status, 0) << nah.meldungen;
    const ZirfLauf fern = RunZirf(dokument("60", "1"));
    EXPECT_EQ(fern.status, 3);
    EXPECT_TRUE(Enthaelt(fern.meldungen, name + "60 m jenseits der Gleitlinie")) << fern.meldungen;
    const auto moeglich = [](const ZirfLauf& l) {
        return ErgebnisXml(l.ergebnis).Wert({"tgf", "ankerkraft"}, "amgd").value_or(-1.0);
    };
    EXPECT_LT(moeglich(nah), moeglich(fern) - 1.0);
    // The wall is the same: neither load reaches it.
    EXPECT_DOUBLE_EQ(TCal(nah), TCal(fern));
    const ZirfLauf steife = RunZirf(dokument("16", "0"));
    EXPECT_EQ(steife.status, 3);
    EXPECT_TRUE(Enthaelt(steife.meldungen, name + "16 m jenseits der Gleitlinie"))
        << steife.meldungen;
}

} // namespace
