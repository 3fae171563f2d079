// The check of the passive earth support of the anchored examples, run through zirf.
//
// The first two tests are consistency checks: their expected values come from the
// passive figure and the rows that the report itself prints. The others take their
// values from hand computations of walls in sand.
//
// The support force that the loads ask at the foot is each load's design moment about the
// anchor over the lever r of the design passive resultant about the anchor, the passive
// figure down to the foot that the depth iteration balanced. A free foot lies where the
// design moments about the anchor balance, Ma,d = Mp,d = Ep,d·r, so its utilisation
// Bh,d/Ep,d = Ma,d/Mp,d is 1 (the iteration ends on the safe side of the balance); a fixed
// foot lies deeper, where the passive moment exceeds the active one by the moment of the
// foot force C about the anchor: the passive side holds that as well, so that its
// utilisation is 1 too (Blum: the whole design passive resistance above the theoretical
// foot). The lever of a triangular passive figure, (He - A) + 2/3·(t - He), holds for no
// other figure: where cohesion, a stiffer layer or groundwater bends the figure, the
// resultant lies elsewhere. r comes from the characteristic passive figure the report
// prints (the factor p = eta_p/gamma_Ep cancels in the ratio).
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "Geschlossen.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The anchored iteration stops once its step is below 1 cm.
constexpr double kTolT = 0.01;

struct Punkt {
    double y; // depth below the head, m
    double e; // ordinate, kN/m²
};

// The rows of the report's table of the characteristic passive pressure of the soil:
// each layer with its top and bottom row (Kote, the level below the head with a minus
// sign, in cell 1; e_ph,eff in cell 6).
std::vector<Punkt> PassiveFigur(const std::string& rtf) {
    std::istringstream zeilen(rtfcheck::BodyText(rtf));
    std::string zeile;
    while (std::getline(zeilen, zeile) &&
           zeile != "char. Erdwiderstand aus ständigen gleichmäßig verteilten Lasten") {
    }
    std::vector<Punkt> punkte;
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> zellen = Zellen(zeile);
        const auto schicht = ZahlInZelle(zellen, 0);
        const auto kote = ZahlInZelle(zellen, 1);
        const auto e = ZahlInZelle(zellen, 6);
        if (!schicht || !kote || !e) {
            if (punkte.empty()) {
                continue; // the two head rows
            }
            break;
        }
        punkte.push_back({-*kote, *e});
    }
    return punkte;
}

// Force and moment about the anchor at depth A of the figure down to t.
struct Resultante {
    double E = 0.0;
    double M = 0.0;
};
Resultante BisFuss(const std::vector<Punkt>& figur, double t, double A) {
    Resultante r;
    for (std::size_t k = 0; k + 1 < figur.size(); k += 2) {
        const Punkt o = figur[k];
        Punkt u = figur[k + 1];
        if (o.y >= t || u.y <= o.y) {
            continue;
        }
        if (u.y > t) {
            u = {t, o.e + (u.e - o.e) * (t - o.y) / (u.y - o.y)};
        }
        const double h = u.y - o.y;
        const double E = (o.e + u.e) * h / 2.0;
        if (E == 0.0) {
            continue;
        }
        const double yE = o.y + h * (o.e + 2.0 * u.e) / (3.0 * (o.e + u.e));
        r.E += E;
        r.M += E * (yE - A);
    }
    return r;
}

// The passive ordinate at depth t.
double OrdinateBei(const std::vector<Punkt>& figur, double t) {
    for (std::size_t k = 0; k + 1 < figur.size(); k += 2) {
        const Punkt o = figur[k];
        const Punkt u = figur[k + 1];
        if (o.y <= t && t <= u.y && u.y > o.y) {
            return o.e + (u.e - o.e) * (t - o.y) / (u.y - o.y);
        }
    }
    return 0.0;
}

struct Beispiel {
    const char* datei;
    double He; // excavation level, m
    double A;  // anchor depth, m
    bool frei; // free foot (else fixed)
};

