#include "Beispiel.h"
#include "WandFixture.h"

#include "analysis/Einbindung.h"
#include "beam/C1Traeger.h"
#include "model/C1ZirfCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

TEST(Beispiele, CantileverInLayeredSoilWithWaterAndLoadsIsInEquilibrium) {
    // Three layers, excess water pressure, a permanent and a variable surcharge and a
    // variable head force: the beam's design foot moment is the iteration's moment sum.
    Beispiel b("examples/kragwand.xml");
    C1ZirfCalc& c = *b.calc;
    ASSERT_EQ(c.CalcWand(), 1);
    const double He = b.f.in.wand_hw;
    EXPECT_GT(c.t, He);
    EXPECT_NEAR(c.deltaTZuschlag, 0.2 * (c.t - He), 1e-12);
    EXPECT_GE(c.tGes, c.t + c.deltaTZuschlag - 1e-9);
    EXPECT_LT(std::fabs(c.SM), 0.01 * c.SMA);
    EXPECT_NEAR(c.MF, -c.SM, 1e-3 * c.SMA);
    // The design moment is largest where the design shear is 0.
    double maxM = 0.0;
    for (int p = 0; p < 21; ++p) {
        maxM = std::max(maxM, std::fabs(c.MDesign[p]));
    }
    EXPECT_NEAR(std::fabs(c.Mxm), maxM, 0.02 * maxM);
}

TEST(Beispiele, FreeAnchoredWallHangsOnItsAnchor) {
    Beispiel b("examples/anker_frei.xml");
    C1ZirfCalc& c = *b.calc;
    ASSERT_EQ(c.CalcWand(), 1);
    const C1ZirfInput& in = b.f.in;
    EXPECT_GT(c.t, in.wand_hw);
    EXPECT_EQ(c.deltaTZuschlag, 0.0);
    const double etaGep = in.eta_p / c.gep;
    const double A = in.tiefe_anker;
    // The beam's supports at the foot depth t and at the anchor.
    const double fuss = Bemessungsreaktion(c, c.auflagerFuss, etaGep);
    const double anker = Bemessungsreaktion(c, c.auflagerAnker, etaGep);
    // The iteration stops within 1 cm of the balance: the foot keeps the remaining moment
    // about the anchor over the span, and the anchor the rest. The traffic above the
    // anchor, which relieves the moment there, counts in the balance as on the beam.
    EXPECT_NEAR(fuss, 0.0, std::fabs(c.SM) / (c.t - A) + 2e-3 * c.AK);
    EXPECT_NEAR(anker, c.AK, 2.0 * std::fabs(c.SM) / (c.t - A) + 2e-3 * c.AK);
    // Tighter still: the beam takes exactly the iteration's loads (up to the beam's own
    // rounding of the triangles' centroids).
    EXPECT_NEAR(fuss, c.SM / (c.t - A), 1e-4 * c.AK);
}

TEST(Beispiele, FixedAnchoredWallWithBlockAndLineLoads) {
    Beispiel b("examples/anker_eingespannt.xml");
    C1ZirfCalc& c = *b.calc;
    ASSERT_EQ(c.CalcWand(), 1);
    const C1ZirfInput& in = b.f.in;
    EXPECT_EQ(c.einspannArt, in.einspannung >= 100 ? 2 : 1);
    EXPECT_GT(c.t, in.wand_hw);
    EXPECT_GE(c.deltaTZuschlag, 0.2 * (c.t - in.wand_hw) - 1e-12);
    EXPECT_GT(c.AK, 0.0);
}

