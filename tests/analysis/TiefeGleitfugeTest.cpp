// The deep slip line check of the anchored wall against hand calculations: one sand
// without wall friction, horizontal ground, no water (where a test does not say
// otherwise), excavation 4 m, anchor head 2 m deep, foot at t = 8 m. The slip wedge in
// limit equilibrium (Kranz): with the slip line rising at theta and the anchor inclined
// at alphaA, the axial anchor force that the wedge can hold is
//   A = (Eah - E1h + (G - C) tan w + C/tan theta) · cos w / cos(w - alphaA),  w = phi - theta,
// from the horizontal and vertical balance of the wedge (weight G, earth pressure Eah on
// the wall, E1h on the substitute wall, reaction on the slip line at phi to its normal).
#include "../earthpressure/CalcFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kPi = 3.141592654; // as the skin friction takes it
constexpr double kGamma = 20.0;
constexpr double kT = 8.0;
constexpr double kGep = 1.4;
constexpr double kGammaG = 1.35;
constexpr double kEtaP = 0.8;

// Degrees in radians with the calculation's own degree factor (180/3.141592654).
double Rad(double grad) {
    return grad / CalcFixture::kGrad;
}

// Active coefficient of a vertical wall without wall friction under horizontal ground
// (the coefficients convert degrees with their own factor).
double Ka(double phi) {
    const double p = phi / 57.295779513082195;
    return (1.0 - std::sin(p)) / (1.0 + std::sin(p));
}

// Axial anchor force of a wedge of one segment (see the head of this file).
double Kranz(double Eah, double E1h, double G, double phi, double theta, double alphaA) {
    const double w = Rad(phi) - theta;
    const double a = Rad(alphaA);
    return (Eah - E1h + G * std::tan(w)) * std::cos(w) / std::cos(w - a);
}

class TGFFixture : public CalcFixture {
public:
    explicit TGFFixture(double phi = 35.0) {
        Schicht(20.0, kGamma, phi);
        in.wand_hw = 4.0;
        in.mitanker = 1;
        in.anker = 1;
        in.tiefe_anker = 2.0;
        in.eta_p = kEtaP;
        in.ankerabstand = 2.0;
        // Grouted anchor: 12 m long, 4 m grouted at its tip.
        in.typ = 0;
        in.ankerlaenge = 12.0;
        in.ankerspitze = 0.0;
        in.lv = 4.0;
        in.qsk = 100.0;
        in.d_vk = 20.0;
        in.qsk1 = 300.0;
        Kombi("1.35*(1)");
    }
    void Kombi(const std::string& regel) { in.kombi = {{0, "STR,GEO-2 BS-P", regel}}; }
    // The soil model, the state the anchored passes leave at the foot depth t with the
    // given anchor reactions of the beam (horizontal, characteristic, per beam load case:
    // 1 the soil, 2 load case 1, 3 load case 2 ...), then the check.
    C1ZirfCalc& Pruefe(double t = kT, std::initializer_list<double> reaktionen = {100.0, 10.0},
                       double passiv = -20.0) {
        C1ZirfCalc& c = Run();
        Zustand(c, t, reaktionen, passiv);
        c.CalcTiefeGleitfuge();
        return c;
    }
    void Zustand(C1ZirfCalc& c, double t, std::initializer_list<double> reaktionen, double passiv) {
        c.yAnker = in.tiefe_anker;
        c.einspannung = in.einspannung;
        c.gep = kGep;
        c.gammaG = kGammaG;
        c.iMassgebend = 0;
        c.nLastfaelle = in.iLetzterLastfall + 2;
        c.CalcLastenBeiTiefe(t);
        // The design beam carries them factored: beam cases 1 and 2 (permanent) with
        // gammaG, the others with their factor in the combination.
        c.BildeLastzustaende();
        const KombiFaktoren f = KombiFaktoren::Parse(in.kombi.at(0).regel);
        double alle = 0.0;
        double staendig = 0.0;
        int j = 1;
        for (const double r : reaktionen) {
            c.RAktiv1[static_cast<std::size_t>(j)] = r;
            if (j <= 2) {
                staendig += kGammaG * r;
                alle += kGammaG * r;
            } else {
                alle += f.F(j - 1) * r;
            }
            ++j;
        }
        c.RPassiv1[1] = passiv;
        // The wall's anchor forces, as the beam has them with a free foot, both states taking
        // the passive side at its design share: every load, and the permanent ones alone.
        c.AK = alle + kEtaP / kGep * passiv;
        c.AKStaendig = staendig + kEtaP / kGep * passiv;
        c.massgebend.AK = 0;
    }
    // The horizontal design anchor force of the permanent share from the reactions above.
    static double AvorhH() { return kGammaG * 110.0 - 20.0 * kEtaP / kGep; }
};

