// The groundwater on the deep slip line's body, end to end: the body takes the water
// behind the wall, hydrostatic from its level, on every face, the water in front none.
// The case: an anchored wall with a free foot (excavation 7 m, grouted anchor 1.5 m below
// the head at 20°, 14 m long, grouted over 6 m; sand down to 5 m, clay below; water 2 m
// deep behind the wall, 7 m in front; traffic 10 kN/m²), and the same with both levels at
// 7 m.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kGrad = 57.29577950560105;
constexpr double kGammaW = 10.0;
constexpr double kAlphaA = 20.0; // anchor inclination, degrees
constexpr double kPhiTon = 25.0;
constexpr double kCTon = 10.0;

std::string Fall(const std::string& tgh) {
    const std::string d = SourceText("tests/e2e/data/tgf_wasser.xml");
    return MitAttribut(MitAttribut(d, "geom", "tgh", tgh), "bome", "tgh", tgh);
}

double Zahl(const ZirfLauf& l, const std::string& titel, const std::string& symbol) {
    const std::optional<double> z = ZahlInZelle(BerichtsZeile(l.bericht, titel, symbol), 2);
    EXPECT_TRUE(z.has_value()) << titel << " " << symbol;
    return z.value_or(std::numeric_limits<double>::quiet_NaN());
}

// The share of the axial anchor force that holds the body, from its two equilibrium
// equations: besides the anchor, A·(−cos αA, sin αA), and the reaction on the slip line,
// R at phi to its normal, R·(sin w, cos w) with w = phi − theta, the forces fx (toward
// the soil) and fz (upward) act on it.
double Anker(double fx, double fz, double phi, double theta) {
    const double tanW = std::tan(phi / kGrad - theta);
    const double a = kAlphaA / kGrad;
    return (fx - tanW * fz) / (std::cos(a) + tanW * std::sin(a));
}

// The body of one segment: the ground at depth 0, the vertical wall at x = 0 down to the
// foot of the line yF, the line up to (xD, yD), the equivalent wall above it; the sand
// (18, under water 10 kN/m³) down to 5 m, the clay (19, 9) below.
struct Koerper {
    double yF;
    double xD;
    double yD;
    double tgh;
    double theta() const { return std::atan((yF - yD) / xD); }
    // The body's width at depth y, and its area between the depths a and b.
    double Breite(double y) const { return y <= yD ? xD : (yF - y) / std::tan(theta()); }
    double Flaeche(double a, double b) const {
        double summe = 0.0;
        // The width is linear on either side of yD.
        for (const auto& [von, bis] :
             {std::pair{a, std::min(b, yD)}, std::pair{std::max(a, yD), b}}) {
            const double o = std::max(von, 0.0);
            const double u = std::min(bis, yF);
            if (u > o) {
                summe += (Breite(o) + Breite(u)) / 2.0 * (u - o);
            }
        }
        return summe;
    }
    // The weight with γ above the water and `unter` below it, per soil.
    double Gewicht(double sandUnter, double tonUnter) const {
        const double w = std::clamp(tgh, 0.0, yF);
        const double sand =
            Flaeche(0.0, std::min(w, 5.0)) * 18.0 + Flaeche(std::min(w, 5.0), 5.0) * sandUnter;
        const double ton =
            Flaeche(5.0, std::max(w, 5.0)) * 19.0 + Flaeche(std::max(w, 5.0), yF) * tonUnter;
        return sand + ton;
    }
    // The water on the wall's back, on the equivalent wall and on the slip line (normal).
    double W() const { return kGammaW * std::pow(std::max(yF - tgh, 0.0), 2) / 2.0; }
    double W1() const { return kGammaW * std::pow(std::max(yD - tgh, 0.0), 2) / 2.0; }
    double U() const {
        const double oben = std::max(yD, tgh);
        const double mittel = kGammaW * ((yF - tgh) + (oben - tgh)) / 2.0;
        return yF > oben ? mittel * (yF - oben) / std::sin(theta()) : 0.0;
    }
};

// What the report prints of the check.
struct Gedruckt {
    double yF, xD, yD, theta, Eah, Eav, E1gh, Gk, Cv, Qh, Amgk, Agd;
};

