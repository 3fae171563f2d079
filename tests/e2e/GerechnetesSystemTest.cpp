// The system page of a checked wall (steu berart 1) names in one place the system its
// forces are of: its fixity and why, what the entered system needs, and where and with
// which sums its depth is checked. The forces printed are those of that system: the same
// wall designed with the fixity printed has them. Then the depths beside t_ges of designed
// and checked walls, by hand from the input: the wall's length, its embedment below the
// excavation level and the level of its foot.
#include "../platform/RtfStructureCheck.h"
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Depths print with two decimals, the anchor force with one, moments with two, a fixity
// with one.
constexpr double kTiefe = 0.005 + 1e-9;
constexpr double kAd = 0.05 + 1e-9;
constexpr double kM = 0.005 + 1e-9;

bool Enthaelt(const std::string& bericht, const std::string& teil) {
    return rtfcheck::BodyText(bericht).find(teil) != std::string::npos;
}

// The first number after `vor` in the body text.
std::optional<double> ZahlNach(const std::string& bericht, const std::string& vor) {
    const std::string text = rtfcheck::BodyText(bericht);
    const std::size_t pos = text.find(vor);
    if (pos == std::string::npos) {
        return std::nullopt;
    }
    std::smatch m;
    const std::string rest = text.substr(pos + vor.size());
    if (!std::regex_search(rest, m, std::regex("^\\s*(-?[0-9]+\\.[0-9]+)"))) {
        return std::nullopt;
    }
    return std::stod(m[1].str());
}

double Zelle(const ZirfLauf& lauf, const char* titel, std::size_t k = 2) {
    const std::optional<double> w = ZahlInZelle(BerichtsZeile(lauf.bericht, titel), k);
    EXPECT_TRUE(w.has_value()) << titel;
    return w.value_or(0.0);
}

enum class Gerechnet {
    ausLaenge,  // longer than its system needs: the fixity its length provides
    wieEntwurf, // as the input's system designed, the length below unused
    kurz,       // shorter: at its length, the fixity it then has printed
    kurzFrei,   // shorter, with a free foot: at its length, free
};

struct Fall {
    const char* name;
    const char* datei;
    const char* tiefe; // the given depth ("" as stored)
    Gerechnet gerechnet;
    int eingabe; // the entered fixity in per cent; -1 for the wall without anchor
};

// H is wand_hw, tV tiefe_anker of the documents: 6.0 and 1.5 for the anchored walls, 3.0
// for the wall without anchor.
const Fall kFaelle[] = {
    {"frei 16.7", "anker_frei_nachweis.xml", "16.7", Gerechnet::ausLaenge, 0},
    {"frei 12.5", "anker_frei_nachweis.xml", "12.5", Gerechnet::kurzFrei, 0},
    // Its theoretical foot (14.1 - 8.1/6 = 12.75 m) lies above the free foot's (13.1 m).
    {"50 % 14.1", "anker_frei_teileinspannung_nachweis.xml", "", Gerechnet::kurzFrei, 50},
    {"50 % 17.5", "anker_frei_teileinspannung_nachweis.xml", "17.5", Gerechnet::ausLaenge, 50},
    {"voll 19.0", "anker_frei_eingespannt_nachweis.xml", "", Gerechnet::wieEntwurf, 100},
    {"voll 15.5", "anker_frei_eingespannt_nachweis.xml", "15.5", Gerechnet::kurz, 100},
    {"Kragwand 8.5", "kragwand_kurz_nachweis.xml", "", Gerechnet::kurz, -1},
    {"Kragwand 12.0", "kragwand_kurz_nachweis.xml", "12.0", Gerechnet::wieEntwurf, -1},
};

std::string Dokument(const Fall& fall) {
    std::string dokument = SourceText(std::string("tests/e2e/data/") + fall.datei);
    if (*fall.tiefe != '\0') {
        dokument = MitAttribut(dokument, "geom", "einbindetiefe", fall.tiefe);
    }
    return dokument;
}

// The same wall designed (berart 0) with a fixity of p per cent.
ZirfLauf Entwurf(const Fall& fall, int p) {
    std::string dokument = MitAttribut(Dokument(fall), "steu", "berart", "0");
    if (fall.eingabe >= 0) {
        dokument = MitAttribut(dokument, "steu", "system", "2");
        dokument = MitAttribut(dokument, "geom", "einspannung", std::to_string(p));
    }
    return RunZirf(dokument);
}