TEST(Erdwiderlager, AnchoredExamplesTakeTheLeverOfTheirPassiveFigure) {
    const Beispiel beispiele[] = {
        {"anker_frei.xml", 6.0, 1.5, true},
        {"anker_eingespannt.xml", 7.5, 2.0, false},
    };
    for (const Beispiel& b : beispiele) {
        SCOPED_TRACE(b.datei);
        const ZirfLauf lauf = RunZirf(ExampleText(b.datei));
        ASSERT_TRUE(lauf.status == 0 || lauf.status == 3) << lauf.meldungen;
        const ErgebnisXml xml(lauf.ergebnis);
        const double t = xml.Wert({"geometrie"}, "t_cal").value_or(-1.0);
        const std::vector<Punkt> figur = PassiveFigur(lauf.bericht);
        ASSERT_GE(figur.size(), 2u);
        const Resultante p = BisFuss(figur, t, b.A);
        ASSERT_GT(p.E, 0.0);
        // The resultant of these figures lies above 2/3 of the embedment: the triangle's
        // lever would have put the utilisation of a free foot at r/aA, not at 1.
        const double aA = (b.He - b.A) + 2.0 / 3.0 * (t - b.He);
        const double quote = p.M / p.E / aA;
        EXPECT_LT(quote, 1.0);

        const double bhd = xml.Wert({"trag", "horizontal"}, "bhd").value_or(-1.0);
        const double ephd = xml.Wert({"trag", "horizontal"}, "ephd").value_or(-1.0);
        const double ausnutzung = xml.Wert({"trag", "horizontal"}, "ausnutzung").value_or(-1.0);
        EXPECT_NEAR(ausnutzung, bhd / ephd, 1e-12);
        if (b.frei) {
            // Within the iteration's step of the balance the moments differ by at most the
            // passive ordinate at the foot times its lever times the step; the printed
            // ordinates are good to 1e-4.
            const double streuung = OrdinateBei(figur, t) * (t - b.A) * kTolT / p.M;
            EXPECT_NEAR(ausnutzung, 1.0, streuung + 1e-4);
            EXPECT_LE(ausnutzung, 1.0);
        } else {
            EXPECT_NEAR(ausnutzung, 1.0, 1e-9);
        }
        EXPECT_NE(rtfcheck::BodyText(lauf.bericht).find("Bh,d <= Eph,d : Nachweis eingehalten"),
                  std::string::npos);
    }
}

} // namespace

namespace {

// The rows of the support check add up to its sum: every share of the design sum is
// printed, the layers' traffic or compaction in a row of its own.
TEST(Erdwiderlager, RowsAddUpToTheSum) {
    for (const char* datei : {"anker_frei.xml", "anker_eingespannt.xml", "anker_sand.xml"}) {
        SCOPED_TRACE(datei);
        const ZirfLauf lauf = RunZirf(ExampleText(datei));
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        std::istringstream zeilen(rtfcheck::BodyText(lauf.bericht));
        std::string zeile;
        while (std::getline(zeilen, zeile) && zeile != "Nachweis des Erdwiderlagers") {
        }
        double zeilenSumme = 0.0;
        std::optional<double> summe;
        while (std::getline(zeilen, zeile) && !summe) {
            const std::vector<std::string> zellen = Zellen(zeile);
            if (zellen.empty()) {
                continue;
            }
            const auto bhd = ZahlInZelle(zellen, 5); // Bh,d, printed to 0.01
            if (zellen[0] == "Summe") {
                summe = bhd;
            } else if (bhd) {
                zeilenSumme += *bhd;
            }
        }
        ASSERT_TRUE(summe.has_value());
        EXPECT_NEAR(zeilenSumme, *summe, 0.03); // rounding of up to five printed rows
    }
}

} // namespace

