// The decisive figures of a report recompute from what it prints beside them: the possible
// anchor force of the deep slip line with the variable loads from its force list, and the
// share of the passive side of the vertical-force check from its balance of horizontal
// forces.
#include "../platform/RtfStructureCheck.h"
#include "../support/Examples.h"
#include "Bericht.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kGrad = 57.29577950560105;

double Zahl(const std::string& bericht, const std::string& titel, const std::string& symbol) {
    const std::optional<double> z = ZahlInZelle(BerichtsZeile(bericht, titel, symbol), 2);
    EXPECT_TRUE(z.has_value()) << titel << " | " << symbol;
    return z.value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace

// anker_zu_kurz fails on AGq: its Amq,k is the sum its formula line prints, of the rows
// printed above it (each to 0.1 kN/m), over cos of the anchor's inclination of 20° (the
// example's geom ankerneigung). Its body has two segments and pore water but no water on
// its ground: Amq,k = (Eah,k + Wh,k − E1qh,k − W1,k − ΣU,k·sin θ + ΣCh,k + ΣQqh,k) / cos αA.
// Hand values: the rows as printed; the tolerance is the rounding of nine printed figures
// (9 · 0.05 / cos 20° < 0.5) plus that of θ (0.005°: ΣU,k·cos θ·0.005/57.3 < 0.1).
TEST(Nachrechenbar, PossibleAnchorForceWithVariableLoadsFromItsForceList) {
    const ZirfLauf l = RunZirf(ExampleText("anker_zu_kurz.xml"));
    ASSERT_EQ(l.status, 0) << l.ausgabe;
    const std::string& b = l.bericht;
    const std::string text = rtfcheck::BodyText(b);
    ASSERT_NE(text.find("Amq,k = (Eah,k + Wh,k - E1qh,k - W1,k - ΣU,k · sin θ + ΣCh,k + "
                        "ΣQqh,k) / cos αA"),
              std::string::npos);
    const double theta = Zahl(b, "Gleitwinkel", "θ") / kGrad;
    const double summe =
        Zahl(b, "auf Zirfwand", "Eah,k") + Zahl(b, "Wasserdruck auf Zirfwand", "Wh,k") -
        Zahl(b, "", "E1qh,k") - Zahl(b, "Wasserdruck auf Ersatzwand", "W1,k") -
        (Zahl(b, "Wasserdruck auf Gleitfuge", "U,k 1") + Zahl(b, "", "U,k 2")) * std::sin(theta) +
        Zahl(b, "", "Ch,k 2") + Zahl(b, "Reibungskraft", "Qqh,k 1") + Zahl(b, "", "Qqh,k 2");
    const double amqk = summe / std::cos(20.0 / kGrad);
    EXPECT_NEAR(Zahl(b, "mögliche Ankerkraft veränderlich", "Amq,k"), amqk, 0.6);
    // The variable set takes the loads where they act unfavourably: not on the first
    // segment, in sand (φ 35° above θ 27.4°), on the second, in clay (φ 22.5°), every
    // surcharge of the state (10 + 20 kN/m²) over its width from the wall to the cut at xS 1.
    EXPECT_EQ(Zahl(b, "Lasten auf dem Segment, veränderlich", "Pq,k 1"), 0.0);
    EXPECT_NEAR(Zahl(b, "", "Pq,k 2"), 30.0 * Zahl(b, "Segmenttrennfuge bei", "xS 1"), 0.06);
    // The permanent set takes the permanent surcharge of 10 kN/m² everywhere: on the first
    // segment from the cut to the substitute wall at xD.
    EXPECT_NEAR(
        Zahl(b, "Lasten auf dem Segment, ständig", "Pg,k 1"),
        10.0 * (Zahl(b, "Abstand der Ersatzwand", "xD") - Zahl(b, "Segmenttrennfuge bei", "xS 1")),
        0.06);
}
