#include "CalcFixture.h"

#include "platform/C1Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const double kTan30 = std::tan(30 / CalcFixture::kGrad);
const double kTan60 = std::tan(60 / CalcFixture::kGrad);

// One soil (gamma 20, phi 30°, no wall friction, 20 m), excavation 3 m: θa = 60° and the
// wedge factor tan(θa − φ) = tan 30° in every layer. (The coefficients convert degrees with
// a factor that differs from the geometry's in the tenth digit: tolerances 1e-7.)
class LastenFixture : public CalcFixture {
public:
    LastenFixture() {
        Schicht(20.0, 20, 30);
        Lastfaelle({1, 2});
    }
    void Blocklast(double v, double h, double x, double b, double y, int lfNr = 2) {
        auto& l = in.blocklast.at(static_cast<std::size_t>(in.nBlocklast++));
        l = {lfNr, "Fundament", v, h, x, b, y};
    }
    void Linienlast(double v, double h, double x, double y, int lfNr = 2) {
        auto& l = in.linienlast.at(static_cast<std::size_t>(in.nLinienlast++));
        l.lf = lfNr;
        l.bez = "Kran";
        l.v = v;
        l.h = h;
        l.x = x;
        l.y = y;
    }
    double SummeEh(const C1ErgebnisLast& tabelle, int jj) const {
        double s = 0.0;
        for (int i = 0; i <= calc->iLetzteSchicht; ++i) {
            s += tabelle[calc->IndexLast(jj, i)].Eh;
        }
        return s;
    }
    double SummeE(const C1SpreizungLast& tabelle, int jj) const {
        double s = 0.0;
        for (int i = 0; i <= calc->iLetzteSchicht; ++i) {
            s += tabelle[calc->IndexLast(jj, i)].E;
        }
        return s;
    }
    double MomentUeberKopf(const C1ErgebnisLast& oben, const C1ErgebnisLast& unten, int jj) const {
        double m = 0.0;
        for (int i = 0; i <= calc->iLetzteSchicht; ++i) {
            const auto& a = oben[calc->IndexLast(jj, i)];
            const auto& b = unten[calc->IndexLast(jj, i)];
            m += a.Eh * a.yE + b.Eh * b.yE;
        }
        return m;
    }
};

TEST(CalcBlocklast, ResultantIsLoadTimesWedgeFactor) {
    LastenFixture f;
    // 10 kN/m² over 1 m from 1 m behind the wall, on the ground; 4 kN horizontal.
    f.Blocklast(10, 4, 1.0, 1.0, 0.0);
    C1ZirfCalc& c = f.Run();
    c.CalcLastenBeiTiefe(10.0);
    EXPECT_EQ(c.CalcBlocklast(0), 1);
    // The lines from the near edge at 30° and 60° meet the wall at 1·tan 30° and 1·tan 60°,
    // from the far edge at 60° at 2·tan 60°: a triangle 0 → em → 0 whose area is
    // v·b·tan 30°, with its resultant at the triangle's centroid depth.
    const double z1 = kTan30, z2 = kTan60, z3 = 2 * kTan60;
    const double ev = 10 * 1 * kTan30;
    EXPECT_NEAR(f.SummeEh(c.ErgBlockOben, 0) + f.SummeEh(c.ErgBlockUnten, 0), ev, 1e-7);
    EXPECT_NEAR(f.MomentUeberKopf(c.ErgBlockOben, c.ErgBlockUnten, 0), ev * (z1 + z2 + z3) / 3,
                1e-7);
    // The horizontal force: a triangle from z1 down to z3 carrying all of it.
    EXPECT_NEAR(f.SummeE(c.BlockSchicht, 0), 4.0, 1e-7);
    EXPECT_NEAR(c.BlockSchicht[c.IndexLast(0, 0)].von, z1, 1e-7);
    EXPECT_DOUBLE_EQ(c.BlockSchicht[c.IndexLast(0, 0)][0], c.BlockSchicht[c.IndexLast(0, 0)].von);
    EXPECT_DOUBLE_EQ(c.BlockSchicht[c.IndexLast(0, 1)][4], c.BlockSchicht[c.IndexLast(0, 1)].E);
}