Gedruckt Lies(const ZirfLauf& l) {
    Gedruckt g{};
    g.yF = Zahl(l, "Fußpunkt", "yF");
    g.xD = Zahl(l, "Abstand der Ersatzwand", "xD");
    g.yD = Zahl(l, "Tiefpunkt der Ersatzwand", "yD");
    g.theta = Zahl(l, "Gleitwinkel", "θ") / kGrad;
    g.Eah = Zahl(l, "auf Zirfwand", "Eah,k");
    g.Eav = Zahl(l, "", "Eav,k");
    g.E1gh = Zahl(l, "auf Ersatzwand", "E1gh,k");
    g.Gk = Zahl(l, "Gewichtskraft", "Gk 1");
    g.Cv = Zahl(l, "Kohäsion", "Cv,k 1");
    g.Qh = Zahl(l, "Reibungskraft", "Qh,k 1");
    g.Amgk = Zahl(l, "mögliche Ankerkraft ständig", "Amg,k");
    g.Agd = Zahl(l, "vorhandene Ankerkraft ständig", "Ag,d");
    return g;
}

// The anchor force the body holds, by hand in both forms from the printed geometry and
// earth pressures (their own tests are elsewhere): the soil under buoyancy without water,
// and the soil with its pore water (γ' + γw) with the water on every face.
struct VonHand {
    double wirksam;
    double gesamt;
    double Gtotal;
};

VonHand Rechne(const Gedruckt& g, double tgh) {
    const Koerper k{g.yF, g.xD, g.yD, tgh};
    const double theta = k.theta();
    const double C = kCTon * (g.yF - g.yD);
    const double fx = g.Eah - g.E1gh + C / std::tan(theta);
    const double fz = C + g.Eav;
    VonHand h{};
    h.wirksam = Anker(fx, fz - k.Gewicht(10.0, 9.0), kPhiTon, theta);
    h.Gtotal = k.Gewicht(10.0 + kGammaW, 9.0 + kGammaW);
    h.gesamt = Anker(fx + k.W() - k.W1() - k.U() * std::sin(theta),
                     fz - h.Gtotal + k.U() * std::cos(theta), kPhiTon, theta);
    return h;
}

// Printed to 0.1 kN/m and the depths to 1 mm: what they move the hand calculation by.
constexpr double kGerundet = 0.5;

TEST(GleitkoerperWasser, WaterHigherBehindTheWallHoldsWhatTheBodyHoldsByHand) {
    const ZirfLauf l = RunZirf(Fall("2.0"));
    ASSERT_EQ(l.status, 0) << l.meldungen;
    const Gedruckt g = Lies(l);
    // The anchor point: 14 − 6/2 = 11 m along the anchor from its head at 1.5 m.
    EXPECT_NEAR(g.xD, 11.0 * std::cos(kAlphaA / kGrad), 5e-4);
    EXPECT_NEAR(g.yD, 1.5 + 11.0 * std::sin(kAlphaA / kGrad), 5e-4);
    EXPECT_NEAR(g.theta, std::atan((g.yF - g.yD) / g.xD), 1e-4);
    const VonHand h = Rechne(g, 2.0);
    EXPECT_NEAR(h.gesamt, h.wirksam, 1e-9 * std::fabs(h.wirksam));
    EXPECT_NEAR(g.Amgk, h.wirksam, kGerundet);
    // Before, the net water on the wall face (behind less in front, 525.8 kN/m) counted as
    // a push of the wall on the body: 699.0 kN/m. An independent calculation of the body
    // (Kranz, effective weights, no water force; the same with total weights and the water
    // on every face) holds 62.8 kN/m, with the earth pressure on the wall Eah,k 327.4.
    EXPECT_NEAR(g.Amgk, 62.8, kGerundet);
    EXPECT_NEAR(g.Eah, 327.4, kGerundet);
    // Each face's water and the weight with the pore water as printed.
    const Koerper k{g.yF, g.xD, g.yD, 2.0};
    EXPECT_NEAR(Zahl(l, "Wasserdruck auf Zirfwand", "Wh,k"), k.W(), kGerundet);
    EXPECT_NEAR(Zahl(l, "Wasserdruck auf Ersatzwand", "W1,k"), k.W1(), kGerundet);
    EXPECT_NEAR(Zahl(l, "Wasserdruck auf Gleitfuge", "U,k 1"), k.U(), kGerundet);
    EXPECT_NEAR(g.Gk, h.Gtotal, kGerundet);
    EXPECT_NEAR(g.Cv, kCTon * (g.yF - g.yD), 0.1);
    // The anchor cannot hold the wall's force: the check says so.
    const std::vector<std::string> urteil =
        BerichtsZeile(l.bericht, "Ausnutzungsgrad", "AGg = Ag,d / Amg,d");
    ASSERT_GE(urteil.size(), 4u);
    EXPECT_NEAR(*ZahlAusText(urteil[2]), g.Agd / (g.Amgk / 1.4), 0.01);
    EXPECT_EQ(urteil[3].rfind("Achtung: überschritten", 0), 0u) << urteil[3];
}