TEST(TiefeGleitfuge, GroutedAnchorOneSandOneSegment) {
    TGFFixture f;
    const C1ZirfCalc& c = f.Pruefe();
    // The middle of the grouted length lies 12 - 4/2 = 10 m from the head.
    EXPECT_NEAR(c.xAnkerpunkt, 10.0, 1e-12);
    EXPECT_NEAR(c.yAnkerpunkt, 2.0, 1e-12);
    EXPECT_NEAR(c.xFussTGF, 0.0, 1e-12);
    EXPECT_NEAR(c.yFussTGF, kT, 1e-12);
    const double theta = std::atan(6.0 / 10.0);
    EXPECT_NEAR(c.thetaTGF, theta, 1e-12);
    EXPECT_DOUBLE_EQ(c.xErsatzwand, 10.0);
    EXPECT_DOUBLE_EQ(c.yErsatzwandOben, 0.0);
    // Layers 0-2, 2-4 and 4-20 of one sand: one segment from the anchor point to the foot.
    ASSERT_EQ(c.nAbschnitte, 1);
    EXPECT_NEAR(c.xAbschnitt[0], 0.0, 1e-9);
    EXPECT_NEAR(c.yAbschnitt[0], kT, 1e-9);
    // The wedge between the ground and the line from (0, 8) to (10, 2):
    // ∫0..10 (8 - 0.6x) dx = 50 m².
    EXPECT_NEAR(c.GBoden[0], 50.0 * kGamma, 1e-9);
    EXPECT_DOUBLE_EQ(c.GStaendig[0], c.GBoden[0]);
    const double Eah = Ka(35) * kGamma * kT * kT / 2;
    const double E1h = Ka(35) * kGamma * 2.0 * 2.0 / 2;
    EXPECT_NEAR(c.sumEhG, Eah, 1e-9);
    EXPECT_NEAR(c.sumEvG, 0.0, 1e-12);
    EXPECT_NEAR(c.E1hG, E1h, 1e-9);
    EXPECT_NEAR(c.E1hQ, E1h, 1e-9);
    EXPECT_EQ(c.E1vG, 0.0);
    // The substitute wall ends at the bottom of the first layer (0-2 m): its whole figure.
    EXPECT_EQ(c.iSchichtAnkerpunkt, 0);
    EXPECT_NEAR(c.ErgLastfallTGF[0].euh, Ka(35) * kGamma * 2.0, 1e-9);
    EXPECT_NEAR(c.ErgLastfallTGF[0].Eh, E1h, 1e-9);
    const double A = Kranz(Eah, E1h, 50.0 * kGamma, 35, theta, 0);
    EXPECT_NEAR(c.AmoeglG, A, 1e-9 * A);
    EXPECT_NEAR(c.AmoeglGd, A / kGep, 1e-9 * A);
    EXPECT_NEAR(c.AmoeglQ, c.AmoeglG, 1e-9 * A);
    // Existing force: beam cases 1 and 2 (soil and load case 1) with gammaG, the passive
    // side with eta_p/gep.
    EXPECT_NEAR(c.AvorhG, TGFFixture::AvorhH(), 1e-9);
    EXPECT_NEAR(c.AvorhQ, c.AvorhG, 1e-9);
    EXPECT_NEAR(c.ausnutzungG, TGFFixture::AvorhH() / (A / kGep), 1e-9);
    // One anchor: 2 m spacing; skin friction 100 kN/m² on 20 cm diameter over 4 m.
    EXPECT_NEAR(c.Ad, 2.0 * TGFFixture::AvorhH(), 1e-9);
    const double T = 100.0 * kPi * 0.20 / kGep;
    EXPECT_NEAR(c.Tgrenz, T, 1e-6);
    EXPECT_NEAR(c.Rd, 4.0 * T, 1e-5);
    EXPECT_NEAR(c.lErforderlich, c.Ad / T, 1e-6);
    EXPECT_NEAR(c.ausnutzungAnker, c.Ad / (4.0 * T), 1e-6);
}

TEST(TiefeGleitfuge, InclinedAnchorComparesAxialForces) {
    // alphaA = 15°: the anchor point lies 10 m along the anchor; every force of the check
    // is the axial force, the horizontal beam reaction divided by cos 15°.
    TGFFixture f;
    f.in.ankerneigung = 15.0;
    const C1ZirfCalc& c = f.Pruefe();
    const double a = Rad(15);
    const double xA = 10 * std::cos(a), yA = 2 + 10 * std::sin(a);
    EXPECT_NEAR(c.xAnkerpunkt, xA, 1e-9);
    EXPECT_NEAR(c.yAnkerpunkt, yA, 1e-9);
    const double theta = std::atan((kT - yA) / xA);
    EXPECT_NEAR(c.thetaTGF, theta, 1e-9);
    ASSERT_EQ(c.nAbschnitte, 1);
    // The wedge: a trapezoid under the ground from the wall (8 m) to the anchor point.
    const double G = (kT + yA) / 2 * xA * kGamma;
    EXPECT_NEAR(c.GBoden[0], G, 1e-9 * G);
    const double Eah = Ka(35) * kGamma * kT * kT / 2;
    const double E1h = Ka(35) * kGamma * yA * yA / 2;
    const double A = Kranz(Eah, E1h, G, 35, theta, 15);
    EXPECT_NEAR(c.AmoeglG, A, 1e-9 * A);
    // Without variable loads both sets give the same possible force.
    EXPECT_NEAR(c.AmoeglQ, A, 1e-9 * A);
    const double avorh = TGFFixture::AvorhH() / std::cos(a);
    EXPECT_NEAR(c.AvorhG, avorh, 1e-9);
    EXPECT_NEAR(c.AvorhQ, avorh, 1e-9);
    EXPECT_NEAR(c.ausnutzungG, avorh / (A / kGep), 1e-9);
    EXPECT_NEAR(c.ausnutzungQ, c.ausnutzungG, 1e-9);
    EXPECT_NEAR(c.Ad, 2.0 * avorh, 1e-9);
    EXPECT_NEAR(c.ausnutzungAnker, 2.0 * avorh / c.Rd, 1e-9);
}

TEST(TiefeGleitfuge, AnchorSlabMovesBackByHalfTheClearDistance) {
    TGFFixture f;
    f.in.typ = 1;
    f.in.ankertafel_l = 1.5;
    f.in.ankertafel_b = 1.0;
    const C1ZirfCalc& c = f.Pruefe();
    // Slab middle (12, 2 + 0.75); the line from the foot (0, 8) falls 5.25 m over 12 m;
    // half the clear distance (2 - 1)/2 back along it.
    const double tanTheta = 5.25 / 12.0;
    EXPECT_DOUBLE_EQ(c.tafelLichtweite, 1.0);
    EXPECT_NEAR(c.xAnkerpunkt, 11.5, 1e-12);
    EXPECT_NEAR(c.yAnkerpunkt, 2.75 + tanTheta * 0.5, 1e-12);
    EXPECT_NEAR(c.thetaTGF, std::atan(tanTheta), 1e-12);
    EXPECT_EQ(c.lvAnker, 0.0);
    // A tie rod's resistance is its own; no grouted length is needed.
    EXPECT_NEAR(c.Rd, 300.0 / kGep, 1e-12);
    EXPECT_EQ(c.lErforderlich, 0.0);
}

TEST(TiefeGleitfuge, LowerEndRisesWithTheFixity) {
    // t = 10 m below an excavation of 4 m: full fixity ends the line a third of the
    // embedment above the foot, half fixity a sixth.
    const struct {
        int einspannung;
        double y;
    } faelle[] = {{0, 10.0}, {50, 9.0}, {100, 8.0}};
    for (const auto& fall : faelle) {
        TGFFixture f;
        f.in.einspannung = fall.einspannung;
        const C1ZirfCalc& c = f.Pruefe(10.0);
        EXPECT_NEAR(c.yFussTGF, fall.y, 1e-12) << fall.einspannung;
        EXPECT_EQ(c.iSchichtFuss, 2) << fall.einspannung; // the layer 4-20 holds t
        // The wall's earth pressure is taken down to the line's lower end only.
        EXPECT_NEAR(c.sumEhG, Ka(35) * kGamma * fall.y * fall.y / 2, 1e-9) << fall.einspannung;
        EXPECT_NEAR(c.ErgTGFLastfall[0].euh, Ka(35) * kGamma * fall.y, 1e-9);
    }
}