namespace {

// examples/anker_sand.xml dug to 9.1 m with groundwater 3 m below the head on both sides:
// one sand, gamma 18 kN/m³ above the water and 10 kN/m³ below it, phi 30° without wall
// friction (Ka = 1/3, Kp = 3), anchor 1.5 m below the head, free foot, gamma_G 1.35,
// eta_p/gamma_Ep = 1/1.4. Equal levels give no excess water pressure. By hand:
//   active   e_a(y) = Ka·18·y up to 3 m, Ka·(54 + 10·(y - 3)) below;
//   passive  e_p(y) = Kp·10·(y - 9.1) below the excavation level;
// the foot t where 1.35·M_a(t) = M_p(t)/1.4 about the anchor (t = 16.19 m); there
// Eph,d = E_p(t)/1.4 and Bh,d = 1.35·M_a(t)/r with r = M_p(t)/E_p(t), the lever of the
// passive triangle, (9.1 - 1.5) + 2/3·(t - 9.1).
// The iteration alone stopped 7 mm above this balance, where the check failed.
TEST(Erdwiderlager, FreeFootInSandWithGroundwaterByHand) {
    using geschlossen::Figuren;
    constexpr double kHe = 9.1, kA = 1.5, kW = 3.0, kFaktor = 1.35, kP = 1.0 / 1.4;
    constexpr double kKa = 1.0 / 3.0, kKp = 3.0, kUnten = 40.0;
    const Figuren aktiv = {{0.0, kW, 0.0, kKa * 18.0 * kW},
                           {kW, kUnten, kKa * 18.0 * kW, kKa * (18.0 * kW + 10.0 * (kUnten - kW))}};
    const Figuren passiv = {{kHe, kUnten, 0.0, kKp * 10.0 * (kUnten - kHe)}};
    const auto momentD = [&](double t) {
        return kFaktor * geschlossen::Moment(aktiv, t, kA) -
               kP * geschlossen::Moment(passiv, t, kA);
    };
    const double t = geschlossen::Nullstelle(momentD, kHe + 0.1, 30.0);
    EXPECT_NEAR(t, 16.19, 0.01);

    std::string dokument = MitAttribut(ExampleText("anker_sand.xml"), "geom", "wand_hw", "9.1");
    dokument = MitAttribut(MitAttribut(dokument, "geom", "tgh", "3"), "geom", "tgv", "3");
    dokument = MitAttribut(MitAttribut(dokument, "bome", "tgh", "3"), "bome", "tgv", "3");
    const ZirfLauf lauf = RunZirf(dokument);
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    const ErgebnisXml xml(lauf.ergebnis);
    // The designed foot lies on the safe side of the balance, within 0.1 mm.
    const double tCal = xml.Wert({"geometrie"}, "t_cal").value_or(-1.0);
    EXPECT_GE(tCal, t - 1e-9);
    EXPECT_LE(tCal, t + 1e-4);

    const double ephd = kP * geschlossen::Kraft(passiv, tCal);
    // The lever of the passive triangle about the anchor: (He - A) + 2/3·(t - He).
    const double r = geschlossen::Moment(passiv, tCal, kA) / geschlossen::Kraft(passiv, tCal);
    EXPECT_NEAR(r, (kHe - kA) + 2.0 / 3.0 * (tCal - kHe), 1e-9);
    const double bhd = kFaktor * geschlossen::Moment(aktiv, tCal, kA) / r;
    EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "ephd").value_or(-1.0), ephd, 1e-6 * ephd);
    EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "bhd").value_or(-1.0), bhd, 1e-6 * bhd);
    EXPECT_LE(bhd, ephd);
    // The printed rows of the check: Eph,d in the row of load case 1, the sum below.
    std::istringstream zeilen(rtfcheck::BodyText(lauf.bericht));
    std::string zeile;
    while (std::getline(zeilen, zeile) && zeile != "Nachweis des Erdwiderlagers") {
    }
    std::optional<double> ephdGedruckt, bhdGedruckt;
    while (std::getline(zeilen, zeile) && !bhdGedruckt) {
        const std::vector<std::string> zellen = Zellen(zeile);
        if (!zellen.empty() && zellen[0] == "1") {
            ephdGedruckt = ZahlInZelle(zellen, 1);
        } else if (!zellen.empty() && zellen[0] == "Summe") {
            bhdGedruckt = ZahlInZelle(zellen, 5);
        }
    }
    EXPECT_NEAR(ephdGedruckt.value_or(-1.0), ephd, 0.005 + 1e-9);
    EXPECT_NEAR(bhdGedruckt.value_or(-1.0), bhd, 0.005 + 1e-9);
    EXPECT_NE(rtfcheck::BodyText(lauf.bericht).find("Bh,d <= Eph,d : Nachweis eingehalten"),
              std::string::npos);
}

} // namespace

