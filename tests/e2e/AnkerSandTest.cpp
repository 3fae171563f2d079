// The anchored wall of examples/anker_sand.xml (free foot), run through zirf, against the
// closed forms of a wall in one sand without water, loads or wall friction: the foot
// lies where the design moments about the anchor balance, and the anchor takes what the
// passive side leaves of the active force.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "Geschlossen.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using geschlossen::AbstandZumRaster;
using geschlossen::AufRunden;
using geschlossen::Figuren;
using geschlossen::Nullstelle;
using geschlossen::SandWand;
using geschlossen::Streuung;

// The data of the example document.
constexpr double kGamma = 18.0;   // kN/m³
constexpr double kPhi = 30.0;     // degrees: Ka = 1/3, Kp = 3
constexpr double kHe = 7.0;       // m
constexpr double kAnker = 1.5;    // anchor depth, m
constexpr double kNeigung = 15.0; // anchor inclination, degrees
constexpr double kGammaG = 1.35;  // gamma_G, also the rule factor of the combination
constexpr double kP = 1.0 / 1.4;  // eta_p / gamma_Ep
constexpr double kRundung = 0.10; // m
constexpr double kWely = 2500.0;  // cm³/m
constexpr double kA = 180.0;      // cm²/m
constexpr double kG = 140.0;      // kg/m
constexpr double kSigmaRd = 355.0 / (10.0 * 1.1);
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// The anchored iteration stops once its step is below 1 cm.
constexpr double kTolT = 0.01;
constexpr double kGedruckt1 = 0.05 + 1e-9;  // printed with one decimal
constexpr double kGedruckt2 = 0.005 + 1e-9; // printed with two decimals

const std::string kDokument = ExampleText("anker_sand.xml");

SandWand Wand(Figuren oben = {}) {
    return SandWand{kGamma, kPhi, kHe, kGammaG, kP, std::move(oben)};
}

// Free foot: the design moments about the anchor balance at the foot depth t.
double Tiefe(const SandWand& w) {
    return Nullstelle([&](double t) { return w.MomentD(t, kAnker); }, kHe + 0.01, 40.0);
}
// With no force at the foot the anchor takes E_a,d - E_p,d.
double Ankerkraft(const SandWand& w, double t) {
    return w.EaD(t) - w.EpD(t);
}

// Lever arm about the anchor of the passive triangle's resultant, 2/3 of the embedment
// below the excavation level.
double HebelPassiv(double t) {
    return (kHe - kAnker) + 2.0 / 3.0 * (t - kHe);
}

// Layerings of the same sand: one layer, or two with a boundary between the anchor and
// the excavation level, or below the excavation level, between it and the foot.
constexpr Schichtung kSchichtungen[] = {
    {"eine Schicht", 0.0}, {"geteilt bei 4 m", 4.0}, {"geteilt bei 9 m", 9.0}};

std::string Dokument(const Schichtung& s) {
    return MitSchichtung(kDokument, s);
}

TEST(AnkerSand, ClosedFormsAgree) {
    const SandWand w = Wand();
    const double t = Tiefe(w);
    // Hand value: 8.1·(t³/3 - 1.5·t²/2) = 38.571·((t-7)³/3 + 5.5·(t-7)²/2) at t = 11.479.
    EXPECT_NEAR(t, 11.479, 0.001);
    // The anchor force from the moments about the foot is the same.
    EXPECT_NEAR(Ankerkraft(w, t), -w.MomentD(t, t) / (t - kAnker), 1e-6);
    EXPECT_NEAR(Ankerkraft(w, t), 146.74, 0.01);
}

TEST(AnkerSand, FootAndAnchorForceFromTheBalanceAboutTheAnchor) {
    const SandWand w = Wand();
    const double t = Tiefe(w);
    ASSERT_GT(AbstandZumRaster(t, kRundung), kTolT);
    EXPECT_NEAR(AufRunden(t, kRundung), 11.5, 1e-9);
    const auto ak = [&](double x) { return Ankerkraft(w, x); };
    // At the balance the passive side is used up exactly.
    const auto quote = [&](double x) {
        return w.fAktiv * geschlossen::Moment(w.Aktiv(), x, kAnker) / HebelPassiv(x) / w.EpD(x);
    };
    EXPECT_NEAR(quote(t), 1.0, 1e-9);

    for (const Schichtung& schichtung : kSchichtungen) {
        SCOPED_TRACE(schichtung.name);
        const ZirfLauf lauf = RunZirf(Dokument(schichtung));
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        EXPECT_EQ(lauf.meldungen, "");
        const ErgebnisXml xml(lauf.ergebnis);
        ASSERT_EQ(xml.AnzahlResult(), 1);

        EXPECT_NEAR(xml.Wert({"geometrie"}, "t_cal").value_or(-1.0), t, kTolT);
        // A free foot gets no added depth; the depth is only rounded up.
        EXPECT_EQ(xml.Wert({"geometrie"}, "delta_t"), 0.0);
        EXPECT_NEAR(xml.Wert({"geometrie"}, "t_ges").value_or(-1.0), 11.5, 1e-9);
        EXPECT_EQ(xml.Text({"geometrie"}, "massgebende_LK").value_or(""), "1");
        EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "ausnutzung").value_or(-1.0), 1.0,
                    Streuung(quote, t, kTolT));

        EXPECT_NEAR(ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft horizontal", "Ad"), 2)
                        .value_or(-1.0),
                    ak(t), kGedruckt1 + Streuung(ak, t, kTolT));
        EXPECT_NEAR(ZahlInZelle(BerichtsZeile(lauf.bericht, "rechnerische Einbindetiefe"), 2)
                        .value_or(-1.0),
                    t, kGedruckt2 + kTolT);
        EXPECT_TRUE(BerichtsZeile(lauf.bericht, "Rammtiefenzuschlag").empty());
    }
}