TEST(TiefeGleitfuge, SegmentsEndWhereFrictionOrCohesionChanges) {
    // Two input layers, 0-6 m and 6-20 m. Of equal phi and c they form one segment; with
    // phi 30° below 6 m the line splits where it crosses 6 m, at x = (8 - 6)/0.6.
    const double theta = std::atan(0.6);
    for (const double phi2 : {35.0, 30.0}) {
        TGFFixture f;
        f.in.schicht.at(0).sd = 6.0;
        f.Schicht(14.0, kGamma, phi2);
        const C1ZirfCalc& c = f.Pruefe();
        const double Ka2 = Ka(phi2);
        const double Eah = Ka(35) * kGamma * 36 / 2 + Ka2 * (kGamma * 6 + kGamma * 8) / 2 * 2;
        const double E1h = Ka(35) * kGamma * 4 / 2;
        EXPECT_NEAR(c.sumEhG, Eah, 1e-9) << phi2;
        if (phi2 == 35.0) {
            EXPECT_EQ(c.nAbschnitte, 1);
            EXPECT_NEAR(c.AmoeglG, Kranz(Eah, E1h, 50 * kGamma, 35, theta, 0), 1e-9 * Eah);
            continue;
        }
        ASSERT_EQ(c.nAbschnitte, 2);
        const double xJ = 2.0 / 0.6;
        EXPECT_NEAR(c.xAbschnitt[0], xJ, 1e-9);
        EXPECT_NEAR(c.yAbschnitt[0], 6.0, 1e-9);
        // Upper segment: ∫xJ..10 (8 - 0.6x) dx; lower: 6 m of the upper layer over xJ and
        // the triangle below 6 m.
        const double G1 = ((80 - 30) - (8 * xJ - 0.3 * xJ * xJ)) * kGamma;
        const double G2 = (6 * xJ + 2 * xJ / 2) * kGamma;
        EXPECT_NEAR(c.GBoden[0], G1, 1e-9);
        EXPECT_NEAR(c.GBoden[1], G2, 1e-9);
        EXPECT_EQ(c.phiAbschnitt[1], 30.0);
        const double A =
            Eah - E1h + G1 * std::tan(Rad(35) - theta) + G2 * std::tan(Rad(30) - theta);
        EXPECT_NEAR(c.AmoeglG, A, 1e-9 * A);
    }
}

TEST(TiefeGleitfuge, LoadsBelongToTheRowOfTheirOwnLoadCase) {
    // phi 30° lies below the line's rise (30.96°): loads on the wedge act unfavourably and
    // enter the variable set. Load case 1 permanent: a line load of 30 kN/m at x = 5;
    // load case 2 variable: a block load 20 kN/m² on 3..5 m and a surcharge of 10 kN/m².
    // Beam case 3 holds load case 2.
    const struct {
        const char* regel;
        double f2; // factor of load case 2
    } faelle[] = {{"1.35*(1)+1.5*(2)", 1.5}, {"1.35*(1)", 0.0}};
    for (const auto& fall : faelle) {
        TGFFixture f(30.0);
        f.Lastfaelle({1, 2});
        f.Kombi(fall.regel);
        f.Flaechenlast(1, 0.0);
        f.Flaechenlast(2, 10.0);
        auto& l = f.in.linienlast.at(0);
        l = {1, 0.0, 30.0, 0.0, "Kran", 5.0, 0.0};
        f.in.nLinienlast = 1;
        auto& b = f.in.blocklast.at(0);
        b = {2, "Fundament", 20.0, 0.0, 3.0, 2.0, 0.0};
        f.in.nBlocklast = 1;
        const C1ZirfCalc& c = f.Pruefe(kT, {100.0, 10.0, 40.0});
        ASSERT_EQ(c.nAbschnitte, 1) << fall.regel;
        const double G = 50.0 * kGamma;
        EXPECT_NEAR(c.GBoden[0], G, 1e-9) << fall.regel;
        EXPECT_NEAR(c.GStaendig[0], G + 30.0, 1e-9) << fall.regel;
        const double variabel = fall.f2 > 0.0 ? 2.0 * 20.0 + 10.0 * 10.0 : 0.0;
        EXPECT_NEAR(c.GVeraenderlich[0], G + 30.0 + variabel, 1e-9) << fall.regel;
        // The surcharge of load case 2 presses on the wall and on the substitute wall only
        // in the combination that holds it.
        const double q2 = fall.f2 > 0.0 ? 10.0 : 0.0;
        // (The bounded loads lie in front of the substitute wall.)
        EXPECT_NEAR(c.E1hQ - c.E1hG, Ka(30) * q2 * 2.0, 1e-9) << fall.regel;
        if (fall.f2 > 0.0) {
            EXPECT_GT(c.sumEhQ, Ka(30) * q2 * kT) << fall.regel; // and the block load's
        } else {
            EXPECT_EQ(c.sumEhQ, 0.0) << fall.regel;
        }
        const double h = TGFFixture::AvorhH();
        EXPECT_NEAR(c.AvorhG, h, 1e-9) << fall.regel;
        EXPECT_NEAR(c.AvorhQ, h + fall.f2 * 40.0, 1e-9) << fall.regel;
        EXPECT_NEAR(c.Ad, 2.0 * (h + fall.f2 * 40.0), 1e-9) << fall.regel;
    }
}

TEST(TiefeGleitfuge, WallSideWeighsCompactionAndTrafficByTheirCharacteristicForces) {
    // Traffic 10 kN/m² (load case 2, factor 1.5) and a compaction pressure e = 2.9 kN/m² in
    // layer 0 (0 ... 2 m). There the compaction's force 2·e = 5.8 outweighs the traffic's,
    // Ka·10·2 = 5.42 (its design force 1.35·5.8 = 7.83 would not outweigh 1.5·5.42 = 8.13).
    // The wall side's variable sum is characteristic and takes the compaction there and
    // the traffic below: 2·e + Ka·10·(8 - 2). Neither enters the possible anchor force,
    // which the wall's variable pressure would only raise: it is that of the traffic alone.
    const double e = 2.9;
    const auto pruefe = [&](bool verdichtung) {
        TGFFixture f;
        f.Lastfaelle({1, 2});
        f.Kombi("1.35*(1)+1.5*(2)");
        f.Flaechenlast(1, 0.0);
        f.Flaechenlast(2, 10.0);
        C1ZirfCalc& c = f.Run();
        f.Zustand(c, kT, {100.0, 10.0, 40.0}, -20.0);
        if (verdichtung) {
            f.in.mitverd = 1;
            c.Verdichtung[0] = {e, e, 2.0 * e, 1.0};
        }
        c.CalcTiefeGleitfuge();
        return std::array<double, 3>{c.sumEhQ, c.AmoeglQ, c.AmoeglG};
    };
    const auto ohne = pruefe(false);
    const auto mit = pruefe(true);
    EXPECT_NEAR(ohne[0], Ka(35) * 10.0 * kT, 1e-9);
    EXPECT_NEAR(mit[0], 2.0 * e + Ka(35) * 10.0 * (kT - 2.0), 1e-9);
    EXPECT_NEAR(mit[1], ohne[1], 1e-9 * ohne[1]);
    EXPECT_NEAR(mit[2], ohne[2], 1e-9 * ohne[2]);
}

