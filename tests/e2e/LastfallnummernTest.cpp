// Surcharges in any load-case numbering, run through zirf: traffic in load case 2 over a
// soil whose own weight is load case 1, with no surcharge in load case 1, is computed with
// the factor of its own load case, as the same wall with a surcharge of 0 in load case 1
// besides.
#include "../support/Examples.h"
#include "Bericht.h"
#include "ErgebnisXml.h"
#include "Geschlossen.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using geschlossen::AufRunden;
using geschlossen::Nullstelle;

std::string Ersetzt(std::string d, const std::string& alt, const std::string& neu) {
    const std::size_t p = d.find(alt);
    EXPECT_NE(p, std::string::npos) << alt;
    if (p != std::string::npos) {
        d.replace(p, alt.size(), neu);
    }
    return d;
}

// The design values of a run that the two inputs must share.
std::vector<std::pair<std::string, std::optional<double>>> Werte(const ZirfLauf& r) {
    const ErgebnisXml x(r.ergebnis);
    std::vector<std::pair<std::string, std::optional<double>>> v = {
        {"t_cal", x.Wert({"geometrie"}, "t_cal")},
        {"t_ges", x.Wert({"geometrie"}, "t_ges")},
        {"sigma_d", x.Wert({"profil"}, "sigma_d")},
    };
    for (const char* stelle : {"Sohle", "max"}) {
        v.emplace_back(stelle, ZahlInZelle(BerichtsZeile(r.bericht, stelle), 2));
    }
    return v;
}

// The cantilever in one sand (gamma 18, phi 30°, no wall friction: Ka = 1/3, Kp = 3),
// excavation 3 m, of tests/e2e/data/kragwand_entlastung.xml with traffic of 10 kN/m² in
// load case 2 (variable, 1.5) and nothing in load case 1 but the soil (1.35), by Blum's
// rule: 1.35·18/3·t³/6 + 1.5·10/3·t²/2 = 18·3·(t − 3)³/(6·1.4) at t = 8.2405 m, total
// t + 0.2·(t − 3) = 9.2886 m, rounded up to 5 cm 9.30 m; the moment at the excavation
// 1.35·18/3·27/6 + 1.5·10/3·9/2 = 58.95 kNm/m, the greatest where the design shear
// vanishes (6.036 m) 208.07 kNm/m.
TEST(Lastfallnummern, TrafficInLoadCaseTwoAloneByHandAndAsWithTheDummy) {
    const std::string basis = SourceText("tests/e2e/data/kragwand_entlastung.xml");
    const std::string verkehr = "<gruppe art=\"1\" lf=\"2\" bez=\"Verkehr\" v=\"10\"/>";
    const std::string allein =
        Ersetzt(Ersetzt(basis, "<gruppe art=\"1\" lf=\"1\" bez=\"Lagerfläche\" v=\"10\"/>", ""),
                "<gruppe art=\"1\" lf=\"2\" bez=\"Entlastung\" v=\"-5\"/>", verkehr);
    const std::string mitNull = Ersetzt(
        Ersetzt(basis, "lf=\"1\" bez=\"Lagerfläche\" v=\"10\"", "lf=\"1\" bez=\"Null\" v=\"0\""),
        "<gruppe art=\"1\" lf=\"2\" bez=\"Entlastung\" v=\"-5\"/>", verkehr);

    geschlossen::SandWand w{18.0, 30.0, 3.0, 1.35, 1.0 / 1.4};
    w.lastenD = {w.AuflastD(1.5, 10.0)};
    const double t = Nullstelle([&](double x) { return w.MomentD(x, x); }, 3.01, 30.0);
    EXPECT_NEAR(t, 8.2405, 0.0001);
    const double z = Nullstelle([&](double y) { return w.EaD(y) - w.EpD(y); }, 3.0, t);
    EXPECT_NEAR(w.BiegemomentD(z), 208.07, 0.01);
    EXPECT_NEAR(w.BiegemomentD(3.0), 58.95, 1e-9);

    const ZirfLauf a = RunZirf(allein);
    ASSERT_TRUE(FertigBisAufHinweise(a)) << a.meldungen;
    const ErgebnisXml xa(a.ergebnis);
    EXPECT_NEAR(xa.Wert({"geometrie"}, "t_cal").value_or(-1.0), t, 0.002);
    EXPECT_NEAR(xa.Wert({"geometrie"}, "t_ges").value_or(-1.0), 9.3, 1e-9);
    EXPECT_NEAR(std::fabs(ZahlInZelle(BerichtsZeile(a.bericht, "Sohle"), 2).value_or(0.0)), 58.95,
                0.005 + 1e-9);
    EXPECT_NEAR(std::fabs(ZahlInZelle(BerichtsZeile(a.bericht, "max"), 2).value_or(0.0)),
                w.BiegemomentD(z), 0.05);

    const ZirfLauf b = RunZirf(mitNull);
    ASSERT_TRUE(FertigBisAufHinweise(b)) << b.meldungen;
    const auto wa = Werte(a);
    const auto wb = Werte(b);
    for (std::size_t i = 0; i < wa.size(); ++i) {
        SCOPED_TRACE(wa[i].first);
        ASSERT_TRUE(wa[i].second && wb[i].second);
        EXPECT_NEAR(*wa[i].second, *wb[i].second, 1e-9 * std::fabs(*wb[i].second));
    }
}

// The anchored wall of examples/anker_frei.xml (traffic and a head load in load case 2)
// without its permanent surcharge of load case 1: designed as with a surcharge of 0 there.
TEST(Lastfallnummern, AnchoredWallWithTrafficAloneEqualsTheDummy) {
    const std::string basis = ExampleText("anker_frei.xml");
    const std::string lager = "<gruppe art=\"1\" lf=\"1\" bez=\"Baustelleneinrichtung\" v=\"10\"/>";
    const ZirfLauf a = RunZirf(Ersetzt(basis, lager, ""));
    const ZirfLauf b =
        RunZirf(Ersetzt(basis, lager, "<gruppe art=\"1\" lf=\"1\" bez=\"Null\" v=\"0\"/>"));
    ASSERT_TRUE(FertigBisAufHinweise(a)) << a.meldungen;
    ASSERT_TRUE(FertigBisAufHinweise(b)) << b.meldungen;
    auto wa = Werte(a);
    auto wb = Werte(b);
    wa.emplace_back("Ad", ZahlInZelle(BerichtsZeile(a.bericht, "Ankerkraft horizontal", "Ad"), 2));
    wb.emplace_back("Ad", ZahlInZelle(BerichtsZeile(b.bericht, "Ankerkraft horizontal", "Ad"), 2));
    for (std::size_t i = 0; i < wa.size(); ++i) {
        SCOPED_TRACE(wa[i].first);
        ASSERT_TRUE(wa[i].second && wb[i].second);
        EXPECT_NEAR(*wa[i].second, *wb[i].second, 1e-9 * std::fabs(*wb[i].second));
    }
}

} // namespace