struct Kraefte {
    double ad = 0.0;
    double mMax = 0.0;
    double tCal = 0.0;
};

Kraefte Lies(const ZirfLauf& lauf) {
    Kraefte k;
    k.ad = ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft horizontal", "Ad"), 2).value_or(0);
    k.mMax = std::fabs(ZahlInZelle(BerichtsZeile(lauf.bericht, "max"), 2).value_or(0.0));
    k.tCal = Zelle(lauf, "rechnerische Einbindetiefe");
    return k;
}

// v lies between a and b, each side widened by the print's rounding.
void Zwischen(double v, double a, double b, double toleranz, const char* was) {
    EXPECT_GE(v, std::min(a, b) - toleranz) << was;
    EXPECT_LE(v, std::max(a, b) + toleranz) << was;
}

TEST(GerechnetesSystem, ThePageNamesTheSystemItsForcesAreOfAndTheyAreItsForces) {
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        const std::string dokument = Dokument(fall);
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        const ErgebnisXml xml(lauf.ergebnis);
        const std::string& b = lauf.bericht;
        const bool anker = fall.eingabe >= 0;
        const double gegeben = Zelle(lauf, "vorhandene Einbindetiefe");
        const double tErf = Zelle(lauf, "erforderliche Einbindetiefe");
        EXPECT_NEAR(xml.Wert({"nachweise"}, "t_erf").value_or(-1.0), tErf, kTiefe);
        const double tCal = Zelle(lauf, "rechnerische Einbindetiefe");
        const double deltaT = ZahlInZelle(BerichtsZeile(b, "Rammtiefenzuschlag"), 2).value_or(0.0);

        // What the entered system needs, beside the given depth, in the one paragraph.
        EXPECT_NEAR(ZahlNach(b, "Das eingegebene System erfordert t_erf =").value_or(-1), tErf,
                    kTiefe);
        EXPECT_NEAR(ZahlNach(b, "; vorhanden ist t_ges =").value_or(-1), gegeben, kTiefe);
        // What the forces are of: the system computed, t_cal + delta_t.
        EXPECT_NEAR(ZahlNach(b, "sind die dieses gerechneten Systems (t_cal + Δt =").value_or(-1),
                    tCal + deltaT, 2 * kTiefe);
        EXPECT_EQ(Enthaelt(b, "Ankerkraft, Schnittgrößen, Durchbiegung, Bilder und die Nachweise"),
                  anker);

        // Where the depth is checked, by hand: a free foot at the given depth, a fixed one
        // (and the wall without anchor) 0.2·t0 above it, t0 = (t_ges - H)/1.2, so at
        // t_ges - (t_ges - H)/6.
        const double H = anker ? 6.0 : 3.0;
        const double tNachweis = fall.eingabe == 0 ? gegeben : gegeben - (gegeben - H) / 6.0;
        const std::string bei = fall.eingabe == 0 ? "das eingegebene System bei t = t_ges ="
                                : anker ? "das eingegebene System bei t = t_ges - (t_ges - "
                                          "Aushubtiefe) / 6 ="
                                        : "Nachweis der Einbindetiefe (AG): bei t = t_ges - "
                                          "(t_ges - Aushubtiefe) / 6 =";
        EXPECT_NEAR(ZahlNach(b, bei).value_or(-1.0), tNachweis, kTiefe) << bei;
        // What its sums are: moments about that foot, moments about the anchor over the
        // lever t - tV (tV = 1.5 m), or EI times the foot's rotation, in kNm²/m.
        if (!anker) {
            EXPECT_TRUE(Enthaelt(b, "ΣMa,d, ΣMp,d: die Momente der Einwirkungen und des "
                                    "Erdwiderstands (ηp / γEp) um diesen Fußpunkt."));
        } else if (fall.eingabe == 0) {
            EXPECT_NEAR(ZahlNach(b, "um den Anker, geteilt durch t - tV =").value_or(-1.0),
                        tNachweis - 1.5, kTiefe);
        } else {
            EXPECT_TRUE(Enthaelt(b, "Σw'Fa,d, Σw'Fp,d: EI mal die Verdrehung des Fußes"));
            EXPECT_EQ(BerichtsZeile(b, "Summe Verdrehung aktiv").at(3), "[kNm²/m]");
            EXPECT_FALSE(Enthaelt(b, "mRad"));
            EXPECT_EQ(Enthaelt(b, "Der voll eingespannte Fuß dreht sich nicht"),
                      fall.eingabe == 100);
            EXPECT_EQ(Enthaelt(b, "Σw'F,d: EI mal die Verdrehung, die dem zu 50 % eingespannten "
                                  "Fuß bleibt"),
                      fall.eingabe == 50);
        }

        // The system computed, its fixity and why; the forces are those of the same wall
        // designed with that fixity.
        const Kraefte k = Lies(lauf);
        std::optional<double> p;
        switch (fall.gerechnet) {
        case Gerechnet::ausLaenge:
            p = ZahlNach(b, "die ihre vorhandene Einbindetiefe bietet: am Fuß");
            EXPECT_LT(tErf, gegeben);
            break;
        case Gerechnet::wieEntwurf:
            EXPECT_TRUE(Enthaelt(b, "Ihre Länge reicht für das eingegebene System: gerechnet wie "
                                    "mit ihm bemessen"));
            EXPECT_NEAR(tCal + deltaT, tErf, 2 * kTiefe);
            if (anker) {
                p = fall.eingabe;
            } else {
                const Kraefte e = Lies(Entwurf(fall, 0));
                EXPECT_NEAR(k.mMax, e.mMax, kM);
                EXPECT_NEAR(k.tCal, e.tCal, kTiefe);
            }
            break;
        case Gerechnet::kurz:
            EXPECT_GT(tErf, gegeben);
            EXPECT_NEAR(tCal + deltaT, gegeben, 2 * kTiefe);
            if (anker) {
                EXPECT_TRUE(Enthaelt(b, "kürzer, als ihr eingegebenes System erfordert."));
                p = ZahlNach(b, "mit dem vollen Erdwiderstand (ηp / γEp): am Fuß");
                ASSERT_TRUE(p.has_value());
                // Too short for the entered fixity: its foot turns, it is less fixed.
                EXPECT_LT(*p, fall.eingabe);
                EXPECT_TRUE(Enthaelt(b, "Eingegeben ist ein"));
            } else {
                EXPECT_TRUE(Enthaelt(b, "Sie ist kürzer, als sie erfordert: gerechnet ist sie "
                                        "bei ihrer Länge."));
            }
            break;
        case Gerechnet::kurzFrei:
            EXPECT_GT(tErf, gegeben);
            EXPECT_TRUE(Enthaelt(b, "Gerechnet ist sie bei ihrer Länge, am Fuß frei aufgelagert "
                                    "(0 %)."));
            if (fall.eingabe == 0) {
                EXPECT_NEAR(tCal, gegeben, kTiefe);
            } else {
                // Its forces are those of the wall with a free foot checked at its t_cal.
                EXPECT_TRUE(Enthaelt(b, "Eingegeben ist ein zu 50 % eingespannter Fuß."));
                std::string frei = MitAttribut(dokument, "steu", "system", "1");
                frei = MitAttribut(frei, "geom", "einspannung", "0");
                std::ostringstream tiefe;
                tiefe.precision(17);
                tiefe << gegeben - (gegeben - H) / 6.0;
                frei = MitAttribut(frei, "geom", "einbindetiefe", tiefe.str());
                const Kraefte f = Lies(RunZirf(frei));
                EXPECT_NEAR(k.tCal, f.tCal, kTiefe);
                EXPECT_NEAR(k.ad, f.ad, kAd);
                EXPECT_NEAR(k.mMax, f.mMax, 2 * kM + 1e-4 * k.mMax);
            }
            break;
        }
        if (!p) {
            continue;
        }
        // The designs with the whole per cents on either side of the fixity printed bracket
        // the checked wall's depth t_cal, anchor force and greatest moment (a wall designed
        // with the input's own fixity equals it).
        SCOPED_TRACE(*p);
        const int unten = static_cast<int>(std::floor(*p + 1e-9));
        const int oben = static_cast<int>(std::ceil(*p - 1e-9));
        const Kraefte a = Lies(Entwurf(fall, unten));
        const Kraefte e = oben == unten ? a : Lies(Entwurf(fall, oben));
        Zwischen(k.tCal, a.tCal, e.tCal, 2 * kTiefe, "t_cal");
        Zwischen(k.ad, a.ad, e.ad, 2 * kAd, "Ad");
        Zwischen(k.mMax, a.mMax, e.mMax, 2 * kM + 1e-4 * k.mMax, "max M");
    }
}

} // namespace