TEST(TiefeGleitfuge, BermWeighsItsOutlineInTheStrip) {
    // A berm 1 m thick from 2 m behind the wall, sloping at 45°: its thickness grows from
    // 0 at x = 2 to 1 m at x = 3; over the wedge (0..10 m) its area is 0.5 + 7·1 m².
    TGFFixture ohne;
    const double G = ohne.Pruefe().GBoden[0];
    TGFFixture f;
    f.in.mitberme = 1;
    f.in.berme_abstand = 2.0;
    f.in.berme_neigung = 45.0;
    f.in.berme_dicke = 1.0;
    f.in.berme_gamma = 18.0;
    const C1ZirfCalc& c = f.Pruefe();
    EXPECT_NEAR(c.xBermeFuss, 3.0, 1e-9);
    EXPECT_NEAR(c.GBoden[0] - G, 7.5 * 18.0, 1e-9 * G);
}

TEST(TiefeGleitfuge, RisingGroundAddsItsSoilToTheWedge) {
    // Ground rising at 10° away from the wall: over the wedge 0..10 m it adds the triangle
    // 10·10·tan 10°/2 above the ground at the wall.
    TGFFixture eben;
    const double G = eben.Pruefe().GBoden[0];
    TGFFixture f;
    f.in.gela_neigung = 10.0;
    const C1ZirfCalc& c = f.Pruefe();
    const double tanB = std::tan(Rad(10));
    EXPECT_NEAR(c.yErsatzwandOben, -10.0 * tanB, 1e-12);
    EXPECT_NEAR(c.GBoden[0] - G, 10.0 * 10.0 * tanB / 2 * kGamma, 1e-9);
}

// The share of the axial anchor force that holds one segment of the slip body, solved from
// its two equilibrium equations: besides the anchor, A·(−cos αA, sin αA), and the reaction
// on its piece of the line, R at phi to the line's normal, R·(sin w, cos w) with
// w = phi − theta, the forces fx (toward the soil) and fz (upward) act on it.
//   fx − A cos αA + R sin w = 0,  fz + A sin αA + R cos w = 0.
double Anteil(double fx, double fz, double phi, double theta, double alphaA = 0.0) {
    const double tanW = std::tan(Rad(phi) - theta);
    const double a = Rad(alphaA);
    return (fx - tanW * fz) / (std::cos(a) + tanW * std::sin(a));
}

TEST(TiefeGleitfuge, PoreWaterOnEveryFaceIsTheBuoyancyOfTheBody) {
    // Sand phi 35° down to 6 m, phi 30° below (both 20 kN/m³, 10 under water): the line from
    // the foot (0, 8) to the anchor point (10, 2), theta = atan 0.6, splits at 6 m, at
    // xJ = 10/3. Water behind the wall at 4 m; in front below it, level with it, above it:
    // the water in front never reaches the body, so all three hold the same anchor force.
    //
    // Effective form (soil under buoyancy, no water force): below 4 m the line runs from
    // x = 0 to 20/3. Upper segment (xJ..10): ∫(8 − 0.6x) = 26.67 m², of it 3.33 m² below
    // 4 m: G1' = 23.33·20 + 3.33·10 = 500; lower segment (0..xJ): 23.33 m², 10 m² below 4 m:
    // G2' = 13.33·20 + 10·10 = 366.67. The earth pressure takes sigma' 80 at 4 m, 100 at
    // 6 m, 120 at 8 m; the substitute wall ends at 2 m, above the water.
    //
    // Total form (soil with its pore water, γ' + γw = 20 below 4 m, and the water
    // u = 10·(y − 4) on every face): G1 = 26.67·20, G2 = 23.33·20; on the wall's back
    // W = 10·4²/2 = 80 toward the soil; on the slip line U1 = 10·(0 + 2)/2·2/sin θ (4..6 m)
    // and U2 = 10·(2 + 4)/2·2/sin θ (6..8 m), normal to it: U·(−sin θ, cos θ); on the cut
    // at xJ WS = 10·2²/2 = 20, toward the soil on the upper segment, toward the wall on the
    // lower one; none on the substitute wall.
    const double theta = std::atan(0.6);
    const double sinT = std::sin(theta);
    const double xJ = 10.0 / 3.0;
    const double Eah = Ka(35) * (80.0 * 4.0 / 2.0 + (80.0 + 100.0) / 2.0 * 2.0) +
                       Ka(30) * (100.0 + 120.0) / 2.0 * 2.0;
    const double E1h = Ka(35) * kGamma * 2.0 * 2.0 / 2.0;
    const double G1eff = 500.0;
    const double G2eff = 1100.0 / 3.0;
    const double wirksam = Anteil(-E1h, -G1eff, 35, theta) + Anteil(Eah, -G2eff, 30, theta);
    const double G1 = 80.0 / 3.0 * kGamma;
    const double G2 = 70.0 / 3.0 * kGamma;
    const double W = 80.0;
    const double U1 = 20.0 / sinT;
    const double U2 = 60.0 / sinT;
    const double WS = 20.0;
    const double gesamt = Anteil(-E1h - U1 * sinT + WS, -G1 + U1 * std::cos(theta), 35, theta) +
                          Anteil(Eah + W - U2 * sinT - WS, -G2 + U2 * std::cos(theta), 30, theta);
    EXPECT_NEAR(gesamt, wirksam, 1e-9 * wirksam);
    for (const double tgv : {6.0, 4.0, 2.0}) {
        SCOPED_TRACE(tgv);
        TGFFixture f;
        f.in.schicht.at(0).sd = 6.0;
        f.Schicht(14.0, kGamma, 30.0);
        f.in.tgh = 4.0;
        f.in.tgv = tgv;
        const C1ZirfCalc& c = f.Pruefe();
        ASSERT_EQ(c.nAbschnitte, 2);
        EXPECT_NEAR(c.xAbschnitt[0], xJ, 1e-9);
        // Each face with its own water, the weights with their pore water.
        EXPECT_NEAR(c.GBoden[0], G1, 1e-9);
        EXPECT_NEAR(c.GBoden[1], G2, 1e-9);
        EXPECT_NEAR(c.WasserWand, W, 1e-9);
        EXPECT_EQ(c.WasserWandV, 0.0);
        EXPECT_EQ(c.WasserErsatzwand, 0.0);
        EXPECT_NEAR(c.WasserGleitfuge[0], U1, 1e-9);
        EXPECT_NEAR(c.WasserGleitfuge[1], U2, 1e-9);
        EXPECT_NEAR(c.WasserTrennfuge[0], WS, 1e-9);
        EXPECT_EQ(c.WasserGelaende[0] + c.WasserGelaende[1], 0.0);
        // The wall's earth pressure alone presses on the body: no excess water pressure.
        EXPECT_NEAR(c.sumEhG, Eah, 1e-9);
        EXPECT_NEAR(c.E1hG, E1h, 1e-9);
        // Hydrostatic water on a closed segment is its buoyancy: upward, γw times the
        // area below the level, no horizontal part.
        EXPECT_NEAR(c.WasserH[0], 0.0, 1e-9);
        EXPECT_NEAR(c.WasserH[1], 0.0, 1e-9);
        EXPECT_NEAR(c.WasserV[0], 10.0 * 10.0 / 3.0, 1e-9);
        EXPECT_NEAR(c.WasserV[1], 10.0 * 10.0, 1e-9);
        EXPECT_NEAR(c.AmoeglG, wirksam, 1e-9 * wirksam);
        EXPECT_NEAR(c.AmoeglQ, wirksam, 1e-9 * wirksam);
    }
}