// The given depth of the check-mode runs: just above the foot the balance asks for (a wall
// at least as long as that stands as designed).
constexpr double kGegeben = 11.4;

// The example in check mode at the given depth: one trial depth, so every value below
// follows from the closed forms at an exact depth, up to the printed decimals.
std::string NachweisDokument(const Schichtung& s = kSchichtungen[0]) {
    return MitAttribut(MitAttribut(Dokument(s), "steu", "berart", "1"), "geom", "einbindetiefe",
                       "11.4");
}
const ZirfLauf& Nachweislauf() {
    static const ZirfLauf lauf = RunZirf(NachweisDokument());
    return lauf;
}

// At a given depth the passive side is mobilised as far as the wall needs it, at most its
// design share: a wall shorter than its balance needs takes all of that, and its foot
// carries the rest. The program works on its own earth-pressure coefficients, which agree
// with Rankine's to a few parts in 10^5: the values that follow from them are compared to
// 1e-4 of their size.
constexpr double kAnteilRel = 1e-4;
SandWand NachweisWand() {
    return Wand();
}

// The anchor force of a given depth from the design moments about the foot.
double AnkerkraftBeiTiefe(const SandWand& w, double t) {
    return -w.MomentD(t, t) / (t - kAnker);
}

// Check mode with a free foot: the check compares the design moments about the anchor,
// reported as support forces over (t - a).
TEST(AnkerSand, ChecksAGivenEmbedmentByItsMomentsAboutTheAnchor) {
    const ZirfLauf& lauf = Nachweislauf();
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    const ErgebnisXml xml(lauf.ergebnis);

    const double t = kGegeben;
    const SandWand w = Wand();
    const double ma = kGammaG * geschlossen::Moment(w.Aktiv(), t, kAnker);
    const double mp = kP * geschlossen::Moment(w.Passiv(), t, kAnker);
    const double rel = 1e-9;
    EXPECT_NEAR(xml.Wert({"geometrie"}, "t_cal").value_or(-1.0), t, rel * t);
    EXPECT_EQ(xml.Wert({"geometrie"}, "delta_t"), 0.0);
    EXPECT_NEAR(xml.Wert({"geometrie"}, "t_ges").value_or(-1.0), t, rel * t);
    EXPECT_NEAR(xml.Wert({"nachweise"}, "SummeQuerkraefte_aktiv").value_or(-1.0), ma / (t - kAnker),
                rel * ma);
    EXPECT_NEAR(xml.Wert({"nachweise"}, "SummeQuerkraefte_passiv").value_or(-1.0),
                mp / (t - kAnker), rel * mp);
    EXPECT_NEAR(xml.Wert({"nachweise"}, "Ausnutzung").value_or(-1.0), ma / mp, rel);
    // The depth lies just above the one the balance asks for: the check fails, barely.
    EXPECT_GT(ma / mp, 1.0);
    EXPECT_LT(ma / mp, 1.05);
    EXPECT_NEAR(
        ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft horizontal", "Ad"), 2).value_or(-1.0),
        AnkerkraftBeiTiefe(NachweisWand(), t), kGedruckt1);
}

