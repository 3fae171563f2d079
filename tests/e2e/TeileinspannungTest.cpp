// The fixed anchored example run through zirf with its foot free, fixed and fixed by a
// share: every run ends normally, and a partly fixed foot lies between the free and the
// fixed one, deeper the more it is fixed.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The iteration stops once its step is below 1 cm.
constexpr double kTolT = 0.01;

// t_cal of the example with `steu` `system` 2 (fixity as given) and the fixity e (%).
std::optional<double> Tiefe(int e) {
    const std::string dokument =
        MitAttribut(MitAttribut(ExampleText("anker_eingespannt.xml"), "steu", "system", "2"),
                    "geom", "einspannung", std::to_string(e));
    const ZirfLauf lauf = RunZirf(dokument);
    EXPECT_EQ(lauf.status, 0) << lauf.meldungen;
    EXPECT_EQ(lauf.meldungen.find("divergiert"), std::string::npos) << lauf.meldungen;
    return ErgebnisXml(lauf.ergebnis).Wert({"geometrie"}, "t_cal");
}

TEST(Teileinspannung, PartlyFixedFootLiesBetweenTheFreeAndTheFixedFoot) {
    const std::optional<double> frei = Tiefe(0);
    const std::optional<double> voll = Tiefe(100);
    ASSERT_TRUE(frei && voll);
    EXPECT_GT(*voll, *frei + 1.0);
    double vorher = *frei;
    for (const int e : {20, 40, 60}) {
        SCOPED_TRACE(e);
        const std::optional<double> t = Tiefe(e);
        ASSERT_TRUE(t);
        EXPECT_GE(*t, vorher - kTolT);
        EXPECT_LE(*t, *voll + kTolT);
        vorher = *t;
    }
}

// What a fixity computes with, by the rules the report and the README state, checked on the
// fixed example (excavation wand_hw 7.5 m) with its foot free, fixed by half and fixed, and
// checked at a given depth shorter than its design. With t0 = t_cal - 7.5 the embedment:
// - the extra depth Δt of a design is max(Lackner's, 0.2·t0), the whole 0.2·t0 also at
//   50 % (not half of it); a free foot has none; the shorter checked wall takes 0.2·t0;
// - the deep slip line ends at yF = t_cal - t0·p/300 (free foot: t_cal), the report prints
//   it to 3 decimals from the result's t_cal;
// - the report says which rule it took.
TEST(Teileinspannung, TheExtraDepthAndTheSlipLinesFootFollowTheRulesTheReportStates) {
    constexpr double kWandHw = 7.5;
    constexpr double kTolGedruckt = 0.0005 + 1e-9; // yF printed to 3 decimals
    const std::string beispiel = ExampleText("anker_eingespannt.xml");
    const auto mit = [&](const char* system, const char* einspannung) {
        return MitAttribut(MitAttribut(beispiel, "steu", "system", system), "geom", "einspannung",
                           einspannung);
    };
    const std::string lackner = "t = max(";
    const std::string nurZuschlag = "t = 0,2 · t0, t0 = t_cal - Aushubtiefe";
    const struct {
        const char* name;
        std::string dokument;
        double p;             // the fixity computed with, %
        const char* regel;    // the rule of Δt the report names; nullptr: none
        bool lacknerMoeglich; // Δt may exceed 0.2·t0
    } faelle[] = {
        {"free", mit("1", "0"), 0.0, nullptr, false},
        {"fixed by half", mit("2", "50"), 50.0, "max", true},
        {"fixed", mit("3", "100"), 100.0, "max", true},
        {"fixed, checked at 12 m",
         MitAttribut(MitAttribut(mit("3", "100"), "steu", "berart", "1"), "geom", "einbindetiefe",
                     "12"),
         100.0, "0,2", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const ZirfLauf lauf = RunZirf(f.dokument);
        ASSERT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
        const ErgebnisXml ergebnis(lauf.ergebnis);
        const std::optional<double> tCal = ergebnis.Wert({"geometrie"}, "t_cal");
        const std::optional<double> dt = ergebnis.Wert({"geometrie"}, "delta_t");
        ASSERT_TRUE(tCal && dt);
        const double t0 = *tCal - kWandHw;
        if (f.p == 0.0) {
            EXPECT_EQ(*dt, 0.0);
        } else if (f.lacknerMoeglich) {
            EXPECT_GE(*dt, 0.2 * t0 - 1e-9);
        } else {
            EXPECT_NEAR(*dt, 0.2 * t0, 1e-6);
        }
        const std::optional<double> yF = ZahlInZelle(BerichtsZeile(lauf.bericht, "Fußpunkt"), 2);
        ASSERT_TRUE(yF) << rtfcheck::BodyText(lauf.bericht);
        EXPECT_NEAR(*yF, *tCal - t0 * f.p / 300.0, kTolGedruckt);

        const std::string text = rtfcheck::BodyText(lauf.bericht);
        const bool nenntEinspannung =
            text.find("Einspannung p: die Fußverdrehung ist je Lastzustand das (1 - p)-fache") !=
            std::string::npos;
        EXPECT_EQ(nenntEinspannung, f.p > 0.0) << text;
        EXPECT_EQ(text.find(lackner) != std::string::npos,
                  f.regel != nullptr && std::string(f.regel) == "max")
            << text;
        EXPECT_EQ(text.find(nurZuschlag) != std::string::npos,
                  f.regel != nullptr && std::string(f.regel) == "0,2")
            << text;
        EXPECT_NE(text.find(f.p > 0.0 ? "Fußpunkt: t_cal - t0 · p / 300 mit der Einspannung p = " +
                                            std::to_string(static_cast<int>(f.p)) + ".0 %"
                                      : std::string("Fußpunkt: t_cal (freier Fuß)")),
                  std::string::npos)
            << text;
    }
}

} // namespace
