// The compaction earth pressure of a roller, which figure the wall takes by device and
// earth-pressure mode, and compaction that cannot act.
#include "CalcFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// One sand, phi 30° (K0 = 1 − sin 30° = 0.5), 18 kN/m³, without wall friction, compacted.
void Sand(CalcFixture& f) {
    f.Schicht(10.0, 18, 30);
    f.in.mitverd = 1;
}

double SummeEV2(const C1ZirfCalc& c) {
    double summe = 0.0;
    for (int i = 0; i <= c.iLetzteSchicht; ++i) {
        summe += c.Verdichtung[i].EV2;
    }
    return summe;
}

// A roller's figure from its force P: zkrit = sqrt(2·P·K0² / (gamma·pi·(1 − K0²))), with
// P = 90 kN/m, K0 = 0.5 and gamma = 18: zkrit² = 45 / (13.5·pi) = 10 / (3·pi), zkrit =
// 1.030065 m; the ordinate there zkrit·gamma·(1/K0 − K0) = 27·zkrit = 27.8117 kN/m²; zero
// again at zkrit/K0² = 4·zkrit = 4.12026 m; the resultant 27·zkrit·4·zkrit/2 = 54·zkrit²
// = 180/pi = 57.2958 kN/m. The vibrating roller takes eg + zk (or 2·eg without zk), the
// static one eg alone.
TEST(Verdichtung, RollerFigureFromTheDeviceForce) {
    struct Fall {
        int geraet;
        double eg, zk;
    };
    const double zkrit = std::sqrt(10.0 / (3.0 * std::numbers::pi));
    for (const Fall& fall : {Fall{1, 40, 50}, Fall{1, 45, 0}, Fall{2, 90, 50}, Fall{7, 90, 0}}) {
        SCOPED_TRACE(testing::Message() << "geraet " << fall.geraet << " eg " << fall.eg);
        CalcFixture f;
        Sand(f);
        f.in.geraet = fall.geraet;
        f.in.eg = fall.eg;
        f.in.zk = fall.zk;
        const C1ZirfCalc& c = f.Run();
        EXPECT_NEAR(c.verdKraft, 90.0, 1e-12);
        EXPECT_NEAR(c.verdZkrit, zkrit, 1e-9);
        EXPECT_NEAR(c.verdTiefe2[1], zkrit, 1e-9);
        EXPECT_NEAR(c.verdTiefe2[2], 4.0 * zkrit, 1e-9);
        EXPECT_NEAR(c.verdOrdinate2[1], 27.0 * zkrit, 1e-9);
        EXPECT_NEAR(SummeEV2(c), 180.0 / std::numbers::pi, 1e-7);
        // The first layer ends at zkrit: a triangle up to the peak, centroid at 2/3.
        EXPECT_NEAR(c.Verdichtung[0].yV2, 2.0 / 3.0 * zkrit, 1e-9);
        // A roller has no active figure, and the wall takes the one it has.
        EXPECT_TRUE(c.VerdichtungRuhefigur());
        for (int i = 0; i <= c.iLetzteSchicht; ++i) {
            EXPECT_DOUBLE_EQ(c.Verdichtung[i].EV1, 0.0);
            EXPECT_DOUBLE_EQ(c.WirksameVerdichtung(i).Eh, c.Verdichtung[i].EV2);
        }
    }
}