// The support checks: the passive side must take the support force that the moments
// about the anchor ask for, B_h,d, the active design moment about the anchor over the
// lever arm of the passive triangle's resultant, (He - a) + 2/3·(t - He). Without wall
// friction the vertical forces are the wall's weight down to its foot and the anchor's
// vertical component, tan 15° times the anchor force, each with gamma_G: the state's
// normal force at the foot; nothing acts upward.
TEST(AnkerSand, SupportChecksOfTheFreeFoot) {
    const ZirfLauf& lauf = Nachweislauf();
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    const ErgebnisXml xml(lauf.ergebnis);
    const double t = kGegeben;
    const SandWand w = Wand();

    const double bhk = geschlossen::Moment(w.Aktiv(), t, kAnker) / HebelPassiv(t);
    const double bhd = kGammaG * bhk;
    const double ephd = w.EpD(t);
    const double rel = 1e-9;
    EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "bhd").value_or(-1.0), bhd, rel * bhd);
    EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "ephd").value_or(-1.0), ephd, rel * ephd);
    // The verdict also holds the share of the passive side the moments about the anchor ask
    // for, ma/mp: here a little more than bhd/ephd.
    const double ma = kGammaG * geschlossen::Moment(w.Aktiv(), t, kAnker);
    const double mp = kP * geschlossen::Moment(w.Passiv(), t, kAnker);
    ASSERT_GT(ma / mp, bhd / ephd);
    EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "ausnutzung").value_or(-1.0), ma / mp,
                kAnteilRel * ma / mp);

    const double unten = kGammaG * kG * t / 100.0 +
                         std::tan(kNeigung * kDeg) * AnkerkraftBeiTiefe(NachweisWand(), t);
    EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "nach_unten").value_or(-1.0), unten,
                2.0 * kAnteilRel * unten);
    EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "summe").value_or(-1.0), unten,
                2.0 * kAnteilRel * unten);
    EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "nach_oben").value_or(-1.0), 0.0, 1e-9);
    EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "ausnutzung").value_or(-1.0), 0.0, 1e-9);
}

// Bending moment at depth y below the anchor, for the given depth and its anchor force.
double MomentBeiTiefe(const SandWand& w, double y) {
    return w.BiegemomentD(y) - AnkerkraftBeiTiefe(w, kGegeben) * (y - kAnker);
}
// The zero of the shear below the anchor: the force above equals the anchor force.
double NullQuerkraft(const SandWand& w) {
    const double ak = AnkerkraftBeiTiefe(w, kGegeben);
    return Nullstelle([&](double y) { return w.EaD(y) - w.EpD(y) - ak; }, kAnker, kHe);
}

// The wall as a beam on the anchor and the foot: moment at the anchor from the cantilever
// above it (1.35·18/3·1.5³/6 = 4.556 kNm/m), at the excavation level and at the zero of
// the shear below the anchor (368.6 kNm/m at 6.01 m).
TEST(AnkerSand, DesignMoments) {
    const SandWand w = NachweisWand();
    const double z = NullQuerkraft(w);
    EXPECT_NEAR(w.BiegemomentD(kAnker), 4.55625, 1e-9);
    const struct {
        const char* stelle;
        double y, yTol, m, mTol;
    } zeilen[] = {
        // The anchor's row prints the normal force below it, which its side says.
        {"Anker (unten)", kAnker, 0.0005, w.BiegemomentD(kAnker), kGedruckt2},
        {"Sohle", kHe, 0.0005, std::fabs(MomentBeiTiefe(w, kHe)), kGedruckt2},
        // The zero of the shear is interpolated between the beam's 21 points (0.575 m
        // apart), where the moment is flat.
        {"max", z, 0.02, std::fabs(MomentBeiTiefe(w, z)), 0.02},
    };

    for (const Schichtung& schichtung : kSchichtungen) {
        SCOPED_TRACE(schichtung.name);
        const ZirfLauf lauf = RunZirf(NachweisDokument(schichtung));
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        for (const auto& r : zeilen) {
            SCOPED_TRACE(r.stelle);
            const auto zellen = BerichtsZeile(lauf.bericht, r.stelle);
            ASSERT_EQ(zellen.size(), 5u);
            EXPECT_NEAR(ZahlInZelle(zellen, 1).value_or(-1.0), r.y, r.yTol);
            EXPECT_NEAR(std::fabs(ZahlInZelle(zellen, 2).value_or(0.0)), r.m,
                        r.mTol + kAnteilRel * r.m);
        }
        // The foot is a hinge: no foot row.
        EXPECT_TRUE(BerichtsZeile(lauf.bericht, "Einspannmoment").empty());
        const ErgebnisXml xml(lauf.ergebnis);
        EXPECT_NEAR(xml.Wert({"profil"}, "sigma_rd").value_or(-1.0), kSigmaRd, 1e-9);
    }
}