TEST(TiefeGleitfuge, CutsBetweenLayersCarryTheActiveEarthPressure) {
    // Layered soil: the body is cut by a vertical wherever the line crosses from one soil
    // into another, and each cut carries the active earth pressure (no friction on it) of
    // the soil column above the line there, horizontal: toward the soil on the segment at
    // the anchor side, toward the wall on the one at the wall side. The anchor, inclined at
    // 20°, ends 10 m along it: (xA, yA) = (10 cos 20°, 2 + 10 sin 20°) = (9.397, 5.420); the
    // line rises from the foot (0, 8) at tan θ = (8 − yA)/xA = 0.2745 (θ = 15.35°) and
    // crosses 6 m at x = 2/tan θ = 7.285 and 7 m at 1/tan θ = 3.643.
    //
    // The force polygon of each segment: its weight G (down), the cohesion on its piece of
    // line C = c·dy (up) and C/tan θ (toward the soil), the horizontal forces fx on its
    // faces, the reaction at phi to the line's normal and its share of the anchor force
    // (Anteil). The shares add up to the possible force. With a horizontal anchor a cut
    // force would pass through 1:1 and cancel; inclined, each segment turns it with its own
    // friction angle, and the pressure of the stronger soil above on the weaker below lowers
    // the force.
    //
    // Two layers: sand phi 35° to 6 m over phi 25° (20 kN/m³, 10 under water), water
    // behind the wall at 4 m. In effect (soil under buoyancy, no water force; the program's
    // pore water on every face is the same, tested above): sigma' 80 at 4 m, 100 at 6 m,
    // 120 at 8 m. The cut at 6 m: E = Ka35·(80·4/2 + (80 + 100)/2·2) = Ka35·340; the wall:
    // Eah = Ka35·340 + Ka25·(100 + 120)/2·2; the substitute wall to yA: E1h = Ka35·(160 +
    // (80 + 80 + 10·(yA − 4))/2·(yA − 4)). The line lies below 4 m throughout, so the
    // effective weight between xa and xb is ∫(20·y − 10·(y − 4)) dx = ∫(10·y + 40) dx with
    // y = 8 − x·tan θ.
    //
    // Three layers, dry: phi 35° to 6 m, phi 30° with c 5 kN/m² to 7 m, phi 25° below, and a
    // traffic load of 10 kN/m² (load case 2, factor 1.5). Cut 1 at 6 m: E1 = Ka35·20·6²/2;
    // cut 2 at 7 m: E2 = E1 + Ka30·(120 + 140)/2·1 − Kac30·5·1 (Kac = 2 cos phi / (1 + sin
    // phi) = 2·√Ka30), no tension anywhere. The traffic adds Ka35·10·6 to cut 1 and
    // Ka35·10·6 + Ka30·10·1 to cut 2 in the variable set: each cut pushes a segment of the
    // larger friction angle at the anchor side against one of the smaller, so more pressure
    // lowers the force and the variable load counts. The middle segment's cohesion: C = 5·1.
    // The traffic on the segments acts favourably (phi above θ) and is left out; on the
    // substitute wall it adds Ka35·10·yA.
    const double a = Rad(20.0);
    const double xA = 10.0 * std::cos(a);
    const double yA = 2.0 + 10.0 * std::sin(a);
    const double tanT = (kT - yA) / xA;
    const double theta = std::atan(tanT);
    const double x6 = 2.0 / tanT;
    const double x7 = 1.0 / tanT;
    // ∫ y dx from xa to xb under the line.
    const auto flaeche = [&](double xa, double xb) {
        return kT * (xb - xa) - tanT * (xb * xb - xa * xa) / 2.0;
    };
    const auto anteil = [&](double fx, double fz, double phi) {
        return Anteil(fx, fz, phi, theta, 20.0);
    };
    {
        SCOPED_TRACE("two layers, water");
        TGFFixture f;
        f.in.ankerneigung = 20.0;
        f.in.schicht.at(0).sd = 6.0;
        f.Schicht(14.0, kGamma, 25.0);
        f.in.tgh = f.in.tgv = 4.0;
        const C1ZirfCalc& c = f.Pruefe();
        ASSERT_EQ(c.nAbschnitte, 2);
        EXPECT_NEAR(c.xAbschnitt[0], x6, 1e-9);
        const double E = Ka(35) * 340.0;
        EXPECT_NEAR(c.ETrennfugeG[0], E, 1e-9);
        EXPECT_NEAR(c.ETrennfugeQ[0], E, 1e-9);
        EXPECT_EQ(c.ETrennfugeG[1], 0.0); // none at the wall
        const double Eah = Ka(35) * 340.0 + Ka(25) * 220.0;
        const double E1h = Ka(35) * (160.0 + (160.0 + 10.0 * (yA - 4.0)) / 2.0 * (yA - 4.0));
        EXPECT_NEAR(c.sumEhG, Eah, 1e-9);
        EXPECT_NEAR(c.E1hG, E1h, 1e-9);
        const double G1 = 10.0 * flaeche(x6, xA) + 40.0 * (xA - x6);
        const double G2 = 10.0 * flaeche(0.0, x6) + 40.0 * x6;
        const double A = anteil(E - E1h, -G1, 35.0) + anteil(Eah - E, -G2, 25.0);
        EXPECT_NEAR(c.AmoeglG, A, 1e-9 * A);
        EXPECT_NEAR(c.AmoeglQ, A, 1e-9 * A);
        // The cut lowers the force by E·sin 20°·(g35 − g25)/cos 20° (g = sin w/cos(w − αA)),
        // about 2 %, against segments that would stand without it.
        EXPECT_LT(A, anteil(-E1h, -G1, 35.0) + anteil(Eah, -G2, 25.0) - 0.01 * A);
    }
    {
        SCOPED_TRACE("three layers, cohesion, traffic");
        TGFFixture f;
        f.in.ankerneigung = 20.0;
        f.in.schicht.at(0).sd = 6.0;
        f.Schicht(1.0, kGamma, 30.0, 0.0, 0.0, 5.0);
        f.Schicht(13.0, kGamma, 25.0);
        f.Lastfaelle({1, 2});
        f.Kombi("1.35*(1)+1.5*(2)");
        f.Flaechenlast(1, 0.0);
        f.Flaechenlast(2, 10.0);
        const C1ZirfCalc& c = f.Pruefe(kT, {100.0, 10.0, 40.0});
        ASSERT_EQ(c.nAbschnitte, 3);
        EXPECT_NEAR(c.xAbschnitt[0], x6, 1e-9);
        EXPECT_NEAR(c.xAbschnitt[1], x7, 1e-9);
        const double kac30 = 2.0 * std::sqrt(Ka(30));
        const double E1 = Ka(35) * kGamma * 36.0 / 2.0;
        const double E2 = E1 + Ka(30) * 130.0 - kac30 * 5.0;
        const double E1q = E1 + Ka(35) * 60.0;
        const double E2q = E2 + Ka(35) * 60.0 + Ka(30) * 10.0;
        EXPECT_NEAR(c.ETrennfugeG[0], E1, 1e-9);
        EXPECT_NEAR(c.ETrennfugeG[1], E2, 1e-9);
        EXPECT_NEAR(c.ETrennfugeQ[0], E1q, 1e-9);
        EXPECT_NEAR(c.ETrennfugeQ[1], E2q, 1e-9);
        // The wall: sand to 6 m, the cohesive layer (its active pressure above the minimum
        // Ka40·sigma), phi 25° from 140 to 160 kN/m².
        const double Eah = E2 + Ka(25) * 150.0;
        EXPECT_NEAR(c.sumEhG, Eah, 1e-9);
        const double E1h = Ka(35) * kGamma * yA * yA / 2.0;
        const double E1hq = E1h + Ka(35) * 10.0 * yA;
        EXPECT_NEAR(c.E1hG, E1h, 1e-9);
        EXPECT_NEAR(c.E1hQ, E1hq, 1e-9);
        const double G1 = kGamma * flaeche(x6, xA);
        const double G2 = kGamma * flaeche(x7, x6);
        const double G3 = kGamma * flaeche(0.0, x7);
        const double C = 5.0;
        const auto A = [&](double Ea, double Eb, double E1hx) {
            return anteil(Ea - E1hx, -G1, 35.0) + anteil(Eb - Ea + C / tanT, -G2 + C, 30.0) +
                   anteil(Eah - Eb, -G3, 25.0);
        };
        EXPECT_NEAR(c.AmoeglG, A(E1, E2, E1h), 1e-9 * c.AmoeglG);
        EXPECT_NEAR(c.AmoeglQ, A(E1q, E2q, E1hq), 1e-9 * c.AmoeglQ);
    }
}