TEST(Beispiele, PartlyFixedAnchoredWallLiesBetweenTheFreeAndTheFixedFoot) {
    // The fixed example with every degree of fixity: a partly fixed foot lies between the
    // free and the fixed foot, deeper the more it is fixed, where the rotation sum has
    // fallen to (1 - fixity) times the free foot's. The small fixities ask of the lighter
    // combination a rotation above what it shows at the heavier one's depths: each
    // combination aims at a share of its own free foot's rotation.
    struct Lauf {
        int einspannung;
        double t, verdrehung;
    };
    std::vector<Lauf> laeufe;
    for (const int e : {0, 5, 10, 20, 25, 40, 50, 75, 100}) {
        SCOPED_TRACE(e);
        Beispiel b("examples/anker_eingespannt.xml");
        b.f.in.einspannung = e; // as `steu` `system` 2 with this `einspannung`
        C1ZirfCalc& c = *b.calc;
        ASSERT_EQ(c.CalcWand(), 1);
        EXPECT_EQ(c.iMassgebend, 0); // the combination with the traffic load
        laeufe.push_back({e, c.t, c.SwF});
        if (e == 0 || e == 100) {
            continue;
        }
        const double frei = laeufe.front().verdrehung;
        EXPECT_EQ(c.einspannArt, 1);
        EXPECT_NEAR(c.Zielverdrehung, (1.0 - e / 100.0) * frei, 1e-6 * frei);
        // The iteration stops within 1 cm of the target.
        EXPECT_NEAR(c.SwF, c.Zielverdrehung, 0.02 * frei);
    }
    ASSERT_EQ(laeufe.size(), 9u);
    const double tVoll = laeufe.back().t;
    EXPECT_GT(laeufe.front().verdrehung, 0.0);
    EXPECT_NEAR(laeufe.back().verdrehung, 0.0, 0.02 * laeufe.front().verdrehung);
    EXPECT_GT(tVoll, laeufe.front().t + 1.0);
    for (std::size_t i = 1; i < laeufe.size(); ++i) {
        SCOPED_TRACE(laeufe[i].einspannung);
        // Searches that stop within 1 cm of their roots.
        EXPECT_GE(laeufe[i].t, laeufe[i - 1].t - 0.01);
        EXPECT_LE(laeufe[i].t, tVoll + 0.01);
    }
}

TEST(Beispiele, SupportForceAtTheFootIsTheShareTheIterationLeftToIt) {
    // The anchored examples with a free, a fixed and a half fixed foot: the design support
    // force at the foot is the retained side's design moment about the anchor as the
    // iteration summed it (SM less the passive part SMP: soil, loads, the layers' traffic
    // and compaction terms, water) over the lever of the design passive resultant about
    // the anchor, -SMP/ephd. A free foot balances the two moments: the sum is ephd; a
    // fixed or partly fixed foot lies deeper, where the passive moment exceeds the active
    // one by the moment of the foot force C about the anchor: the loads' rows make less,
    // and C's row, C·(t - A) over the lever, makes up the whole of ephd (Blum).
    struct Fall {
        const char* datei;
        int einspannung; // -1: as the document says
    };
    for (const Fall& fall :
         {Fall{"examples/anker_frei.xml", -1}, Fall{"examples/anker_eingespannt.xml", -1},
          Fall{"examples/anker_eingespannt.xml", 50}}) {
        SCOPED_TRACE(std::string(fall.datei) + " " + std::to_string(fall.einspannung));
        Beispiel b(fall.datei, [&](C1ZirfInput& in) {
            if (fall.einspannung >= 0) {
                in.einspannung = fall.einspannung;
            }
        });
        C1ZirfCalc& c = *b.calc;
        ASSERT_EQ(c.CalcWand(), 1);
        ASSERT_LT(c.SMP, 0.0);
        const double hebel = -c.SMP / c.ephd;
        const double aktiv = c.SM - c.SMP;
        EXPECT_NEAR(c.summeBhd - c.BhdFuss, aktiv / hebel, 1e-9 * c.summeBhd);
        if (c.einspannArt == 0) {
            EXPECT_EQ(c.BhdFuss, 0.0);
            // The balance leaves no moment, on the safe side.
            EXPECT_LT(std::fabs(c.SM), 1e-3 * aktiv);
            EXPECT_LE(c.summeBhd, c.ephd);
            EXPECT_NEAR(c.summeBhd, c.ephd, 1e-3 * c.ephd);
        } else {
            // The fixed foot's passive moment exceeds the active one.
            EXPECT_LT(c.SM, 0.0);
            EXPECT_LT(aktiv / hebel, c.ephd);
            EXPECT_NEAR(c.auflagerbilanz.Cnoetig * (c.t - c.yAnker), -c.SM, 1e-9 * aktiv);
            EXPECT_NEAR(c.summeBhd, c.ephd, 1e-9 * c.ephd);
        }
    }
}