// The design normal force at a depth takes the wall's own weight down to that depth and
// the anchor's vertical component, whichever layer holds the foot: at the point of the
// largest moment (y = 6.012 m) 1.35·140·6.012/100 + tan 15°·146.7 = 11.36 + 39.31 =
// 50.67 kN/m, also with the sand split at 4 or 9 m.
TEST(AnkerSand, NormalForcesAndProfileStress) {
    const SandWand w = NachweisWand();
    const double z = NullQuerkraft(w);
    const double v = std::tan(kNeigung * kDeg) * AnkerkraftBeiTiefe(w, kGegeben);
    // Own weight above the point and the anchor's vertical design component.
    const auto normalkraft = [&](double y) { return kGammaG * kG * y / 100.0 + v; };
    // The stress of that section takes its own normal force, which holds the wall's weight
    // above it and nothing of the wall below.
    const double sigmaD = 100.0 * std::fabs(MomentBeiTiefe(w, z)) / kWely + normalkraft(z) / kA;
    const double tol =
        0.02 * 100.0 / kWely + 0.02 * kGammaG * kG / 100.0 / kA + kAnteilRel * sigmaD;

    for (const Schichtung& schichtung : kSchichtungen) {
        SCOPED_TRACE(schichtung.name);
        const ZirfLauf lauf = RunZirf(NachweisDokument(schichtung));
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        EXPECT_NEAR(ZahlInZelle(BerichtsZeile(lauf.bericht, "Sohle"), 3).value_or(-1.0),
                    normalkraft(kHe), kGedruckt2 + kAnteilRel * v);
        EXPECT_NEAR(ZahlInZelle(BerichtsZeile(lauf.bericht, "max"), 3).value_or(-1.0),
                    normalkraft(z), kGedruckt2 + kAnteilRel * v + kGammaG * kG / 100.0 * 0.02);
        const ErgebnisXml xml(lauf.ergebnis);
        EXPECT_NEAR(xml.Wert({"profil"}, "sigma_d").value_or(-1.0), sigmaD, tol);
        EXPECT_NEAR(xml.Wert({"profil"}, "ausnutzung").value_or(-1.0), sigmaD / kSigmaRd,
                    tol / kSigmaRd);
    }
}

// Where the anchor holds the wall, the normal force steps by the anchor's vertical
// component Ad·tan 15° (no wall friction: above the anchor the wall's weight alone). The
// moment is the same on both sides, so the section just below the anchor is stressed more:
// the row of the anchor prints N,d below it and says so, and the profile check takes it.
// The wall with its anchor at 4.5 m, checked at 10.3 m (with a permanent head force of
// 20 kN/m at 9.8 m), shorter than the balance of the moments about the anchor asks for
// (10.41 m, 9.86 m): the passive side is used up (eta_p/gamma_Ep) and the free foot carries
// the rest, so Ad = -M_d(about the foot)/(t - a). The anchor's moment is that of the
// cantilever above it, 1.35·18/3·4.5³/6 (+ 1.35·20·4.5) = 123.02 (244.52) kNm/m, more than
// the field's below it (75.6, 20.1 kNm/m): the anchor's row governs. By hand:
// Ad = 214.51 (263.04) kN/m, N,d = 1.35·140·4.5/100 + tan 15°·Ad = 8.51 + 57.48 (70.48)
// = 65.98 (78.99) kN/m and sigma_d = 100·M/2500 + N/180 = 5.287 (10.220) kN/cm², against
// 4.968 (9.828) with the normal force above the anchor.
TEST(AnkerSand, TheAnchorRowTakesTheNormalForceBelowTheAnchor) {
    constexpr double kTiefeAnker = 4.5;
    const struct {
        const char* name;
        double h;         // permanent horizontal head force, kN/m
        double tiefe;     // the given depth, m
        const char* text; // as the document gives it
        double sigma;     // the hand value of the comment, kN/cm²
    } faelle[] = {{"ohne Kopflast", 0.0, 10.3, "10.3", 5.287},
                  {"Kopflast H 20", 20.0, 9.8, "9.8", 10.220}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const double tiefe = f.tiefe;
        SandWand w = Wand();
        w.kopfkraftD = kGammaG * f.h;
        const double ad = -w.MomentD(tiefe, tiefe) / (tiefe - kTiefeAnker);
        const double ma = w.BiegemomentD(kTiefeAnker);
        const double v = std::tan(kNeigung * kDeg) * ad;
        const double n = kGammaG * kG * kTiefeAnker / 100.0 + v;
        const double sigma = 100.0 * std::fabs(ma) / kWely + n / kA;
        EXPECT_NEAR(sigma, f.sigma, 0.0005);
        // The field below the anchor, every centimetre: each section's stress with its own
        // normal force stays below the anchor's.
        for (double y = kTiefeAnker + 0.01; y < tiefe; y += 0.01) {
            const double m = w.BiegemomentD(y) - ad * (y - kTiefeAnker);
            const double ny = kGammaG * kG * y / 100.0 + v;
            ASSERT_LT(100.0 * std::fabs(m) / kWely + ny / kA, sigma) << y;
        }

        std::string dokument = MitAttribut(kDokument, "geom", "tiefe_anker", "4.5");
        dokument = MitAttribut(MitAttribut(dokument, "steu", "berart", "1"), "geom",
                               "einbindetiefe", f.text);
        if (f.h != 0.0) {
            dokument.replace(dokument.find("<last/>"), 7,
                             "<last><gruppe art=\"0\" lf=\"1\" stelle=\"0\" bez=\"Kopfkraft\" "
                             "v=\"0\" h=\"20\" m=\"0\"/></last>");
        }
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        EXPECT_NEAR(ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft horizontal", "Ad"), 2)
                        .value_or(-1.0),
                    ad, kGedruckt1 + kAnteilRel * ad);
        EXPECT_TRUE(BerichtsZeile(lauf.bericht, "Anker").empty());
        const auto zellen = BerichtsZeile(lauf.bericht, "Anker (unten)");
        ASSERT_EQ(zellen.size(), 5u);
        EXPECT_NEAR(ZahlInZelle(zellen, 1).value_or(-1.0), kTiefeAnker, 0.0005);
        EXPECT_NEAR(std::fabs(ZahlInZelle(zellen, 2).value_or(0.0)), ma,
                    kGedruckt2 + kAnteilRel * ma);
        EXPECT_NEAR(ZahlInZelle(zellen, 3).value_or(-1.0), n, kGedruckt2 + kAnteilRel * v);
        const ErgebnisXml xml(lauf.ergebnis);
        EXPECT_NEAR(xml.Wert({"profil"}, "sigma_d").value_or(-1.0), sigma, kAnteilRel * sigma);
    }
}