TEST(TiefeGleitfuge, LineFallsToAnAnchorPointBelowTheFoot) {
    // An anchor inclined at 40° ends 10 m along it, at (10 cos 40°, 2 + 10 sin 40°) =
    // (7.660, 8.428), deeper than the foot (0, 8): the line falls from the foot to it,
    // tan θ = (8 − 8.428)/7.660 = −0.0559. The block is the textbook's all the same: the
    // soil between the wall, the line and the substitute wall through the anchor point,
    // held by its weight, the earth pressures on the wall (to 8 m) and on the substitute
    // wall (to 8.428 m), and the reaction at phi to the line's normal, now w = phi − θ
    // above phi. Its cohesion acts along the line toward the anchor: c·dx toward the soil
    // and c·dy upward with dy = 8 − 8.428, i.e. downward.
    //
    // Dry sand phi 35°, no cohesion: G = 20·(8 + yA)/2·xA, Eah = Ka35·20·8²/2, E1h =
    // Ka35·20·yA²/2 and A = Kranz(Eah, E1h, G, 35, θ, 40°).
    // Clay phi 25°, c 10 kN/m²: the body's forces by hand from the program's earth
    // pressures (its cohesion and minimum pressure are checked with the layer table):
    // A = Anteil(Eah − E1h + c·xA, −G + c·dy, 25, θ, 40°).
    const double a = Rad(40.0);
    const double xA = 10.0 * std::cos(a);
    const double yA = 2.0 + 10.0 * std::sin(a);
    const double theta = std::atan((kT - yA) / xA);
    const double G = kGamma * (kT + yA) / 2.0 * xA;
    for (const double c : {0.0, 10.0}) {
        SCOPED_TRACE(c);
        TGFFixture f(c > 0.0 ? 25.0 : 35.0);
        f.in.schicht.at(0).coh = c;
        f.in.ankerneigung = 40.0;
        const C1ZirfCalc& calc = f.Pruefe();
        EXPECT_NEAR(calc.thetaTGF, theta, 1e-12);
        EXPECT_LT(calc.thetaTGF, 0.0);
        ASSERT_EQ(calc.nAbschnitte, 1);
        EXPECT_NEAR(calc.xAbschnitt[0], 0.0, 1e-9);
        EXPECT_NEAR(calc.yAbschnitt[0], kT, 1e-9);
        EXPECT_NEAR(calc.GBoden[0], G, 1e-9 * G);
        EXPECT_NEAR(calc.Kohaesion[0], c * (kT - yA), 1e-9);
        EXPECT_NEAR(calc.sumC, c * xA, 1e-9); // toward the soil
        double A = 0.0;
        if (c == 0.0) {
            const double Eah = Ka(35) * kGamma * kT * kT / 2.0;
            const double E1h = Ka(35) * kGamma * yA * yA / 2.0;
            EXPECT_NEAR(calc.sumEhG, Eah, 1e-9);
            EXPECT_NEAR(calc.E1hG, E1h, 1e-9);
            A = Kranz(Eah, E1h, G, 35.0, theta, 40.0);
        } else {
            A = Anteil(calc.sumEhG - calc.E1hG + c * xA, -G + c * (kT - yA), 25.0, theta, 40.0);
        }
        EXPECT_GT(A, 0.0);
        EXPECT_NEAR(calc.AmoeglG, A, 1e-9 * A);
        EXPECT_NEAR(calc.AmoeglQ, A, 1e-9 * A);
        EXPECT_NEAR(calc.ausnutzungG, calc.AvorhG / (A / kGep), 1e-9);
    }
}