TEST(GleitkoerperWasser, EqualLevelsHoldTheBuoyantBodyAsBefore) {
    // With the water at 7 m on both sides no water pressure acts on the wall, and the
    // water on the body's faces is its buoyancy: the possible force is that of the soil
    // under buoyancy without any water force, as it was before the water got faces of its
    // own, and so is the friction term of the segment. Only the weight row changes: it
    // carries the pore water now (γ' + γw below the level).
    const ZirfLauf l = RunZirf(Fall("7.0"));
    ASSERT_EQ(l.status, 0) << l.meldungen;
    const Gedruckt g = Lies(l);
    const VonHand h = Rechne(g, 7.0);
    EXPECT_NEAR(h.gesamt, h.wirksam, 1e-9 * std::fabs(h.wirksam));
    EXPECT_NEAR(g.Amgk, h.wirksam, kGerundet);
    EXPECT_NEAR(g.Gk, h.Gtotal, kGerundet);
    // The friction term of the effective weight: A·cos αA less the horizontal forces.
    const double C = kCTon * (g.yF - g.yD);
    const double H = g.Eah - g.E1gh + C / std::tan(g.theta);
    EXPECT_NEAR(g.Qh, h.wirksam * std::cos(kAlphaA / kGrad) - H, kGerundet);
    // The equivalent wall ends above the water: no water on it.
    EXPECT_NEAR(Zahl(l, "Wasserdruck auf Ersatzwand", "W1,k"), 0.0, 1e-9);
}