// The plate takes its active figure (1) in the active and the mixed mode and the figure
// at rest (2) from `nwstand` 2 on; every roller takes figure 2 in every mode. The
// passive side's mode does not choose.
TEST(Verdichtung, TheFigureTakenByDeviceAndMode) {
    struct Fall {
        int geraet;
        int nwstand;
        int nwwand;
        bool ruhe;
    };
    for (const Fall& fall :
         {Fall{0, 0, 0, false}, Fall{0, 1, 0, false}, Fall{0, 0, 2, false}, Fall{0, 2, 0, true},
          Fall{0, 3, 0, true}, Fall{1, 0, 0, true}, Fall{1, 1, 0, true}, Fall{2, 0, 2, true},
          Fall{2, 2, 0, true}, Fall{5, 0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "geraet " << fall.geraet << " nwstand " << fall.nwstand
                                        << " nwwand " << fall.nwwand);
        CalcFixture f;
        Sand(f);
        f.in.geraet = fall.geraet;
        f.in.bp = 1.0;
        f.in.eg = fall.geraet == 1 ? 45.0 : 90.0; // 90 kN/m: twice eg without zk
        f.in.nwstand = fall.nwstand;
        f.in.erhstand = 50;
        f.in.nwwand = fall.nwwand;
        const C1ZirfCalc& c = f.Run();
        EXPECT_EQ(c.VerdichtungRuhefigur(), fall.ruhe);
        double summe = 0.0;
        for (int i = 0; i <= c.iLetzteSchicht; ++i) {
            const C1VerdichtungSchicht& v = c.Verdichtung[i];
            const C1Verdichtungsfigur w = c.WirksameVerdichtung(i);
            EXPECT_DOUBLE_EQ(w.eo, fall.ruhe ? v.eoV2 : v.eoV1);
            EXPECT_DOUBLE_EQ(w.eu, fall.ruhe ? v.euV2 : v.euV1);
            EXPECT_DOUBLE_EQ(w.Eh, fall.ruhe ? v.EV2 : v.EV1);
            EXPECT_DOUBLE_EQ(w.yE, fall.ruhe ? v.yV2 : v.yV1);
            summe += w.Eh;
        }
        // Resultants by hand: the plate (bp = 1, Kp = 3, Ka = 1/3) has figure 1 through
        // (0.4, 0.4·18·(3 − 1/3) = 19.2) and (1.3, 0.4·18·3 − 1.3·18/3 = 13.8) to 2.6 m:
        // 0.4·19.2/2 + 0.9·33/2 + 1.3·13.8/2 = 27.66; figure 2 through (0.4, 0.4·18·(3 − 0.5)
        // = 18) to 0.4·3/0.5 = 2.4 m: 18·2.4/2 = 21.6; a roller of 90 kN/m 180/pi.
        const double erwartet = fall.geraet != 0 ? 180.0 / std::numbers::pi
                                : fall.ruhe      ? 21.6
                                                 : 0.4 * 19.2 / 2 + 0.9 * 33.0 / 2 + 1.3 * 13.8 / 2;
        EXPECT_NEAR(summe, erwartet, 1e-7);
    }
}

// Without friction in the soil compaction leaves no pressure beyond the one at rest: K0 =
// 1 gives the figure at rest no extent and Kp = Ka leaves the plate's active figure
// nowhere positive. The run is refused with the device, the mode and the soil named,
// rather than reporting compaction that acts on nothing.
TEST(Verdichtung, SoilWithoutFrictionIsRefused) {
    struct Fall {
        int geraet;
        int nwstand;
    };
    for (const Fall& fall : {Fall{0, 0}, Fall{0, 2}, Fall{1, 0}, Fall{2, 1}}) {
        SCOPED_TRACE(testing::Message() << "geraet " << fall.geraet << " nwstand " << fall.nwstand);
        CalcFixture f;
        f.Schicht(10.0, 20, 0, 0, 0, 20);
        f.in.mitverd = 1;
        f.in.geraet = fall.geraet;
        f.in.nwstand = fall.nwstand;
        f.in.bp = 1.0;
        f.in.eg = 50;
        const std::string text = f.Meldung();
        const std::vector<std::string> teile = {"steu/bome",
                                                "geraet = " + std::to_string(fall.geraet),
                                                "nwstand = " + std::to_string(fall.nwstand),
                                                "\"Schicht 1\"",
                                                "phi = 0",
                                                "mitverd"};
        for (const std::string& teil : teile) {
            EXPECT_NE(text.find(teil), std::string::npos) << teil << " in: " << text;
        }
    }
}

// A first soil layer without weight gives no figure either, for the plate as for a
// roller.
TEST(Verdichtung, SoilWithoutWeightIsRefused) {
    for (const int geraet : {0, 1}) {
        CalcFixture f;
        f.Schicht(10.0, 0, 30, 0, 0, 0, 10);
        f.in.mitverd = 1;
        f.in.geraet = geraet;
        f.in.bp = 1.0;
        f.in.eg = 50;
        const std::string text = f.Meldung();
        EXPECT_NE(text.find("gamma größer als 0"), std::string::npos) << geraet << ": " << text;
    }
}

} // namespace