// Every value of the deep slip line check that the report and the XML results read is a
// number.
void ErwarteEndlich(const C1ZirfCalc& c) {
    for (const double v : {c.thetaTGF, c.sumEhG, c.sumEvG, c.sumEhQ, c.sumEvQ, c.E1hG, c.E1hQ,
                           c.AmoeglG, c.AmoeglQ, c.AmoeglGd, c.AmoeglQd, c.AvorhG, c.AvorhQ,
                           c.ausnutzungG, c.ausnutzungQ, c.Ad, c.Rd, c.ausnutzungAnker}) {
        EXPECT_TRUE(std::isfinite(v)) << v;
    }
    for (int k = 0; k < c.nAbschnitte; ++k) {
        EXPECT_TRUE(std::isfinite(c.dAG[k]) && std::isfinite(c.dAQ[k])) << k;
        EXPECT_GT(c.GBoden[k], 0.0) << k;
    }
}

TEST(Beispiele, FreeAnchoredWallDeepSlipLine) {
    // Grouted anchor, 20 m long at 20°, 8 m grouted, head 1.5 m deep: the line runs from
    // the foot to the middle of the grouted length, 16 m along the anchor (6.97 m deep),
    // through the dense sand (2-7 m) and the clay below it: two segments.
    Beispiel b("examples/anker_frei.xml");
    C1ZirfCalc& c = *b.calc;
    ASSERT_EQ(c.CalcWand(), 1);
    ASSERT_EQ(c.CalcTiefeGleitfuge(), 1);
    const C1ZirfInput& in = b.f.in;
    const double a = 20.0 / 57.29577950560105; // the calculation's degree factor
    EXPECT_NEAR(c.xAnkerpunkt, 16.0 * std::cos(a), 1e-9);
    EXPECT_NEAR(c.yAnkerpunkt, 1.5 + 16.0 * std::sin(a), 1e-9);
    EXPECT_EQ(c.yFussTGF, c.t);
    EXPECT_GT(c.thetaTGF, 0.0);
    ASSERT_EQ(c.nAbschnitte, 2);
    EXPECT_NEAR(c.yAbschnitt[0], 7.0, 1e-9);
    ErwarteEndlich(c);
    EXPECT_GT(c.AmoeglG, 0.0);
    EXPECT_GT(c.AvorhG, 0.0);
    EXPECT_GT(c.AvorhQ, c.AvorhG); // traffic adds to the anchor force
    // The existing force is the design anchor force of the wall, made axial.
    const double A = in.tiefe_anker;
    EXPECT_NEAR(c.AvorhQ * std::cos(a), c.AK, 2.0 * std::fabs(c.SM) / (c.t - A) + 2e-3 * c.AK);
    EXPECT_NEAR(c.Ad, c.AvorhQ * in.ankerabstand, 1e-9);
    EXPECT_NEAR(c.Rd, in.lv * in.qsk * 3.141592654 * in.d_vk / 100.0 / c.gep, 1e-9);
}