// The row sums of the force table: Amg,k·cos αA = Eah,k + Wh,k − E1gh,k − W1,k
// − Σ U,k·sin θ + Σ Ch,k + Σ Qh,k, the formula the report prints under it.
TEST(GleitkoerperWasser, TheTableSumsToThePossibleForce) {
    const struct {
        const char* name;
        std::string dokument;
        double alphaA; // the input's ankerneigung
    } faelle[] = {
        {"water 2 m behind, 7 m in front", Fall("2.0"), kAlphaA},
        {"anker_frei", ExampleText("anker_frei.xml"), 20.0},
        {"anker_eingespannt", ExampleText("anker_eingespannt.xml"), 0.0},
        {"anker_frei, 50 % fixed",
         MitAttribut(MitAttribut(ExampleText("anker_frei.xml"), "steu", "system", "2"), "geom",
                     "einspannung", "50"),
         20.0},
        // From 3.5 m the 20 m anchor's grouted middle lies below the foot of the line of
        // the wall checked at 8.5 m: the line falls to it.
        {"anker_frei, anchor at 3.5 m, checked at 8.5 m",
         MitAttribut(MitAttribut(MitAttribut(MitAttribut(ExampleText("anker_frei.xml"), "geom",
                                                         "tiefe_anker", "3.5"),
                                             "steu", "berart", "1"),
                                 "steu", "kumlag", "1"),
                     "geom", "einbindetiefe", "8.5"),
         20.0},
        {"anker_frei, checked at 14 m",
         MitAttribut(MitAttribut(ExampleText("anker_frei.xml"), "steu", "berart", "1"), "geom",
                     "einbindetiefe", "14.0"),
         20.0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const ZirfLauf l = RunZirf(fall.dokument);
        ASSERT_EQ(l.status, 0) << l.meldungen;
        const double theta = Zahl(l, "Gleitwinkel", "θ") / kGrad;
        double summe = Zahl(l, "auf Zirfwand", "Eah,k") - Zahl(l, "auf Ersatzwand", "E1gh,k") +
                       Zahl(l, "Wasserdruck auf Zirfwand", "Wh,k") -
                       Zahl(l, "Wasserdruck auf Ersatzwand", "W1,k");
        int zeilen = 4;
        for (int i = 1; i <= 10; ++i) {
            const std::string n = " " + std::to_string(i);
            const std::string erste = i == 1 ? "Wasserdruck auf Gleitfuge" : "";
            const std::vector<std::string> u = BerichtsZeile(l.bericht, erste, "U,k" + n);
            if (u.empty()) {
                break;
            }
            summe -= *ZahlInZelle(u, 2) * std::sin(theta);
            const std::vector<std::string> q =
                BerichtsZeile(l.bericht, i == 1 ? "Reibungskraft" : "", "Qh,k" + n);
            summe += ZahlInZelle(q, 2).value_or(0.0);
            const std::vector<std::string> ch = BerichtsZeile(l.bericht, "", "Ch,k" + n);
            summe += ZahlInZelle(ch, 2).value_or(0.0);
            zeilen += 3;
        }
        const double amgk = Zahl(l, "mögliche Ankerkraft ständig", "Amg,k");
        EXPECT_NEAR(summe / std::cos(fall.alphaA / kGrad), amgk, 0.05 * zeilen + 0.05) << summe;
        EXPECT_NE(rtfcheck::BodyText(l.bericht).find("Amg,k = (Eah,k + Wh,k - E1gh,k - W1,k - "),
                  std::string::npos);
    }
}

// More water behind the wall never makes the check safer. A designed wall grows deeper
// with the water, and its slip line with it, so its possible force is not compared across
// the levels: its utilisation (existing over possible force, a possible force of 0 or less
// holding nothing) is, and never falls. A wall checked at a depth shorter than it needs
// keeps its geometry: there the possible force itself never rises.
TEST(GleitkoerperWasser, MoreWaterBehindTheWallNeverLowersTheUtilisation) {
    const struct {
        const char* name;
        std::string dokument;
        std::vector<const char*> pegel; // from the level in front up
        bool gleicheGeometrie;
    } faelle[] = {
        {"free foot", Fall("7.0"), {"7.0", "5.0", "3.0", "1.0"}, false},
        {"fixed foot", ExampleText("anker_eingespannt.xml"), {"8.0", "6.0", "4.0", "1.0"}, false},
        {"checked at 9 m",
         MitAttribut(MitAttribut(ExampleText("anker_frei.xml"), "steu", "berart", "1"), "geom",
                     "einbindetiefe", "9.0"),
         {"6.5", "5.0", "3.0", "1.0"},
         true},
    };
    const auto ausnutzung = [](const ErgebnisXml& x, const char* vorh, const char* moegl) {
        const double a = x.Wert({"tgf", "ankerkraft"}, vorh).value_or(-1.0);
        const double m = x.Wert({"tgf", "ankerkraft"}, moegl).value_or(-1.0);
        return m > 0.0 ? a / m : std::numeric_limits<double>::infinity();
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        double vorherG = 0.0;
        double vorherQ = 0.0;
        double amgd = std::numeric_limits<double>::infinity();
        double amqd = amgd;
        double yF = -1.0;
        for (const char* tgh : fall.pegel) {
            SCOPED_TRACE(tgh);
            const ZirfLauf l = RunZirf(
                MitAttribut(MitAttribut(fall.dokument, "geom", "tgh", tgh), "bome", "tgh", tgh));
            ASSERT_EQ(l.status, 0) << l.meldungen;
            const ErgebnisXml x(l.ergebnis);
            const double g = ausnutzung(x, "agd", "amgd");
            const double q = ausnutzung(x, "aqd", "amqd");
            EXPECT_GE(g, vorherG * (1.0 - 1e-12));
            EXPECT_GE(q, vorherQ * (1.0 - 1e-12));
            vorherG = g;
            vorherQ = q;
            if (fall.gleicheGeometrie) {
                const double fuss = Zahl(l, "Fußpunkt", "yF");
                EXPECT_TRUE(yF < 0.0 || fuss == yF) << fuss;
                yF = fuss;
                const double mg = x.Wert({"tgf", "ankerkraft"}, "amgd").value_or(0.0);
                const double mq = x.Wert({"tgf", "ankerkraft"}, "amqd").value_or(0.0);
                EXPECT_LE(mg, amgd);
                EXPECT_LE(mq, amqd);
                amgd = mg;
                amqd = mq;
            }
        }
    }
}

// The body takes its pore water hydrostatic from the level behind the wall. Where the water
// in front stands higher, the flow round the foot raises the pore pressure behind the wall
// above that, and the check is not on the safe side: the run says so (status 3) and names
// both levels. Water higher behind, or at the same level, is not named.
TEST(GleitkoerperWasser, WaterHigherInFrontThanBehindIsNamed) {
    const std::string vorn = "Tiefe Gleitfuge: der Wasserspiegel vor der Wand (tgv = ";
    std::string hoeher = Fall("7.0");
    hoeher = MitAttribut(MitAttribut(hoeher, "geom", "tgv", "3.0"), "bome", "tgv", "3.0");
    const ZirfLauf l = RunZirf(hoeher);
    ASSERT_TRUE(l.hatErgebnis) << l.meldungen;
    EXPECT_EQ(l.status, 3);
    EXPECT_NE(l.meldungen.find(vorn + "3 m) steht höher als hinter ihr (tgh = 7 m)"),
              std::string::npos)
        << l.meldungen;
    EXPECT_NE(l.meldungen.find("Strömungsberechnung"), std::string::npos) << l.meldungen;
    for (const char* tgh : {"2.0", "7.0"}) {
        SCOPED_TRACE(tgh);
        const ZirfLauf ohne = RunZirf(Fall(tgh));
        EXPECT_EQ(ohne.meldungen.find(vorn), std::string::npos) << ohne.meldungen;
    }
}

} // namespace