TEST(CalcLinienlast, ResultantIsLoadTimesWedgeFactor) {
    LastenFixture f;
    f.Linienlast(10, 4, 1.0, 0.0);
    C1ZirfCalc& c = f.Run();
    c.CalcLastenBeiTiefe(10.0);
    // em at 1·tan 30° falling to 0 at 1·tan 60°; area v·tan 30°.
    const double z1 = kTan30, z2 = kTan60;
    EXPECT_NEAR(f.SummeEh(c.ErgLinie, 0), 10 * kTan30, 1e-7);
    double moment = 0.0;
    for (int i = 0; i <= c.iLetzteSchicht; ++i) {
        moment += c.ErgLinie[c.IndexLast(0, i)].Eh * c.ErgLinie[c.IndexLast(0, i)].yE;
    }
    EXPECT_NEAR(moment, 10 * kTan30 * (2 * z1 + z2) / 3, 1e-7);
    EXPECT_NEAR(f.SummeE(c.LinieSchicht, 0), 4.0, 1e-7);
    EXPECT_NEAR(c.ErgLinie[c.IndexLast(0, 0)].eoh, 2 * 10 * kTan30 / (z2 - z1), 1e-7);
}

// A load on the ground at the wall acts as the same load just behind it: its effect is
// continuous in x up to the wall line. By the wedge without wall friction (θa = 60°) the
// vertical load's earth pressure is v·tan 30° (a line load) or v·b·tan 30° (a block load
// 1 m wide), a line load's h all of h; the lines at 30° and 60° from a point x behind the
// wall reach it at y + x·tan 30° and y + x·tan 60°, from the block's far edge at
// y + (x + 1)·tan 60°. A line load's triangle peaks at the first: its resultant lies at
// (2 z1 + z2)/3; the block's at (z1 + z2 + z3)/3. A line load's point on the wall line
// (within 1 mm of it, the input's precision) or less than 1 cm behind it is spread from
// 1 cm behind it, where its resultant lies 1 cm·(2 tan 30° + tan 60°)/3 = 9.6 mm below its
// depth (the limit at the wall line: its depth); a block at x 0 spreads from the wall line
// itself.
TEST(CalcLinienlast, ALoadAtTheWallLineActsAsJustBehindIt) {
    struct Fall {
        bool block;
        double x, y;
    };
    const Fall faelle[] = {
        {false, -0.0009, 0.0}, {false, 0.0, 0.0},  {false, 0.0005, 0.0}, {false, 0.001, 0.0},
        {false, 0.01, 0.0},    {false, 0.02, 0.0}, {false, 0.0, 1.0},    {false, 0.005, 1.0},
        {false, 0.5, 1.0},     {true, 0.0, 0.0},   {true, 0.001, 0.0},   {true, 0.01, 0.0},
        {true, 0.0, 1.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.block ? "Block" : "Linie") + " x " + std::to_string(f.x) +
                     " y " + std::to_string(f.y));
        LastenFixture lf;
        if (f.block) {
            lf.Blocklast(10, 4, f.x, 1.0, f.y);
        } else {
            lf.Linienlast(10, 4, f.x, f.y);
        }
        C1ZirfCalc& c = lf.Run();
        c.CalcLastenBeiTiefe(10.0);
        ASSERT_EQ(f.block ? c.CalcBlocklast(0) : c.CalcLinienlast(0), 1);
        const double x = f.block ? f.x : std::max(f.x, 0.01);
        const double z1 = f.y + x * kTan30;
        const double z2 = f.y + x * kTan60;
        const double ev = 10 * kTan30;
        double eh = 0.0, moment = 0.0, h = 0.0;
        for (int i = 0; i <= c.iLetzteSchicht; ++i) {
            const int k = c.IndexLast(0, i);
            for (const C1SchichtErgebnis* e :
                 f.block ? std::vector{&c.ErgBlockOben[k], &c.ErgBlockUnten[k]}
                         : std::vector{&c.ErgLinie[k]}) {
                eh += e->Eh;
                moment += e->Eh * e->yE;
            }
            h += (f.block ? c.BlockSchicht[k] : c.LinieSchicht[k]).E;
        }
        EXPECT_NEAR(eh, ev, 1e-7);
        EXPECT_NEAR(h, 4.0, 1e-7);
        const double yE =
            f.block ? (z1 + z2 + f.y + (f.x + 1.0) * kTan60) / 3.0 : (2.0 * z1 + z2) / 3.0;
        EXPECT_NEAR(moment / eh, yE, 1e-7);
        if (!f.block && f.x <= 0.01) {
            EXPECT_NEAR(moment / eh, f.y, 0.0097);
        }
    }
}

