// Every factor a report prints recomputes its row from what is printed beside it, in every
// kind of report a checker reads: the factor times (or the divisor of) the printed force
// gives the printed design value, to the rounding of the print. That is half a unit of the
// design value's last digit, the force's rounding carried through the factor, and a tenth
// of a unit for the factor's own last digit: a factor printed with fewer digits than its
// product was made with (eta_p / gamma_Ep = 0.714 printed as 0.71 beside 93 kN/m) fails.
// The values of the input that a resistance is made of print as given, so that the
// resistance recomputes from them alone, and each utilisation recomputes from the two
// values it divides. The tables: earth support, vertical forces, deep slip line, anchor
// material, pull-out and steel profile.
#include "Bericht.h"
#include "Berichtsarten.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A number as printed: its value and the unit of its last digit.
struct Zahl {
    double wert = 0.0;
    double einheit = 1.0;
};

// The number that a text holds as a whole (blanks around it allowed).
std::optional<Zahl> Lies(std::string_view text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(a, text.find_last_not_of(' ') - a + 1);
    Zahl z;
    const char* ende = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), ende, z.wert);
    if (ec != std::errc() || ptr != ende) {
        return std::nullopt;
    }
    const std::size_t punkt = text.find('.');
    const int stellen =
        punkt == std::string_view::npos ? 0 : static_cast<int>(text.size() - punkt - 1);
    z.einheit = std::pow(10.0, -stellen);
    return z;
}