TEST(TiefeGleitfuge, LeaningWallTakesTheSoilAndTheWaterOnItsBack) {
    // One sand, water behind the wall at 4 m, the wall x = tan α·y leaning by ±10°: the
    // body reaches the wall's back from the ground (0, 0) down to the foot (8 tan α, 8),
    // up the line to the anchor point (10 + 2 tan α, 2) and the substitute wall above it.
    // The water presses normal to the back: W = 10·4²/2 = 80 toward the soil and W·tan α
    // upward (a wall leaning over the soil holds it up). Below 4 m the body is the
    // triangle between the back, the line and the level. The earth pressures on the wall
    // and the substitute wall are the program's (their coefficients are checked elsewhere);
    // the body, its water and its balance are computed here, in both forms.
    for (const double alpha : {10.0, -10.0}) {
        SCOPED_TRACE(alpha);
        TGFFixture f;
        f.in.wand_neigung = alpha;
        f.in.tgh = 4.0;
        f.in.tgv = 6.0;
        const C1ZirfCalc& c = f.Pruefe();
        ASSERT_EQ(c.nAbschnitte, 1);
        const double tanA = std::tan(Rad(alpha));
        const double xF = 8.0 * tanA;
        const double xD = 10.0 + 2.0 * tanA;
        const double tanT = 6.0 / (xD - xF);
        const double theta = std::atan(tanT);
        EXPECT_NEAR(c.thetaTGF, theta, 1e-12);
        // Shoelace over (0, 0), (xD, 0), (xD, 2), (xF, 8).
        const double flaeche = (xD * 2.0 + (xD * 8.0 - xF * 2.0)) / 2.0;
        const double unten = (xF + 4.0 / tanT - 4.0 * tanA) * 4.0 / 2.0;
        const double Geff = (flaeche - unten) * kGamma + unten * 10.0;
        const double Gtot = flaeche * kGamma;
        EXPECT_NEAR(c.GBoden[0], Gtot, 1e-9);
        const double W = 80.0;
        const double U = 10.0 * 4.0 / 2.0 * 4.0 / std::sin(theta);
        EXPECT_NEAR(c.WasserWand, W, 1e-9);
        EXPECT_NEAR(c.WasserWandV, W * tanA, 1e-9);
        EXPECT_NEAR(c.WasserGleitfuge[0], U, 1e-9);
        const double Ev = c.sumEvG; // upward on the body
        const double wirksam = Anteil(c.sumEhG - c.E1hG, -Geff + Ev, 35, theta);
        const double gesamt = Anteil(c.sumEhG - c.E1hG + W - U * std::sin(theta),
                                     -Gtot + Ev + W * tanA + U * std::cos(theta), 35, theta);
        EXPECT_NEAR(gesamt, wirksam, 1e-9 * wirksam);
        EXPECT_NEAR(c.AmoeglG, wirksam, 1e-9 * wirksam);
    }
}

TEST(TiefeGleitfuge, WaterStandingOverTheGroundPressesOnIt) {
    // Ground falling at 10° away from the wall, water behind the wall at 0.5 m: beyond
    // x = 0.5/tan 10° the water stands over the ground and presses on it, normal to it.
    // Everything below 0.5 m is under water: the whole body's buoyancy is γw times its
    // area, and with it the water holds the same anchor force as the soil under buoyancy
    // (20 − 10 kN/m³ below 0.5 m) without water.
    const double tanB = std::tan(Rad(-10));
    TGFFixture f;
    f.in.gela_neigung = -10.0;
    f.in.tgh = 0.5;
    f.in.tgv = 6.0;
    const C1ZirfCalc& c = f.Pruefe();
    ASSERT_EQ(c.nAbschnitte, 1);
    // The ground y = −x tan β reaches 0.5 m at x0; over x0..10 the water stands on it,
    // u from 0 to 10·(−10 tan β − 0.5), on the length (10 − x0)/cos β.
    const double x0 = -0.5 / tanB;
    const double tiefe = -10.0 * tanB - 0.5;
    const double O = 10.0 * tiefe / 2.0 * (10.0 - x0) / std::cos(std::atan(tanB));
    EXPECT_NEAR(c.WasserGelaende[0], O, 1e-9);
    // The body: under the ground y = −x tan β and above the line from (0, 8) to (10, yD).
    const double yD = c.yAnkerpunkt;
    const double flaeche = (8.0 + yD) / 2.0 * 10.0 - (-10.0 * tanB) * 10.0 / 2.0;
    const double trocken = 0.5 * x0 / 2.0; // the triangle above the level at the wall
    EXPECT_NEAR(c.GBoden[0], flaeche * kGamma, 1e-9);
    EXPECT_NEAR(c.WasserV[0], 10.0 * (flaeche - trocken), 1e-9);
    EXPECT_NEAR(c.WasserH[0], 0.0, 1e-9);
    const double Geff = trocken * kGamma + (flaeche - trocken) * 10.0;
    const double A = Anteil(c.sumEhG - c.E1hG, -Geff, 35, c.thetaTGF);
    EXPECT_NEAR(c.AmoeglG, A, 1e-9 * A);
}