namespace {

// examples/anker_sand.xml (dug to 7 m, anchor 1.5 m below the head, free foot) with
// groundwater 10 m below the head on both sides: gamma 18 kN/m³ above the water, 10 below,
// Ka = 1/3, Kp = 3, no wall friction; gamma_G 1.35, eta_p/gamma_Ep = 1/1.4. The passive
// figure bends at the water level, so its resultant does not lie at 2/3 of the embedment.
// By hand the foot lies where 1.35·M_a(t) = M_p(t)/1.4 about the anchor (t = 11.705 m);
// the lever of the passive resultant r = M_p/E_p = 8.575 m against the triangle's 8.637 m,
// which would have put Bh,d 0.7 % below Eph,d.
struct SandMitWasser {
    static constexpr double kHe = 7.0, kA = 1.5, kW = 10.0, kFaktor = 1.35, kP = 1.0 / 1.4;
    static constexpr double kKa = 1.0 / 3.0, kKp = 3.0, kUnten = 40.0;
    geschlossen::Figuren aktiv = {
        {0.0, kW, 0.0, kKa * 18.0 * kW},
        {kW, kUnten, kKa * 18.0 * kW, kKa*(18.0 * kW + 10.0 * (kUnten - kW))}};
    geschlossen::Figuren passiv = {
        {kHe, kW, 0.0, kKp * 18.0 * (kW - kHe)},
        {kW, kUnten, kKp * 18.0 * (kW - kHe), kKp*(18.0 * (kW - kHe) + 10.0 * (kUnten - kW))}};

    double Ma(double t) const { return kFaktor * geschlossen::Moment(aktiv, t, kA); }
    double Mp(double t) const { return kP * geschlossen::Moment(passiv, t, kA); }
    double Ep(double t) const { return kP * geschlossen::Kraft(passiv, t); }

    static std::string Dokument() {
        std::string d = ExampleText("anker_sand.xml");
        for (const char* element : {"geom", "bome"}) {
            d = MitAttribut(MitAttribut(d, element, "tgh", "10"), element, "tgv", "10");
        }
        return d;
    }
};

// The printed value of the row "Summe" of the earth-support check.
std::optional<double> SummeGedruckt(const std::string& rtf) {
    std::istringstream zeilen(rtfcheck::BodyText(rtf));
    std::string zeile;
    while (std::getline(zeilen, zeile) && zeile != "Nachweis des Erdwiderlagers") {
    }
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> zellen = Zellen(zeile);
        if (!zellen.empty() && zellen[0] == "Summe") {
            return ZahlInZelle(zellen, 5);
        }
    }
    return std::nullopt;
}

TEST(Erdwiderlager, FreeFootWithABentPassiveFigureByHand) {
    const SandMitWasser w;
    const double t = geschlossen::Nullstelle([&](double x) { return w.Ma(x) - w.Mp(x); },
                                             SandMitWasser::kHe + 0.1, 30.0);
    EXPECT_NEAR(t, 11.705, 0.001);
    const double r = w.Mp(t) / w.Ep(t);
    const double dreieck =
        (SandMitWasser::kHe - SandMitWasser::kA) + 2.0 / 3.0 * (t - SandMitWasser::kHe);
    EXPECT_NEAR(r, 8.575, 0.001);
    EXPECT_NEAR(dreieck, 8.637, 0.001);

    const ZirfLauf lauf = RunZirf(SandMitWasser::Dokument());
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    const ErgebnisXml xml(lauf.ergebnis);
    const double tCal = xml.Wert({"geometrie"}, "t_cal").value_or(-1.0);
    EXPECT_NEAR(tCal, t, kTolT);
    // At the wall's own depth: Eph,d = E_p/1.4, Bh,d = 1.35·M_a/r with r = M_p/E_p there.
    // The program's coefficients agree with Rankine's to a few parts in 10^5.
    constexpr double kRel = 1e-4;
    const double ephd = w.Ep(tCal);
    const double bhd = w.Ma(tCal) / (w.Mp(tCal) / ephd);
    EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "ephd").value_or(-1.0), ephd, kRel * ephd);
    EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "bhd").value_or(-1.0), bhd, kRel * bhd);
    EXPECT_NEAR(SummeGedruckt(lauf.bericht).value_or(-1.0), bhd, 0.005 + kRel * bhd);
    // The designed wall uses up its passive side, and no more.
    const double ausnutzung = xml.Wert({"trag", "horizontal"}, "ausnutzung").value_or(-1.0);
    EXPECT_NEAR(ausnutzung, 1.0, 1e-3);
    EXPECT_LE(ausnutzung, 1.0 + kRel);
    EXPECT_NE(rtfcheck::BodyText(lauf.bericht).find("Bh,d <= Eph,d : Nachweis eingehalten"),
              std::string::npos);
}