// Redistribution of the active pressure above the excavation level keeps its force,
// em·He with em = gamma·Ka·He/2, and changes its shape by the anchor depth: here
// a = 1.5 m > 0.2·He. Below the excavation the triangle goes on unchanged.
TEST(AnkerSand, RedistributedActivePressure) {
    const double em = kGamma / 3.0 * kHe / 2.0;
    const double h2 = kHe / 2.0;
    const struct {
        const char* name;
        const char* kumlag;
        const char* druckNach;
        const char* druckBau;
        Figuren oben;
        double tGes;
    } faelle[] = {
        {"keine Umlagerung", "1", "1", "0", {}, 11.5},
        {"Trapez", "0", "1", "0", {{0.0, kHe, em, em}}, 11.2},
        {"Trapez Bauzustand", "0", "1", "1", {{0.0, kHe, 0.5 * em, 1.5 * em}}, 11.4},
        {"zwei Rechtecke",
         "0",
         "0",
         "0",
         {{0.0, h2, 1.2 * em, 1.2 * em}, {h2, kHe, 0.8 * em, 0.8 * em}},
         11.1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string dokument = MitAttribut(kDokument, "steu", "kumlag", f.kumlag);
        dokument = MitAttribut(dokument, "steu", "druck_nach", f.druckNach);
        dokument = MitAttribut(dokument, "steu", "druck_bau", f.druckBau);
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        const ErgebnisXml xml(lauf.ergebnis);

        const SandWand w = Wand(f.oben);
        EXPECT_NEAR(geschlossen::Kraft(w.Aktiv(), kHe), em * kHe, 1e-9) << "the force is kept";
        const double t = Tiefe(w);
        ASSERT_GT(AbstandZumRaster(t, kRundung), kTolT);
        EXPECT_NEAR(xml.Wert({"geometrie"}, "t_cal").value_or(-1.0), t, kTolT);
        EXPECT_NEAR(xml.Wert({"geometrie"}, "t_ges").value_or(-1.0), f.tGes, 1e-9);
        EXPECT_NEAR(AufRunden(t, kRundung), f.tGes, 1e-9);
        const auto ak = [&](double x) { return Ankerkraft(w, x); };
        EXPECT_NEAR(ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft horizontal", "Ad"), 2)
                        .value_or(-1.0),
                    ak(t), kGedruckt1 + Streuung(ak, t, kTolT));
    }
}

// A permanent horizontal force at the head: it turns about the anchor against the earth
// pressure below (lever -a) and goes to the anchor whole.
TEST(AnkerSand, HeadForceGoesToTheAnchor) {
    constexpr double kKopfkraft = 10.0; // kN/m, load case 1
    std::string dokument = kDokument;
    dokument.replace(dokument.find("<last/>"), 7,
                     "<last><gruppe art=\"0\" lf=\"1\" stelle=\"0\" bez=\"Kopfkraft\" v=\"0\" "
                     "h=\"10\" m=\"0\"/></last>");
    SandWand w = Wand();
    w.kopfkraftD = kGammaG * kKopfkraft;
    const double t = Tiefe(w); // 11.454 m, 2.5 cm above the foot without it
    ASSERT_GT(AbstandZumRaster(t, kRundung), kTolT);
    const auto ak = [&](double x) { return Ankerkraft(w, x); }; // 162.3 kN/m

    const ZirfLauf lauf = RunZirf(dokument);
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    const ErgebnisXml xml(lauf.ergebnis);
    EXPECT_NEAR(xml.Wert({"geometrie"}, "t_cal").value_or(-1.0), t, kTolT);
    EXPECT_NEAR(xml.Wert({"geometrie"}, "t_ges").value_or(-1.0), AufRunden(t, kRundung), 1e-9);
    EXPECT_NEAR(
        ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft horizontal", "Ad"), 2).value_or(-1.0),
        ak(t), kGedruckt1 + Streuung(ak, t, kTolT));
    // Above the anchor the head force adds its moment to the earth pressure's.
    const auto anker = BerichtsZeile(lauf.bericht, "Anker (unten)");
    EXPECT_NEAR(std::fabs(ZahlInZelle(anker, 2).value_or(0.0)), w.BiegemomentD(kAnker), kGedruckt2);
}

// --- A strut and a ground anchor -----------------------------------------------------

// The document without its anchor material (`mate anker`), which only the checks of a
// ground anchor's deep slip line read.
std::string OhneAnkermaterial(std::string dokument) {
    const std::size_t anfang = dokument.find("<anker ");
    dokument.erase(anfang, dokument.find("/>", anfang) + 2 - anfang);
    return dokument;
}

// The document with these attributes of `geom` set.
std::string MitGeom(std::string dokument,
                    std::initializer_list<std::pair<const char*, const char*>> werte) {
    for (const auto& [name, wert] : werte) {
        dokument = MitAttribut(std::move(dokument), "geom", name, wert);
    }
    return dokument;
}

// How many inputs a run named as unused.
int Unbenutzte(const ZirfLauf& lauf) {
    int n = 0;
    for (const std::string& wort :
         {std::string(" wird nicht verwendet"), std::string(" werden nicht verwendet")}) {
        for (std::size_t p = lauf.meldungen.find(wort); p != std::string::npos;
             p = lauf.meldungen.find(wort, p + 1)) {
            ++n;
        }
    }
    return n;
}

const std::string kWeilSteife = " nicht verwendet, da das Auflager eine Steife ist";

// The first row of the report whose first cells are those given.
std::vector<std::string> ZeileMitZellen(const std::string& rtf,
                                        const std::vector<std::string>& anfang) {
    std::istringstream zeilen(rtfcheck::BodyText(rtf));
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> zellen = Zellen(zeile);
        if (zellen.size() >= anfang.size() &&
            std::equal(anfang.begin(), anfang.end(), zellen.begin())) {
            return zellen;
        }
    }
    return {};
}