TEST(TiefeGleitfuge, MoreWaterBehindTheWallNeverRaisesThePossibleForce) {
    // The possible anchor force at one geometry (the foot depth, the fixity and the anchor
    // as the wall's design left them): raising the water level behind the wall lowers the
    // effective weight and the effective earth pressures and puts its water on every face,
    // so it never raises the force, for the free, the partly fixed and the fixed foot, with
    // one soil or sand over a cohesive clay (two segments), with and without a surcharge
    // on the body. A designed wall grows deeper with the water: that comparison is the
    // utilisation's (end-to-end tests).
    const struct {
        int einspannung;
        double t;
        bool ton;
    } faelle[] = {{0, 8.0, false}, {100, 10.0, false}, {50, 9.0, true}, {0, 10.0, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.einspannung) + (fall.ton ? " clay" : " sand"));
        double vorherG = std::numeric_limits<double>::infinity();
        double vorherQ = vorherG;
        for (const double tgh : {12.0, 9.0, 8.0, 7.0, 6.0, 5.0, 4.0, 3.0, 2.0, 1.0, 0.0}) {
            SCOPED_TRACE(tgh);
            TGFFixture f(30.0);
            if (fall.ton) {
                f.in.schicht.at(0).sd = 5.0;
                f.Schicht(15.0, 19.0, 22.5, 0.0, 0.0, 10.0, 9.0);
            }
            f.Lastfaelle({1, 2});
            f.Kombi("1.35*(1)+1.5*(2)");
            f.Flaechenlast(1, 0.0);
            f.Flaechenlast(2, 10.0);
            f.in.einspannung = fall.einspannung;
            f.in.tgh = tgh;
            f.in.tgv = 8.0;
            const C1ZirfCalc& c = f.Pruefe(fall.t, {100.0, 10.0, 40.0});
            EXPECT_LE(c.AmoeglG, vorherG + 1e-9 * std::fabs(vorherG));
            EXPECT_LE(c.AmoeglQ, vorherQ + 1e-9 * std::fabs(vorherQ));
            vorherG = c.AmoeglG;
            vorherQ = c.AmoeglQ;
        }
    }
}

TEST(TiefeGleitfuge, NothingPossibleMeansUnboundedUtilisation) {
    // phi 5°, the line rising steeper than phi: a heavy line load on the wedge beyond the
    // wall's slip line (it presses on neither wall) makes the possible force negative, and
    // the check fails instead of showing a negative ratio.
    TGFFixture f(5.0);
    auto& l = f.in.linienlast.at(0);
    l = {1, 0.0, 500.0, 0.0, "Last", 9.5, 0.0};
    f.in.nLinienlast = 1;
    const C1ZirfCalc& c = f.Pruefe();
    ASSERT_LT(c.AmoeglG, 0.0);
    EXPECT_EQ(c.ausnutzungG, std::numeric_limits<double>::infinity());
    EXPECT_EQ(c.ausnutzungQ, std::numeric_limits<double>::infinity());
}

TEST(TiefeGleitfuge, GeometryWithoutAnAnswerIsAShownError) {
    const struct {
        const char* name;
        void (*setze)(C1ZirfInput&);
        const char* attribut;
    } faelle[] = {
        {"grouted length in front of the wall", [](C1ZirfInput& in) { in.ankerlaenge = 2.0; },
         "'ankerlaenge'"},
        {"anchor point below the soil",
         [](C1ZirfInput& in) {
             in.ankerlaenge = 1000.0;
             in.ankerneigung = 60.0; // 2 + 998 sin 60° = 866 m deep
         },
         "'ankerneigung'"},
        {"anchor point above the ground", [](C1ZirfInput& in) { in.ankerneigung = -30.0; },
         "'ankerneigung'"},
        {"vertical anchor", [](C1ZirfInput& in) { in.ankerneigung = 90.0; }, "'ankerneigung'"},
        {"no spacing", [](C1ZirfInput& in) { in.ankerabstand = 0.0; }, "'ankerabstand'"},
        {"no grouted length", [](C1ZirfInput& in) { in.lv = 0.0; }, "'lv'"},
        {"no skin friction", [](C1ZirfInput& in) { in.qsk = 0.0; }, "'qsk'"},
        {"no grout diameter", [](C1ZirfInput& in) { in.d_vk = 0.0; }, "'d_vk'"},
        {"slabs wider than their spacing",
         [](C1ZirfInput& in) {
             in.typ = 1;
             in.ankertafel_b = 3.0;
         },
         "'ankertafel_b'"},
        {"tie rod without resistance",
         [](C1ZirfInput& in) {
             in.typ = 1;
             in.qsk1 = 0.0;
         },
         "'qsk1'"},
    };
    for (const auto& fall : faelle) {
        TGFFixture f;
        fall.setze(f.in);
        C1ZirfCalc& c = f.Run();
        f.Zustand(c, kT, {100.0, 10.0}, -20.0);
        try {
            c.CalcTiefeGleitfuge();
            ADD_FAILURE() << fall.name << ": no error";
        } catch (const C1Exception& e) {
            EXPECT_EQ(e.code, 1) << fall.name;
            EXPECT_NE(e.text.find(fall.attribut), std::string::npos) << fall.name << ": " << e.text;
        }
    }
}

TEST(CalcKombiTGF, OnlyTheLoadCasesOfTheStatePressOnTheSubstituteWall) {
    // The substitute wall takes the earth pressure of the load cases the state's factors
    // name: a rule without load case 2 leaves its figures out of E1hQ, the permanent share
    // E1hG stays.
    TGFFixture f;
    f.Lastfaelle({1, 2});
    f.Kombi("1.35*(1)+1.5*(2)");
    f.Flaechenlast(1, 0.0);
    f.Flaechenlast(2, 10.0);
    C1ZirfCalc& c = f.Pruefe(kT, {100.0, 10.0, 40.0});
    const double E1G = c.E1hG;
    const double E1Q = c.E1hQ;
    ASSERT_GT(E1G, 0.0);
    ASSERT_GT(E1Q, E1G);
    EXPECT_EQ(c.CalcKombiTGF(KombiFaktoren::Parse("1.35*(1)")), 1);
    EXPECT_EQ(c.E1hG, E1G);
    EXPECT_EQ(c.E1hQ, E1G);
}

TEST(CalcAnkerkraft2, RequiredLengthAndSpacingFactor) {
    TGFFixture f;
    C1ZirfCalc& c = f.Pruefe();
    EXPECT_THROW(c.CalcAnkerkraft2(), C1Exception); // its resistance is never given
    c.qsAnker2 = 100.0;
    c.dAnker2 = 0.2;
    // A = AvorhH·2 m; resistance 100·0.2·π/gep per metre.
    const double l = 2.0 * TGFFixture::AvorhH() / (100.0 * 0.2 * kPi / kGep);
    EXPECT_NEAR(c.CalcAnkerkraft2(), l, 1e-9);
    EXPECT_EQ(c.abstandsFaktor, 2.0 <= l / 2 ? 1.0 : l / 4.0);
}

} // namespace