// The same wall checked at given depths. Shorter than its balance asks, it stands with a
// free foot at the given depth, and its utilisation is M_a,d/M_p,d there by hand: it
// fails. Longer, it holds its foot with the embedment beyond and stands as the wall
// designed with the fixity its depth provides: it holds, with the whole design passive
// resistance above its theoretical foot and a foot force C the larger the longer.
TEST(Erdwiderlager, CheckedDepthsOfAFreeFoot) {
    const SandMitWasser w;
    double vorher = 0.0;
    for (const double t : {11.4, 11.6, 11.8, 12.5, 14.0, 16.0}) {
        SCOPED_TRACE(t);
        const std::string dokument =
            MitAttribut(MitAttribut(SandMitWasser::Dokument(), "steu", "berart", "1"), "geom",
                        "einbindetiefe", std::to_string(t));
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_TRUE(lauf.status == 0 || lauf.status == 3) << lauf.meldungen;
        const ErgebnisXml xml(lauf.ergebnis);
        const double ausnutzung = xml.Wert({"trag", "horizontal"}, "ausnutzung").value_or(-1.0);
        const bool eingehalten =
            rtfcheck::BodyText(lauf.bericht).find("Bh,d <= Eph,d : Nachweis eingehalten") !=
            std::string::npos;
        const double c = xml.Wert({"trag", "horizontal"}, "cd").value_or(-1.0);
        if (t < 11.705) {
            const double soll = w.Ma(t) / w.Mp(t);
            EXPECT_GT(soll, 1.0);
            EXPECT_NEAR(ausnutzung, soll, 1e-4 * soll);
            EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "bhd").value_or(-1.0), soll * w.Ep(t),
                        1e-4 * soll * w.Ep(t));
            EXPECT_EQ(c, 0.0);
            EXPECT_FALSE(eingehalten);
        } else {
            // A depth just beyond the free foot's may give no fixity: its wall stops on the
            // safe side of the balance, within the iteration's step.
            EXPECT_NEAR(ausnutzung, 1.0, 1e-3);
            EXPECT_LE(ausnutzung, 1.0 + 1e-9);
            EXPECT_GE(c, vorher - 1e-9);
            vorher = c;
            EXPECT_TRUE(eingehalten);
        }
    }
}

// A fixed foot checked ever deeper is the designed fixed wall, the length beyond its design
// carrying nothing: at every length it takes the whole design passive resistance above its
// theoretical foot (Blum), with the design's foot force C.
TEST(Erdwiderlager, ALongerCheckedFixedWallIsItsDesign) {
    const std::string beispiel = ExampleText("anker_eingespannt.xml");
    const ZirfLauf entwurf = RunZirf(beispiel);
    ASSERT_EQ(entwurf.status, 0) << entwurf.meldungen;
    const ErgebnisXml entwurfXml(entwurf.ergebnis);
    const double tGes = entwurfXml.Wert({"geometrie"}, "t_ges").value_or(-1.0);
    const double c = entwurfXml.Wert({"trag", "horizontal"}, "cd").value_or(-1.0);
    const double ephd = entwurfXml.Wert({"trag", "horizontal"}, "ephd").value_or(-1.0);
    EXPECT_GT(c, 0.0);
    for (const double mehr : {0.0, 0.5, 1.0, 2.0, 4.0}) {
        SCOPED_TRACE(mehr);
        const std::string dokument =
            MitAttribut(MitAttribut(beispiel, "steu", "berart", "1"), "geom", "einbindetiefe",
                        std::to_string(tGes + mehr));
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_TRUE(lauf.status == 0 || lauf.status == 3) << lauf.meldungen;
        const ErgebnisXml xml(lauf.ergebnis);
        EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "ausnutzung").value_or(-1.0), 1.0, 1e-9);
        EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "ephd").value_or(-1.0), ephd, 1e-9 * ephd);
        EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "cd").value_or(-1.0), c, 1e-9 * ephd);
    }
}

} // namespace