// The example's wall at the given depth propped by a strut, given no length, spacing or
// material of an anchor, at the inclinations 0 and ±15°. A strut pushes level: without
// wall friction and loads the only vertical force on the wall is its own weight, and
// every sum is the one of a level anchor. By hand at t = 11.4 m: ΣV,d = 1.35·140·11.4/100
// = 21.546 kN/m, the normal force at the excavation level 1.35·140·7/100 = 13.23 kN/m;
// the horizontal anchor force (146.7 kN/m) and the moments are those of the moment
// balance, whatever the inclination. An inclination other than 0 is named as unused.
TEST(AnkerSand, AStrutPushesLevelWhateverInclinationItIsGiven) {
    const SandWand w = NachweisWand();
    const double t = kGegeben;
    const double z = NullQuerkraft(w);
    const auto normalkraft = [&](double y) { return kGammaG * kG * y / 100.0; };
    // The section's own normal force: the wall's weight above it.
    const double sigmaD = 100.0 * std::fabs(MomentBeiTiefe(w, z)) / kWely + normalkraft(z) / kA;
    const double sigmaTol =
        0.02 * 100.0 / kWely + 0.02 * kGammaG * kG / 100.0 / kA + kAnteilRel * sigmaD;
    const std::string steife = OhneAnkermaterial(
        MitGeom(NachweisDokument(), {{"anker", "0"}, {"ankerlaenge", "0"}, {"ankerabstand", "0"}}));

    for (const char* neigung : {"0", "15", "-15"}) {
        SCOPED_TRACE(neigung);
        const ZirfLauf lauf = RunZirf(MitGeom(steife, {{"ankerneigung", neigung}}));
        const bool geneigt = std::string(neigung) != "0";
        ASSERT_EQ(lauf.status, geneigt ? 3 : 0) << lauf.meldungen;
        EXPECT_EQ(Unbenutzte(lauf), geneigt ? 1 : 0) << lauf.meldungen;
        if (geneigt) {
            EXPECT_NE(lauf.meldungen.find("Element 'geom': Attribut 'ankerneigung' = " +
                                          std::string(neigung) + " wird" + kWeilSteife),
                      std::string::npos)
                << lauf.meldungen;
        }
        const ErgebnisXml xml(lauf.ergebnis);
        const double summe = normalkraft(t);
        EXPECT_NEAR(summe, 21.546, 1e-9);
        EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "summe").value_or(-1.0), summe, 1e-9 * summe);
        EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "nach_unten").value_or(-1.0), summe,
                    1e-9 * summe);
        EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "nach_oben").value_or(-1.0), 0.0, 1e-9);
        // The check's row of the strut: no share of its force.
        const auto anker = ZeileMitZellen(lauf.bericht, {"Steifenkraft", "", "tan αA"});
        EXPECT_EQ(ZahlInZelle(anker, 3), 0.0);
        EXPECT_EQ(ZahlInZelle(anker, 6), 0.0);
        EXPECT_NEAR(
            ZahlInZelle(BerichtsZeile(lauf.bericht, "Steifenkraft", "Ad"), 2).value_or(-1.0),
            AnkerkraftBeiTiefe(w, t), kGedruckt1);
        EXPECT_NEAR(ZahlInZelle(BerichtsZeile(lauf.bericht, "Sohle"), 3).value_or(-1.0),
                    normalkraft(kHe), kGedruckt2);
        EXPECT_NEAR(xml.Wert({"profil"}, "sigma_d").value_or(-1.0), sigmaD, sigmaTol);
        // The strut stands level in the sketch: its inclination and length print nowhere.
        EXPECT_TRUE(BerichtsZeile(lauf.bericht, "Ankerneigung").empty());
        EXPECT_TRUE(BerichtsZeile(lauf.bericht, "Ankerlänge").empty());
        // The report calls the support a strut wherever it names it, and nowhere an anchor:
        // the system, its depth, its force, the balance of the horizontal forces, the row of
        // the internal forces at its level (without a vertical force it has no side: the
        // moment of the cantilever above it, 1.35·18/3·1.5³/6 = 4.556 kNm/m).
        const std::string text = rtfcheck::BodyText(lauf.bericht);
        EXPECT_NE(text.find("Die Zirfwand ist einfach abgesteift"), std::string::npos);
        EXPECT_NE(text.find("maßgebender Lastzustand (Steifenkraft Ad)"), std::string::npos);
        for (const char* wort : {"Anker", "anker", "verankert"}) {
            EXPECT_EQ(text.find(wort), std::string::npos) << wort << "\n" << text;
        }
        EXPECT_NEAR(
            ZahlInZelle(BerichtsZeile(lauf.bericht, "Tiefe der Steife", "tV"), 2).value_or(-1.0),
            kAnker, 1e-9);
        const auto steife = BerichtsZeile(lauf.bericht, "Steife");
        ASSERT_EQ(steife.size(), 5u);
        EXPECT_NEAR(ZahlInZelle(steife, 1).value_or(-1.0), kAnker, 0.0005);
        EXPECT_NEAR(std::fabs(ZahlInZelle(steife, 2).value_or(0.0)), w.BiegemomentD(kAnker),
                    kGedruckt2);
    }
}