TEST(CalcLinienlast, ZoneOfTheSlipLine) {
    LastenFixture f;
    f.Linienlast(10, 0, -0.5, 0.0); // in front of the wall line
    f.Linienlast(10, 0, 5.0, 0.0);
    C1ZirfCalc& c = f.Run();
    c.CalcLastenBeiTiefe(10.0);
    // The slip line from the foot at 10 m reaches the ground 10/tan 60° = 5.77 m away.
    EXPECT_NEAR(c.xGleitEnde, 10 / kTan60, 1e-7);
    EXPECT_EQ(c.CalcLinienlast(0), 0);
    EXPECT_EQ(c.CalcLinienlast(1), 1);
    c.CalcLastenBeiTiefe(8.0); // reaches 4.62 m: the load lies beyond
    EXPECT_EQ(c.CalcLinienlast(1), -1);
    EXPECT_DOUBLE_EQ(f.SummeEh(c.ErgLinie, 1), 0.0);
}

TEST(CalcBlocklast, NoValuesOfAnEarlierTrialDepthRemain) {
    LastenFixture f;
    f.Blocklast(10, 4, 2.0, 1.0, 0.0);
    C1ZirfCalc& c = f.Run();
    c.CalcLastenBeiTiefe(10.0);
    ASSERT_GT(f.SummeEh(c.ErgBlockUnten, 0), 0.0);
    // The vertical figure ends at the foot: at t = 4 nothing below 4 m is left.
    c.CalcLastenBeiTiefe(4.0);
    for (int i = 0; i <= c.iLetzteSchicht; ++i) {
        EXPECT_LE(c.ErgBlockOben[c.IndexLast(0, i)].bist, 4.0 + 1e-12) << i;
        EXPECT_LE(c.ErgBlockUnten[c.IndexLast(0, i)].bist, 4.0 + 1e-12) << i;
    }
    // At t = 1 the friction line reaches the ground 1/tan 30° = 1.73 m away: the load at
    // 2 m lies beyond it and nothing of it stays.
    c.CalcLastenBeiTiefe(1.0);
    EXPECT_EQ(c.CalcBlocklast(0), -1);
    EXPECT_DOUBLE_EQ(f.SummeEh(c.ErgBlockOben, 0) + f.SummeEh(c.ErgBlockUnten, 0), 0.0);
    EXPECT_DOUBLE_EQ(f.SummeE(c.BlockSchicht, 0), 0.0);
}

TEST(CalcBlocklast, ZoneCases) {
    LastenFixture f;
    f.Blocklast(10, 4, -2.0, 1.0, 0.0); // wholly in front of the wall line
    f.Blocklast(10, 4, -0.5, 1.0, 0.0); // half in front: horizontal share 2 in the zone
    f.Blocklast(10, 0, 2.0, 1.0, 25.0); // below the foot and in the last layer
    f.Blocklast(0, 4, 1.0, 1.0, 0.0);   // horizontal only
    C1ZirfCalc& c = f.Run();
    c.CalcLastenBeiTiefe(10.0);
    EXPECT_EQ(c.CalcBlocklast(0), 0);
    EXPECT_EQ(c.CalcBlocklast(1), 1);
    EXPECT_NEAR(f.SummeE(c.BlockSchicht, 1), 2.0, 1e-7);
    EXPECT_NEAR(c.Blocklast[1].vVorn, 5.0, 1e-12);
    EXPECT_EQ(c.CalcBlocklast(2), 0);
    EXPECT_EQ(c.CalcBlocklast(3), 1);
    EXPECT_DOUBLE_EQ(f.SummeEh(c.ErgBlockOben, 3) + f.SummeEh(c.ErgBlockUnten, 3), 0.0);
    EXPECT_NEAR(f.SummeE(c.BlockSchicht, 3), 4.0, 1e-7);
}

