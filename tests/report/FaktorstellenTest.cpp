// The decimals of a factor are those its row needs to recompute from the print.

#include "report/Faktorstellen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Faktorstellen, AFactorPrintsTheDigitsItsProductNeeds) {
    const struct {
        double f;
        double wert;
        int stellenErgebnis;
        int stellen;
    } faelle[] = {
        {1.35, 285.22, 2, 2},     // a decimal factor: its own digits
        {1.5, 1000.0, 2, 1},      // (the field's two decimals print beside)
        {1.275, 40.0, 2, 3},      // a mixed gamma_G
        {1.0 / 1.4, 93.11, 2, 5}, // eta_p / gamma_Ep beside the water: 0.71429 · 93.11
        {1.0 / 1.4, 405.26, 2, 6},
        {1.0 / 1.4, 0.5, 2, 3}, // beside a small force three decimals do
        {1.0 / 1.4, 3e4, 2, 6}, // at most six
        {0.0, 36.3, 2, 0},      // a relieving variable load left out
        {std::tan(20.0 / 57.29577950560105), 175.46, 2, 5},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.f << " · " << fall.wert);
        const int stellen = faktorstellen::Produkt(fall.f, fall.wert, fall.stellenErgebnis);
        EXPECT_EQ(stellen, fall.stellen);
        // With them the product moves by no more than a tenth of its last digit, unless
        // the six decimals are reached.
        const double skala = std::pow(10.0, stellen);
        const double gedruckt = std::round(fall.f * skala) / skala;
        if (stellen < 6) {
            EXPECT_LE(std::fabs(fall.wert * (gedruckt - fall.f)),
                      0.1 * std::pow(10.0, -fall.stellenErgebnis) + 1e-12);
        }
    }
}

TEST(Faktorstellen, ADivisorPrintsTheDigitsItsQuotientNeeds) {
    EXPECT_EQ(faktorstellen::Quotient(1.4, 565.5, 1), 1);
    EXPECT_EQ(faktorstellen::Quotient(1.35, 565.5, 1), 2);
    EXPECT_EQ(faktorstellen::Quotient(4.0 / 3.0, 565.5, 1), 5); // 1.33333
    // Without a divisor or a value there is nothing to recompute.
    EXPECT_EQ(faktorstellen::Quotient(0.0, 565.5, 1), 0);
    EXPECT_EQ(faktorstellen::Quotient(1.4, std::numeric_limits<double>::infinity(), 1), 0);
}

TEST(Faktorstellen, AValueAsGivenPrintsAllItsDigits) {
    EXPECT_EQ(faktorstellen::Genau(8.04), 2);
    EXPECT_EQ(faktorstellen::Genau(8.042), 3);
    EXPECT_EQ(faktorstellen::Genau(555.0), 0);
    EXPECT_EQ(faktorstellen::Genau(35.5), 1);
    EXPECT_EQ(faktorstellen::Genau(1.0 / 3.0), 6);
    EXPECT_EQ(faktorstellen::Genau(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