TEST(Beispiele, ExistingAnchorForceTakesCompactionOrTrafficPerLayer) {
    // The free anchored example with compaction by a plate 1 m wide: its pressure, up to
    // Kp·18·0.4 = 21.6 kN/m² from 0.4 m on, exceeds the earth pressure of the soil and the
    // permanent surcharge down to 5.8 m and outweighs the traffic in the upper layers;
    // below, the traffic counts. The existing force of the check is the anchor force the wall has,
    // one of the two per layer and never both: AvorhQ·cos(alphaA) is the iteration's AK (up to the
    // remaining moment of the iteration, which the foot support of the beam, tGes - t deeper, takes
    // over a longer lever). Without variable loads less is left.
    Beispiel b("examples/anker_frei.xml", [](C1ZirfInput& in) {
        in.mitverd = 1;
        in.geraet = 0;
        in.bp = 1.0;
    });
    C1ZirfCalc& c = *b.calc;
    ASSERT_EQ(c.CalcWand(), 1);
    // In the top 6 cm the permanent surcharge's active pressure 0.279·10 = 2.8 kN/m² is
    // larger than the plate's rising 54·y: no compaction, the traffic counts.
    EXPECT_NEAR(c.Schicht[0].yu, 2.79 / (54.0 - 0.279 * 18.0), 0.001);
    EXPECT_EQ(c.Verdichtung[0].Eh, 0.0);
    EXPECT_FALSE(c.verdichtungMassgebend[0]);
    EXPECT_TRUE(c.verdichtungMassgebend[1]);
    EXPECT_TRUE(c.verdichtungMassgebend[2]);
    EXPECT_FALSE(c.verdichtungMassgebend[static_cast<std::size_t>(c.iSchichtFussAktiv)]);
    ASSERT_EQ(c.CalcTiefeGleitfuge(), 1);
    const double A = b.f.in.tiefe_anker;
    const double cosA = std::cos(20.0 / 57.29577950560105);
    const double rest = c.SM / (c.t - A) - c.SM / (c.tGes - A);
    EXPECT_NEAR(c.AvorhQ * cosA, c.AK + rest, 1e-4 * c.AK);
    EXPECT_GT(c.AvorhQ, c.AvorhG);
    EXPECT_GT(c.AvorhG, 0.0);
    EXPECT_NEAR(c.Ad, c.AvorhQ * b.f.in.ankerabstand, 1e-9);
}

TEST(Beispiele, FixedAnchoredWallDeepSlipLineToTheSlab) {
    // Anchor plate 18 m behind the head, 1.5 m wide every 1.6 m: the line ends half the
    // clear distance (0.05 m) in front of it and a third of the embedment above the foot.
    Beispiel b("examples/anker_eingespannt.xml");
    C1ZirfCalc& c = *b.calc;
    ASSERT_EQ(c.CalcWand(), 1);
    ASSERT_EQ(c.CalcTiefeGleitfuge(), 1);
    const C1ZirfInput& in = b.f.in;
    EXPECT_NEAR(c.yFussTGF, c.t - (c.t - in.wand_hw) / 3.0, 1e-12);
    EXPECT_NEAR(c.xAnkerpunkt, 18.0 - 0.05, 1e-12);
    EXPECT_GT(c.yAnkerpunkt, 2.0 + 1.5 / 2);
    ErwarteEndlich(c);
    EXPECT_GT(c.AmoeglG, c.AvorhG);
    EXPECT_NEAR(c.Rd, in.qsk1 / c.gep, 1e-12);
}

// One anchor force: the checks of the anchor take the force that the wall's depth was
// found for (AK, horizontal), made axial, whatever the fixity of the foot. The beam, whose
// fixity is a short span at the bottom of the rounded depth, once gave the checks a
// reaction of its own (317.0 beside 315.3 kN/m for the fixed example).
TEST(Beispiele, AnchorChecksTakeTheAnchorForceOfTheWall) {
    const struct {
        const char* datei;
        int system;      // 1 free, 2 partly fixed, 3 fixed foot
        int einspannung; // percent
    } faelle[] = {
        {"examples/anker_eingespannt.xml", 3, 100}, {"examples/anker_eingespannt.xml", 2, 50},
        {"examples/anker_frei.xml", 2, 50},         {"examples/anker_frei.xml", 3, 100},
        {"examples/anker_frei.xml", 1, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.datei) + " " + std::to_string(fall.einspannung));
        Beispiel b(fall.datei, [&fall](C1ZirfInput& in) {
            in.system = fall.system;
            in.einspannung = fall.einspannung;
        });
        C1ZirfCalc& c = *b.calc;
        ASSERT_EQ(c.CalcWand(), 1);
        ASSERT_EQ(c.CalcTiefeGleitfuge(), 1);
        const C1ZirfInput& in = b.f.in;
        const double cosA = std::cos(in.ankerneigung / c.GradFaktor);
        EXPECT_NEAR(c.AvorhQ * cosA, c.AK, 1e-9 * c.AK);
        EXPECT_NEAR(c.Ad, c.AvorhQ * in.ankerabstand, 1e-9 * c.Ad);
        // The permanent share is a part of it.
        EXPECT_GT(c.AvorhG, 0.0);
        EXPECT_LE(c.AvorhG, c.AvorhQ);
    }
}

} // namespace