// Where a load lies against the wall at t = 10 m: the slip line reaches the ground
// 10/tan 60° = 5.77 m, the friction line 10/tan 30° = 17.32 m behind the wall; the soil
// ends at 30 m (20 m of it and 10 m below). A line load within a millimetre of the wall
// line, on either side, presses on the soil as one just behind it; the operations return
// what the zone says.
TEST(Lastzone, WhereALoadLiesAgainstTheWall) {
    using L = C1ZirfCalc::Lastlage;
    struct Fall {
        const char* name;
        bool block;
        double x, y;
        L lage;
        int ergebnis;
    };
    const Fall faelle[] = {
        {"Linie auf der Wandlinie", false, 0.0, 0.0, L::Wirkt, 1},
        {"Linie 0.9 mm hinter der Wandlinie", false, 0.0009, 1.0, L::Wirkt, 1},
        {"Linie 0.9 mm vor der Wandlinie", false, -0.0009, 1.0, L::Wirkt, 1},
        {"Linie 2 mm vor der Wandlinie", false, -0.002, 1.0, L::VorDerWand, 0},
        {"Linie 2 mm hinter der Wandlinie", false, 0.002, 1.0, L::Wirkt, 1},
        {"Linie vor der Wand", false, -1.0, 0.0, L::VorDerWand, 0},
        {"Linie jenseits der Gleitlinie", false, 6.0, 0.0, L::Jenseits, -1},
        {"Linie unter dem Fuß", false, 1.0, 12.0, L::UnterFuss, 0},
        {"Linie unter dem Boden", false, 1.0, 35.0, L::UnterBoden, 0},
        {"Block hinter der Wand", true, 1.0, 0.0, L::Wirkt, 1},
        {"Block vor der Wand", true, -2.0, 0.0, L::VorDerWand, 0},
        {"Block jenseits der Reibungslinie", true, 18.0, 0.0, L::Jenseits, -1},
        {"Block unter dem Boden", true, 1.0, 35.0, L::UnterBoden, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        LastenFixture lf;
        if (f.block) {
            lf.Blocklast(10, 4, f.x, 1.0, f.y);
        } else {
            lf.Linienlast(10, 4, f.x, f.y);
        }
        C1ZirfCalc& c = lf.Run();
        c.CalcLastenBeiTiefe(10.0);
        const C1ZirfCalc::Lastzone z = f.block ? c.BlockZone(0) : c.LinienZone(0);
        EXPECT_EQ(z.lage, f.lage);
        EXPECT_EQ(f.block ? c.CalcBlocklast(0) : c.CalcLinienlast(0), f.ergebnis);
        if (!f.block) {
            EXPECT_EQ(lf.SummeEh(c.ErgLinie, 0) + lf.SummeE(c.LinieSchicht, 0) > 0.0,
                      f.ergebnis == 1);
        }
    }
}

// A wall leaning 1 m over 20 m (its foot under the retained soil): a line load lies on its
// line where its x is the wall's at its depth, 0.1 m at 2 m, and presses on the soil
// there; at x 0 it lies in front.
TEST(Lastzone, TheWallLineOfALeaningWall) {
    CalcFixture f;
    f.Schicht(20.0, 20, 30);
    f.in.wand_neigung = std::atan(1.0 / 20.0) * 180.0 / std::acos(-1.0);
    f.Lastfaelle({1, 2});
    for (const double x : {0.1, 0.0}) {
        auto& l = f.in.linienlast.at(static_cast<std::size_t>(f.in.nLinienlast++));
        l = {2, 0.0, 10.0, 0.0, "Kran", x, 2.0};
    }
    C1ZirfCalc& c = f.Run();
    c.CalcLastenBeiTiefe(10.0);
    EXPECT_NEAR(c.LinienZone(0).xWand, 0.1, 1e-9);
    EXPECT_EQ(c.LinienZone(0).lage, C1ZirfCalc::Lastlage::Wirkt);
    EXPECT_EQ(c.CalcLinienlast(0), 1);
    EXPECT_EQ(c.LinienZone(1).lage, C1ZirfCalc::Lastlage::VorDerWand);
}

TEST(CalcReibungslinie, UndrainedLayerOnTheFrictionLineIsRefused) {
    CalcFixture f;
    f.Schicht(20.0, 20, 0, 0, 0, 40);
    f.Lastfaelle({1, 2});
    auto& l = f.in.blocklast.at(0);
    l = {2, "Fundament", 10, 0, 1.0, 1.0, 0.0};
    f.in.nBlocklast = 1;
    C1ZirfCalc& c = f.Run();
    try {
        c.CalcLastenBeiTiefe(8.0);
        ADD_FAILURE() << "friction line of phi = 0 accepted";
    } catch (const C1Exception& e) {
        EXPECT_NE(e.text.find("Schicht 1"), std::string::npos) << e.text;
    }
    // Without bounded loads the same profile runs through.
    CalcFixture g;
    g.Schicht(20.0, 20, 0, 0, 0, 40);
    C1ZirfCalc& d = g.Run();
    EXPECT_EQ(d.CalcLastenBeiTiefe(8.0), 1);
}

TEST(PruefeEingabe, LoadCasesTheModelWouldMisread) {
    {
        // Surcharges take their load cases in any order (each case is its own number).
        LastenFixture f;
        f.Flaechenlast(2, 10);
        f.Flaechenlast(1, 10);
        EXPECT_EQ(f.Meldung(), "");
    }
    {
        // Load case 1 of a variable action would get the permanent factor.
        LastenFixture f;
        f.Lastfaelle({2, 2});
        f.Flaechenlast(1, 10);
        const std::string text = f.Meldung();
        EXPECT_NE(text.find("Lastfall 1"), std::string::npos) << text;
        EXPECT_NE(text.find("q1"), std::string::npos) << text;
    }
    {
        // A load case that lastfaelle does not list.
        LastenFixture f;
        f.Linienlast(10, 0, 1.0, 0.0, 3);
        const std::string text = f.Meldung();
        EXPECT_NE(text.find("Linienlast 1 \"Kran\""), std::string::npos) << text;
        EXPECT_NE(text.find("lf = 3"), std::string::npos) << text;
    }
    {
        LastenFixture f;
        f.Blocklast(10, 0, 1.0, 0.0, 0.0); // no width
        EXPECT_NE(f.Meldung().find("Breite b"), std::string::npos);
    }
    {
        LastenFixture f;
        f.Flaechenlast(1, 10);
        f.Flaechenlast(2, 10);
        f.Blocklast(10, 0, 1.0, 1.0, 0.0, 1);
        EXPECT_EQ(f.Meldung(), "");
    }
}

TEST(PruefeEingabe, GeometryAndSoilValuesAreChecked) {
    struct Fall {
        void (*setze)(CalcFixture&);
        const char* erwartet;
    } faelle[] = {
        {[](CalcFixture& f) { f.in.wand_hw = 0.0; }, "wand_hw"},
        {[](CalcFixture& f) { f.in.schicht[0].phi = -5; }, "phi"},
        {[](CalcFixture& f) { f.in.schicht[0].sd = -1.0; }, "sd"},
        {[](CalcFixture& f) {
             f.in.mitanker = 1;
             f.in.tiefe_anker = 3.5;
         },
         "tiefe_anker"},
        {[](CalcFixture& f) {
             f.in.mitberme = 1;
             f.in.berme_dicke = 1.0;
             f.in.berme_neigung = 0.0;
         },
         "berme_neigung"},
        {[](CalcFixture& f) {
             f.in.nwstand = 1;
             f.in.erhstand = 120;
         },
         "erhstand"},
    };
    for (const auto& fall : faelle) {
        CalcFixture f;
        f.Schicht(10.0, 20, 30);
        fall.setze(f);
        const std::string text = f.Meldung();
        EXPECT_NE(text.find(fall.erwartet), std::string::npos) << fall.erwartet << ": " << text;
    }
}

} // namespace