// The number after the "=" of a cell such as "fy,k =   35.5 kN/cm²".
std::optional<Zahl> NachGleich(const std::string& zelle) {
    const std::size_t gleich = zelle.find('=');
    if (gleich == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t a = zelle.find_first_not_of(' ', gleich + 1);
    if (a == std::string::npos) {
        return std::nullopt;
    }
    return Lies(std::string_view(zelle).substr(a, zelle.find(' ', a) - a));
}

// What the print's rounding leaves of a result: half a unit of its last digit and a tenth
// for the last digit of the factor it was made with.
double Rest(const Zahl& ergebnis) {
    return 0.6 * ergebnis.einheit + 1e-9;
}

// result = faktor · kraft, the force printed with its rounding.
void Produkt(const Zahl& faktor, const Zahl& kraft, const Zahl& ergebnis) {
    EXPECT_NEAR(faktor.wert * kraft.wert, ergebnis.wert,
                Rest(ergebnis) + std::fabs(faktor.wert) * kraft.einheit / 2.0)
        << faktor.wert << " · " << kraft.wert;
}

// result = kraft / teiler.
void Quotient(const Zahl& kraft, const Zahl& teiler, const Zahl& ergebnis) {
    EXPECT_NEAR(kraft.wert / teiler.wert, ergebnis.wert,
                Rest(ergebnis) + kraft.einheit / 2.0 / std::fabs(teiler.wert))
        << kraft.wert << " / " << teiler.wert;
}

// A utilisation: both values it divides printed with their rounding.
void Verhaeltnis(const Zahl& z, const Zahl& n, const Zahl& q) {
    EXPECT_NEAR(z.wert / n.wert, q.wert,
                Rest(q) +
                    (z.einheit / 2.0 + std::fabs(q.wert) * n.einheit / 2.0) / std::fabs(n.wert))
        << z.wert << " / " << n.wert;
}

// A value computed from values of the input alone, which print as given.
void AusEingaben(double gerechnet, const Zahl& ergebnis) {
    EXPECT_NEAR(gerechnet, ergebnis.wert, Rest(ergebnis));
}

using Zeilen = std::vector<std::vector<std::string>>;

// The rows (cells) of the report's body text from the line `titel` on; none without it.
Zeilen Ab(const std::string& bericht, const std::string& titel) {
    std::istringstream text(rtfcheck::BodyText(bericht));
    Zeilen zeilen;
    bool drin = false;
    for (std::string zeile; std::getline(text, zeile);) {
        drin = drin || zeile == titel;
        if (drin) {
            // A paragraph is a row of one cell, its text.
            const std::vector<std::string> zellen = Zellen(zeile);
            zeilen.push_back(zellen.empty() ? std::vector<std::string>{zeile} : zellen);
        }
    }
    return zeilen;
}

// The rows up to the first whose first cell is `ende` (not included).
Zeilen Bis(const Zeilen& zeilen, const std::string& ende) {
    Zeilen teil;
    for (const auto& z : zeilen) {
        if (!z.empty() && z[0] == ende) {
            break;
        }
        teil.push_back(z);
    }
    return teil;
}

// The number in cell k of the first row whose symbol (second cell) is `symbol`.
std::optional<Zahl> Wert(const Zeilen& zeilen, const std::string& symbol, std::size_t k = 2) {
    for (const auto& z : zeilen) {
        if (z.size() > k && z[1] == symbol) {
            return Lies(z[k]);
        }
    }
    return std::nullopt;
}

std::optional<Zahl> Zelle(const std::vector<std::string>& zellen, std::size_t k) {
    return k < zellen.size() ? Lies(zellen[k]) : std::nullopt;
}

// The earth support: Bh,k = share · Eph,d and Bh,d = gammaF · Bh,k, each row (the layers'
// traffic and compaction rows too).
int Erdwiderlager(const std::string& bericht) {
    int n = 0;
    for (const auto& z : Bis(Ab(bericht, "Nachweis des Erdwiderlagers"), "Summe")) {
        const auto ephd = Zelle(z, 1);
        const auto anteil = Zelle(z, 2);
        const auto bhk = Zelle(z, 3);
        const auto gammaF = Zelle(z, 4);
        const auto bhd = Zelle(z, 5);
        if (ephd && anteil && bhk && gammaF && bhd) {
            SCOPED_TRACE("Erdwiderlager " + z[0]);
            Produkt(*anteil, *ephd, *bhk);
            Produkt(*gammaF, *bhk, *bhd);
            ++n;
        }
    }
    return n;
}

// The vertical forces: V,d = factor · force, each row.
int Vertikal(const std::string& bericht, bool anker) {
    int n = 0;
    const std::string titel =
        anker ? "Vertikalkomponente der Auflagerkraft" : "Nachweis der Vertikalkräfte";
    for (const auto& z : Bis(Ab(bericht, titel), "Summe")) {
        const auto faktor = Zelle(z, 3);
        const auto kraft = Zelle(z, 5);
        const auto vd = Zelle(z, 6);
        if (faktor && kraft && vd) {
            SCOPED_TRACE("Vertikal " + z[0] + " " + z[1]);
            Produkt(*faktor, *kraft, *vd);
            ++n;
        }
    }
    return n;
}

// The deep slip line: each possible force over gamma_Ep, each utilisation.
void Ankerkraft(const std::string& bericht) {
    const Zeilen z = Ab(bericht, "Nachweis der Ankerkraft");
    ASSERT_FALSE(z.empty());
    const auto gammaEp = Wert(z, "γEp");
    ASSERT_TRUE(gammaEp);
    for (const char* teil : {"g", "q"}) {
        SCOPED_TRACE(std::string("Ankerkraft ") + teil);
        const std::string s = teil;
        const auto amk = Wert(z, "Am" + s + ",k");
        const auto amd = Wert(z, "Am" + s + ",d");
        const auto ad = Wert(z, "A" + s + ",d");
        const auto ag = Wert(z, "AG" + s + " = A" + s + ",d / Am" + s + ",d");
        ASSERT_TRUE(amk && amd && ad && ag);
        Quotient(*amk, *gammaEp, *amd);
        Verhaeltnis(*ad, *amd, *ag);
    }
}

// The anchor material: Ed = Ad · aA, the resistance from the input's values.
void Material(const std::string& bericht) {
    const Zeilen z = Ab(bericht, "Nachweis gegen Materialversagen (innere Tragsicherheit)");
    ASSERT_FALSE(z.empty());
    const auto ad = Wert(z, "Ad");
    const auto aA = Wert(z, "aA");
    const auto ed = Wert(z, "Ed = Ad * aA");
    const auto rmd = Wert(z, "RM,d");
    const auto ag = Wert(z, "AG = Ed / RM,d");
    ASSERT_TRUE(ad && aA && ed && rmd && ag);
    Produkt(*aA, *ad, *ed);
    if (const auto as = Wert(z, "As")) {
        const auto ft = Wert(z, "fp0,1,k");
        const auto gammaM = Wert(z, "γM");
        ASSERT_TRUE(ft && gammaM);
        AusEingaben(as->wert * ft->wert / (10.0 * gammaM->wert), *rmd);
    } else {
        const auto aS = Wert(z, "A_S");
        const auto fy = Wert(z, "fy,k");
        const auto gammaM0 = Wert(z, "γM0");
        const auto aK = Wert(z, "A_K");
        const auto fua = Wert(z, "fua,k");
        const auto gammaMb = Wert(z, "γMb");
        const auto kt = Wert(z, "kt");
        const auto ftg = Wert(z, "Ftg,Rd");
        const auto ftt = Wert(z, "Ftt,Rd");
        ASSERT_TRUE(aS && fy && gammaM0 && aK && fua && gammaMb && kt && ftg && ftt);
        AusEingaben(aS->wert * fy->wert / (10.0 * gammaM0->wert), *ftg);
        AusEingaben(kt->wert * aK->wert * fua->wert / (10.0 * gammaMb->wert), *ftt);
        EXPECT_EQ(rmd->wert, std::min(ftg->wert, ftt->wert));
    }
    Verhaeltnis(*ed, *rmd, *ag);
}

// The pull-out: Td = Tk / gamma_Ep with its factor printed; a grouted anchor's skin
// friction and required length from its input; the utilisation.
void Herausziehen(const std::string& bericht) {
    const Zeilen z = Ab(bericht, "Nachweis gegen Herausziehen des Ankers");
    ASSERT_FALSE(z.empty());
    const auto ad = Wert(z, "Ad");
    const auto tk = Wert(z, "Tk");
    const auto gammaEp = Wert(z, "γEp");
    const auto td = Wert(z, "Td = Tk / γEp");
    const auto ag = Wert(z, "AG");
    ASSERT_TRUE(ad && tk && gammaEp && td && ag);
    Quotient(*tk, *gammaEp, *td);
    Verhaeltnis(*ad, *td, *ag);
    if (const auto qsk = Wert(z, "qsk")) {
        const auto dV = Wert(z, "dV");
        const auto lvMin = Wert(z, "lv_min");
        const auto lv = Wert(z, "lv_vor");
        ASSERT_TRUE(dV && lvMin && lv);
        // kN per metre of grout body, dV in cm.
        const double jeMeter = qsk->wert * std::numbers::pi * dV->wert / 100.0;
        AusEingaben(jeMeter * lv->wert, *tk);
        Quotient({ad->wert * gammaEp->wert, ad->einheit * gammaEp->wert}, {jeMeter, 0.0}, *lvMin);
    }
}

// The steel profile: sigma_Rd = fy,k / gamma_M, sigma_d = |M|/Wy + |N|/A of the row that
// asks most, with the M and N printed in it, and the utilisation.
void Profil(const std::string& bericht) {
    const Zeilen z = Ab(bericht, "Schnittgrößen");
    ASSERT_FALSE(z.empty());
    std::optional<Zahl> fy, gammaM, sigmaRd, wy, a, sigmaD, ag;
    for (const auto& zellen : z) {
        const std::string& erste = zellen[0];
        if (erste.rfind("Stahl ", 0) == 0 && zellen.size() == 4) {
            fy = NachGleich(zellen[1]);
            gammaM = NachGleich(zellen[2]);
            sigmaRd = NachGleich(zellen[3]);
        } else if (erste.rfind("Profil ", 0) == 0 && zellen.size() == 5) {
            wy = NachGleich(zellen[2]);
            a = NachGleich(zellen[3]);
        } else if (erste == "Bemessungsspannung" && zellen.size() > 2) {
            sigmaD = Lies(zellen[2]);
        } else if (erste == "Ausnutzungsgrad AG" && zellen.size() > 2) {
            ag = Lies(zellen[2]);
        }
    }
    ASSERT_TRUE(fy && gammaM && sigmaRd && wy && a && sigmaD && ag);
    AusEingaben(fy->wert / gammaM->wert, *sigmaRd);
    // The rows of the internal forces: each section's stress, the moment's and the normal
    // force's rounding carried through.
    double groesste = -1.0;
    double rest = 0.0;
    int zeilen = 0;
    for (const auto& zellen : Bis(z, "Bemessung elastisch - elastisch")) {
        const auto m = Zelle(zellen, 2);
        const auto n = Zelle(zellen, 3);
        if (!m || !n) {
            continue; // the heads
        }
        ++zeilen;
        const double sigma = 100.0 * std::fabs(m->wert) / wy->wert + std::fabs(n->wert) / a->wert;
        if (sigma > groesste) {
            groesste = sigma;
            rest = 100.0 * m->einheit / 2.0 / wy->wert + n->einheit / 2.0 / a->wert;
        }
    }
    EXPECT_GE(zeilen, 2);
    EXPECT_NEAR(groesste, sigmaD->wert, Rest(*sigmaD) + rest) << "sigma_d";
    Verhaeltnis(*sigmaD, *sigmaRd, *ag);
}

TEST(FaktorenGedruckt, EveryPrintedFactorTimesItsPrintedForceGivesThePrintedDesignValue) {
    for (const Berichtsart& art : Berichtsarten()) {
        SCOPED_TRACE(art.name);
        const ZirfLauf lauf = RunZirf(art.dokument);
        ASSERT_TRUE(lauf.status == 0 || lauf.status == 3) << lauf.meldungen;
        const std::string& bericht = lauf.bericht;
        const bool anker = bericht.find("Nachweis des Erdwiderlagers") != std::string::npos;
        if (anker) {
            EXPECT_GT(Erdwiderlager(bericht), 0);
        }
        EXPECT_GT(Vertikal(bericht, anker), 0);
        if (bericht.find("Nachweis der Ankerkraft") != std::string::npos) {
            Ankerkraft(bericht);
            Material(bericht);
            Herausziehen(bericht);
        }
        Profil(bericht);
    }
}

} // namespace