// Each value that only a ground anchor reads is named once when a strut is given it: its
// inclination, length, tip and spacing (geom) and its material (mate anker). The same
// values with a ground anchor whose deep slip line is not checked, and a strut without
// them, name nothing. What a strut uses (its depth) is never named.
TEST(AnkerSand, WhatOnlyAGroundAnchorReadsIsNamedUnusedForAStrut) {
    const std::string alles = MitGeom(kDokument, {{"ankerspitze", "1"}});
    const struct {
        const char* name;
        std::string dokument;
        std::vector<std::string> unbenutzt;
    } faelle[] = {
        {"strut with everything of an anchor",
         MitGeom(alles, {{"anker", "0"}}),
         {"Element 'geom': Attribut 'ankerneigung' = 15 wird",
          "Element 'geom': Attribut 'ankerlaenge' = 12 wird",
          "Element 'geom': Attribut 'ankerspitze' = 1 wird",
          "Element 'geom': Attribut 'ankerabstand' = 2.5 wird",
          "Element 'mate anker': die Angaben Name, as_min, a_schaft, a_kern, d_vk, ft01k, fyk, "
          "fuak, kt, gamma_m, gamma_m0, gamma_mb, qsk, lv werden"}},
        {"ground anchor, deep slip line not checked", alles, {}},
        {"strut without them",
         OhneAnkermaterial(MitGeom(
             kDokument,
             {{"anker", "0"}, {"ankerneigung", "0"}, {"ankerlaenge", "0"}, {"ankerabstand", "0"}})),
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const ZirfLauf lauf = RunZirf(f.dokument);
        ASSERT_EQ(lauf.status, f.unbenutzt.empty() ? 0 : 3) << lauf.meldungen;
        EXPECT_EQ(Unbenutzte(lauf), static_cast<int>(f.unbenutzt.size())) << lauf.meldungen;
        for (const std::string& u : f.unbenutzt) {
            EXPECT_NE(lauf.meldungen.find(u + kWeilSteife), std::string::npos) << u << "\n"
                                                                               << lauf.meldungen;
        }
        EXPECT_EQ(lauf.meldungen.find("tiefe_anker"), std::string::npos);
    }
}

// A ground anchor pulls the wall down by tan α times its force, at every foot: the sum of
// the vertical forces is the wall's own weight down to its calculated foot and
// tan(±15°)·Ad, a strut's the weight alone; the depth and the horizontal anchor force are
// the same for all three. By hand at the given depth of the free foot (t = 11.4 m,
// Ad = 146.7 kN/m from the moments about the foot): 21.546 ± 0.2679·Ad = 60.86 and
// -17.77 kN/m; the anchor that rises into the soil (-15°) lifts the wall and the check
// fails. The fixed and partly fixed feet are designed: their depth and anchor force are
// the run's (as the result and the report print them), the sums follow by hand from them.
TEST(AnkerSand, AGroundAnchorKeepsItsVerticalShareAtEveryFoot) {
    const double tan15 = std::tan(kNeigung * kDeg);
    const struct {
        const char* name;
        std::string dokument;
        bool nachweis; // the free foot at its given depth: every value in closed form
    } fuesse[] = {
        {"frei", NachweisDokument(), true},
        {"teilweise eingespannt",
         MitGeom(MitAttribut(kDokument, "steu", "system", "2"), {{"einspannung", "50"}}), false},
        {"eingespannt", MitAttribut(kDokument, "steu", "system", "3"), false},
    };
    const struct {
        const char* name;
        const char* anker;
        const char* neigung;
        double tan; // of the support force's inclination
    } auflager[] = {
        {"Erdanker 15°", "2", "15", tan15},
        {"Erdanker -15°", "2", "-15", -tan15},
        {"Steife 15°", "0", "15", 0.0},
    };
    for (const auto& fuss : fuesse) {
        SCOPED_TRACE(fuss.name);
        std::optional<double> tRun;
        for (const auto& a : auflager) {
            SCOPED_TRACE(a.name);
            const ZirfLauf lauf =
                RunZirf(MitGeom(fuss.dokument, {{"anker", a.anker}, {"ankerneigung", a.neigung}}));
            ASSERT_TRUE(lauf.status == 0 || lauf.status == 3) << lauf.meldungen;
            const ErgebnisXml xml(lauf.ergebnis);
            const double t = xml.Wert({"geometrie"}, "t_cal").value_or(-1.0);
            const char* kraft =
                std::string(a.anker) == "0" ? "Steifenkraft" : "Ankerkraft horizontal";
            const double ad =
                ZahlInZelle(BerichtsZeile(lauf.bericht, kraft, "Ad"), 2).value_or(-1.0);
            // The same wall whichever way its support force leans.
            if (tRun) {
                EXPECT_NEAR(t, *tRun, 1e-9);
            }
            tRun = t;
            double adHand = ad;
            double adTol = kGedruckt1;
            if (fuss.nachweis) {
                EXPECT_NEAR(t, kGegeben, 1e-9);
                adHand = AnkerkraftBeiTiefe(NachweisWand(), kGegeben);
                EXPECT_NEAR(ad, adHand, kGedruckt1);
                adTol = kAnteilRel * adHand;
            }
            const double summe = kGammaG * kG * t / 100.0 + a.tan * adHand;
            const double tol = std::fabs(a.tan) * adTol + 1e-9 * std::fabs(summe);
            EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "summe").value_or(-1e9), summe, tol);
            const bool eingehalten = summe >= 0.0;
            ASSERT_GT(std::fabs(summe), tol) << "the verdict is clear";
            EXPECT_EQ(rtfcheck::BodyText(lauf.bericht).find("ΣV,d >= 0 : Nachweis eingehalten") !=
                          std::string::npos,
                      eingehalten);
            // The utilisation is the upward forces over the downward ones: an anchor that
            // rises into the soil lifts the wall (upward), beyond 1 where the check fails
            // (before, its share was taken from the downward sum and the failing check
            // said 0.000). No wall friction acts in front (delta_p 0).
            const double gewicht = kGammaG * kG * t / 100.0;
            const double anker = a.tan * adHand;
            const double hand = anker < 0.0 ? -anker / gewicht : 0.0;
            EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "ausnutzung").value_or(-1.0), hand,
                        std::fabs(a.tan) * adTol / gewicht + 1e-9);
            EXPECT_EQ(hand > 1.0, !eingehalten);
        }
    }
}

} // namespace