namespace {

TEST(Beispiele, WallThatNoDepthHoldsDivergesQuickly) {
    Beispiel b("tests/analysis/data/divergiert.xml");
    C1ZirfCalc& c = *b.calc;
    EXPECT_EQ(c.CalcWand(), 2);
    EXPECT_LE(c.t, b.f.in.wand_hw + einbindung::kMaxTiefeUnterAushub + 1.0);
    // The passive side falls short at every depth the search took, the soil ending above
    // the last of them.
    EXPECT_EQ(c.divergenz.art, C1ZirfCalc::Divergenzart::erdwiderstandReicht);
    EXPECT_GT(c.divergenz.ausnutzung, 1.0);
    EXPECT_GT(c.divergenz.t, c.yModellUnten);
}

// anker_frei with its anchor 1.5 m above the excavation: near the excavation level the
// pressure above the anchor turns the span below it into the soil (the wall holds there
// only if the passive side pulled); deeper the earth pressure below the anchor outweighs
// the passive side, and deeper still the passive side holds again. The search passes the
// shallow depths that hold and finds the free foot where the foot force turns from
// pushing the wall out to zero, with every load state standing.
TEST(Beispiele, AnAnchorJustAboveTheExcavationFindsItsFootBelowTheShallowDepthsThatHold) {
    const auto anker = [](C1ZirfInput& in) { in.tiefe_anker = 4.5; };
    Beispiel b("examples/anker_frei.xml", anker);
    C1ZirfCalc& c = *b.calc;
    ASSERT_EQ(c.CalcWand(), 1);
    const double He = b.f.in.wand_hw;
    EXPECT_GT(c.t, He + 2.0);
    EXPECT_GT(c.AK, 0.0);
    for (std::size_t z = 0; z < c.zustaende.size(); ++z) {
        EXPECT_TRUE(c.ZustandGueltig(z)) << z;
    }
    // The free foot lies at the balance: a centimetre higher a state fails, at the depth
    // found every one holds; just below the excavation level every one holds too.
    Beispiel p("examples/anker_frei.xml", anker);
    ASSERT_EQ(p.calc->CalcWand(), 1);
    std::size_t m = 0;
    EXPECT_FALSE(p.calc->PruefeZustaende(p.calc->AlleZustaende(), c.t - 0.01, m).sicher);
    EXPECT_TRUE(p.calc->PruefeZustaende(p.calc->AlleZustaende(), c.t, m).sicher);
    EXPECT_TRUE(p.calc->PruefeZustaende(p.calc->AlleZustaende(), He + 1.0, m).sicher);
}

} // namespace
namespace {

// Both kinds of wall move toward the excavation (negative) where the earth pressure
// bends them: the cantilever's head, the anchored wall's span below the anchor, by
// centimetres, not decimetres (the retained side alone once bent the cantilever example's
// head by 21 cm; its head moves 10.2 cm, 9.1 m long with the passive wall friction of -phi/3).
TEST(Beispiele, WallsBendTowardTheExcavationByCentimetres) {
    for (const char* datei : kBeispielDateien) {
        SCOPED_TRACE(datei);
        Beispiel b(datei);
        C1ZirfCalc& c = *b.calc;
        ASSERT_EQ(c.CalcWand(), 1);
        const double kleinste = *std::min_element(c.Durchbiegung.begin(), c.Durchbiegung.end());
        const double groesste = *std::max_element(c.Durchbiegung.begin(), c.Durchbiegung.end());
        EXPECT_LT(kleinste, -0.1);
        EXPECT_GT(kleinste, -15.0);
        EXPECT_LT(groesste, 15.0);
        if (b.f.in.mitanker == 0) {
            EXPECT_EQ(kleinste, c.Durchbiegung[0]) << "the head moves most";
        }
    }
}

} // namespace
