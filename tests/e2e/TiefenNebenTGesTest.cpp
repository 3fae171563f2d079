// Beside t_ges the system page prints what a site reads off it: the wall's length, its
// embedment below the excavation level and the level of its foot (from the level of the
// head where the input gives it), and for a design the sum t_cal + delta_t that t_ges
// rounds up, with the step. Every value by hand from the input and t_ges.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// Depths and levels print with two decimals.
constexpr double kTiefe = 0.005 + 1e-9;

std::optional<double> Wert(const ZirfLauf& lauf, const std::string& titel,
                           const std::string& symbol) {
    return ZahlInZelle(BerichtsZeile(lauf.bericht, titel, symbol), 2);
}

std::string OhneHoehenkote(std::string dokument) {
    const std::size_t pos = dokument.find(" hoehenkote=\"");
    dokument.erase(pos, dokument.find('"', pos + 13) + 1 - pos);
    return dokument;
}

TEST(TiefenNebenTGes, LengthEmbedmentAndToeLevelFollowFromTheInputAndTGes) {
    const struct {
        const char* name;
        std::string dokument;
        double wandHw;                 // H, the excavation level below the head (m)
        std::optional<double> okw;     // hoehenkote, where given (m)
        double neigung;                // wand_neigung (degrees)
        std::optional<double> schritt; // a design's rundung (cm)
        std::optional<double> tGes;    // a checked wall's einbindetiefe
    } faelle[] = {
        {"kragwand", ExampleText("kragwand.xml"), 3.0, 52.30, 0.0, 5.0, {}},
        {"anker_eingespannt", ExampleText("anker_eingespannt.xml"), 7.5, 4.50, 0.0, 10.0, {}},
        {"kragwand, 5° geneigt",
         MitAttribut(ExampleText("kragwand.xml"), "geom", "wand_neigung", "5"),
         3.0,
         52.30,
         5.0,
         5.0,
         {}},
        {"kragwand ohne hoehenkote",
         OhneHoehenkote(ExampleText("kragwand.xml")),
         3.0,
         {},
         0.0,
         5.0,
         {}},
        {"anker_frei geprüft, 15.2 m",
         SourceText("tests/e2e/data/anker_frei_nachweis.xml"),
         6.0,
         48.75,
         0.0,
         {},
         15.2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const ZirfLauf lauf = RunZirf(f.dokument);
        ASSERT_EQ(lauf.status == 0 || lauf.status == 3, true) << lauf.meldungen;
        const std::string titel = f.tGes ? "vorhandene Einbindetiefe" : "gewählte Einbindetiefe";
        const std::optional<double> gedruckt = Wert(lauf, titel, "t_ges");
        ASSERT_TRUE(gedruckt.has_value());
        const double tGes = f.tGes.value_or(*gedruckt);
        EXPECT_NEAR(*gedruckt, tGes, kTiefe);

        // A design: t_ges is t_cal + delta_t rounded up to the step, which the row names.
        const std::string vorRundung =
            f.schritt
                ? "auf " + std::to_string(static_cast<int>(*f.schritt)) + " cm aufgerundet zu t_ges"
                : "";
        const std::optional<double> summe =
            f.schritt ? Wert(lauf, vorRundung, "t_cal + Δt") : std::nullopt;
        EXPECT_EQ(summe.has_value(), f.schritt.has_value()) << vorRundung;
        if (summe) {
            const double tCal = *Wert(lauf, "rechnerische Einbindetiefe", "t_cal");
            const double deltaT = *Wert(lauf, "Rammtiefenzuschlag", "Δt");
            EXPECT_NEAR(*summe, tCal + deltaT, 3 * kTiefe);
            const double r = *f.schritt / 100.0;
            EXPECT_NEAR(std::remainder(tGes, r), 0.0, 1e-9);
            // The sum prints with four decimals, so that a reader sees it rounded up (in
            // kragwand 9.7505 + 1.3501 = 11.1006 to 11.15, not a multiple of 5 cm).
            EXPECT_GE(tGes, *summe - 5e-5);
            EXPECT_LT(tGes, *summe + r + 5e-5);
            EXPECT_GT(tGes - *summe, 0.0);
        }

        // The length along the wall: t_ges, over cos α for a leaning wall.
        const double laenge = tGes / std::cos(f.neigung * M_PI / 180.0);
        const std::string l = f.neigung == 0.0 ? "L = t_ges" : "L = t_ges / cos α";
        EXPECT_NEAR(Wert(lauf, "Wandlänge, Kopf bis Fuß", l).value_or(-1.0), laenge, kTiefe);
        // The embedment below the excavation level: t_ges - H (OKS = -H).
        EXPECT_NEAR(Wert(lauf, "Einbindung unter der Aushubsohle", "t_ges + OKS").value_or(-1.0),
                    tGes - f.wandHw, kTiefe);
        // The foot's level: OKW - t_ges, or -t_ges below the head where no level is given.
        if (f.okw) {
            EXPECT_NEAR(Wert(lauf, "Höhenkote des Wandkopfs", "OKW").value_or(-1.0), *f.okw,
                        kTiefe);
            EXPECT_NEAR(Wert(lauf, "Höhenkote des Wandfußes", "OKW - t_ges").value_or(-1.0),
                        *f.okw - tGes, kTiefe);
            EXPECT_TRUE(BerichtsZeile(lauf.bericht, "Kote des Wandfußes (Wandkopf 0)").empty());
        } else {
            EXPECT_NEAR(Wert(lauf, "Kote des Wandfußes (Wandkopf 0)", "-t_ges").value_or(0.0),
                        -tGes, kTiefe);
            EXPECT_TRUE(BerichtsZeile(lauf.bericht, "Höhenkote des Wandkopfs").empty());
        }
    }
}

} // namespace
