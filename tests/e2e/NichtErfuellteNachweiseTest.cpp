// A check whose verdict fails is said on stderr after its run, one line each, also in a
// quiet call: the check, its utilisation as the report prints it (the same number as its
// result element holds) and the state beside it; the exit status stays what the messages
// of the run make it. The inputs are examples with one parameter changed so that one check
// fails, several fail or none does; each case says why it fails, derived by hand.
#include "../platform/RtfStructureCheck.h"
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Nachweis {
    Einbindetiefe,
    Erdwiderlager,
    Vertikalkomponente,
    Vertikalkraefte,
    GleitfugeAGg,
    GleitfugeAGq,
    Material,
    Herausziehen,
    Profil
};

// The body text of the report from the line that starts a chapter on; empty without it.
std::vector<std::string> Kapitel(const std::string& bericht, const std::string& titel) {
    std::istringstream text(rtfcheck::BodyText(bericht));
    std::vector<std::string> zeilen;
    std::string zeile;
    bool drin = false;
    while (std::getline(text, zeile)) {
        drin = drin || zeile.rfind(titel, 0) == 0;
        if (drin) {
            zeilen.push_back(zeile);
        }
    }
    return zeilen;
}

// The number in cell k of the chapter's first row whose first cells are those given.
std::optional<std::string> Zelle(const std::vector<std::string>& kapitel, const std::string& titel,
                                 const std::string& symbol, std::size_t k) {
    for (const std::string& zeile : kapitel) {
        const std::vector<std::string> zellen = Zellen(zeile);
        if (zellen.size() > k && zellen[0] == titel && (symbol.empty() || zellen[1] == symbol)) {
            return zellen[k];
        }
    }
    return std::nullopt;
}

double ZahlIn(const std::optional<std::string>& zelle) {
    const std::optional<double> zahl = zelle ? ZahlAusText(*zelle) : std::nullopt;
    EXPECT_TRUE(zahl.has_value()) << zelle.value_or("(keine Zeile)");
    return zahl.value_or(NAN);
}

// Where the report and the result say a check: the line's name and decimals, the report's
// printed utilisation (or, where the chapter prints none, the one its printed sums give,
// with the rounding of those sums), the result element's utilisation and state.
struct Stelle {
    std::string name;
    int stellen = 3;
    std::optional<std::string> gedruckt; // the cell as printed
    double ausSummen = NAN;              // from printed sums
    double summenToleranz = 0.0;
    std::optional<double> ergebnis;
    std::optional<std::string> zustand;
};

// A row "Ausnutzungsgrad" of a chapter, as its verdict prints it.
Stelle Gedruckt(const std::string& bericht, const char* kapitel, const char* titel,
                const char* symbol, std::size_t zelle) {
    Stelle s;
    s.gedruckt = Zelle(Kapitel(bericht, kapitel), titel, symbol, zelle);
    return s;
}

Stelle Lies(Nachweis n, const ZirfLauf& lauf, const ErgebnisXml& xml) {
    // Sums print with two decimals: a quotient of two of them is known to within this.
    const auto toleranz = [](double z, double n) {
        return 0.005 * (1.0 / std::abs(n) + std::abs(z) / (n * n)) + 0.0005 + 1e-9;
    };
    Stelle s;
    switch (n) {
    case Nachweis::Einbindetiefe:
        s = Gedruckt(lauf.bericht, "System der Zirfwand", "Ausnutzungsgrad", "AG", 2);
        s.name = "Einbindetiefe";
        s.stellen = 2;
        s.ergebnis = xml.Wert({"nachweise"}, "Ausnutzung");
        s.zustand = xml.Text({"nachweise"}, "lastzustand");
        break;
    case Nachweis::Erdwiderlager: {
        // The chapter prints no utilisation: ΣBh,d over Eph,d (a state's share of the passive
        // side beyond its design share gives the same quotient where it governs).
        const std::vector<std::string> k = Kapitel(lauf.bericht, "Nachweis des Erdwiderlagers");
        const double summe = ZahlIn(Zelle(k, "Summe", "", 5));
        const double eph = ZahlIn(Zelle(k, "1", "", 1));
        s.name = "Erdwiderlager";
        s.ausSummen = summe / eph;
        s.summenToleranz = toleranz(summe, eph);
        s.ergebnis = xml.Wert({"trag", "horizontal"}, "ausnutzung");
        s.zustand = xml.Text({"trag", "horizontal"}, "lastzustand_ausnutzung");
        if (!s.zustand) {
            s.zustand = xml.Text({"trag", "horizontal"}, "lastzustand");
        }
        break;
    }
    case Nachweis::Vertikalkomponente:
    case Nachweis::Vertikalkraefte: {
        // Upward over downward: the support's wall friction (its row's V,d, negative) over
        // the other rows, whose sum is ΣV,d less that row.
        const bool anker = n == Nachweis::Vertikalkomponente;
        s.name = anker ? "Vertikalkomponente der Auflagerkraft" : "Vertikalkräfte";
        const std::vector<std::string> k =
            Kapitel(lauf.bericht, anker ? s.name : "Nachweis der Vertikalkräfte");
        const double oben = -ZahlIn(Zelle(k, "Erdwiderlager", "", 6));
        const double unten = ZahlIn(Zelle(k, "Summe", "", 6)) + oben;
        s.ausSummen = oben / unten;
        s.summenToleranz = toleranz(oben, unten) * 2.0;
        s.ergebnis = xml.Wert({"trag", "vertikal"}, "ausnutzung");
        s.zustand = xml.Text({"trag", "vertikal"}, "lastzustand");
        break;
    }
    case Nachweis::GleitfugeAGg:
    case Nachweis::GleitfugeAGq: {
        const bool g = n == Nachweis::GleitfugeAGg;
        s = Gedruckt(lauf.bericht, "Nachweis der Ankerkraft", "Ausnutzungsgrad",
                     g ? "AGg = Ag,d / Amg,d" : "AGq = Aq,d / Amq,d", 2);
        s.name = g ? "Standsicherheit in der tiefen Gleitfuge (AGg)"
                   : "Standsicherheit in der tiefen Gleitfuge (AGq)";
        s.ergebnis = xml.Wert({"tgf", "ankerkraft"}, g ? "ausnutzung_g" : "ausnutzung_q");
        s.zustand = xml.Text({"tgf", "ankerkraft"}, g ? "lastzustand_g" : "lastzustand");
        break;
    }
    case Nachweis::Material:
        s = Gedruckt(lauf.bericht, "Nachweis gegen Materialversagen (innere Tragsicherheit)",
                     "Ausnutzungsgrad", "AG = Ed / RM,d", 2);
        s.name = "Materialversagen des Ankers";
        s.ergebnis = xml.Wert({"tgf", "materialversagen"}, "ausnutzung");
        s.zustand = xml.Text({"tgf", "materialversagen"}, "lastzustand");
        break;
    case Nachweis::Herausziehen:
        s = Gedruckt(lauf.bericht, "Nachweis gegen Herausziehen des Ankers", "Ausnutzungsgrad",
                     "AG", 2);
        s.name = "Herausziehen des Ankers";
        s.stellen = 2;
        s.ergebnis = xml.Wert({"tgf", "herausziehen"}, "ausnutzung");
        s.zustand = xml.Text({"tgf", "herausziehen"}, "lastzustand");
        break;
    case Nachweis::Profil:
        s = Gedruckt(lauf.bericht, "Bemessung und Profilwahl", "Ausnutzungsgrad AG", "σd / σRd", 2);
        s.name = "Profil";
        s.ergebnis = xml.Wert({"profil"}, "ausnutzung");
        s.zustand = xml.Text({"profil"}, "lastzustand");
        break;
    }
    return s;
}

struct Aenderung {
    const char* element;
    const char* attribut;
    const char* wert;
};

struct Fall {
    const char* name;
    const char* beispiel;
    std::vector<Aenderung> aenderungen;
    std::vector<Nachweis> nicht; // the checks that fail, in the order of the report
    int status;                  // 3 where the run shows a warning, else 0
};

// anker_frei with an anchor that holds: 16 cm² of steel (RM,d = 16 · 555 / 11.5 = 772 kN
// against Ed = 2.5 m · 241 kN/m = 603 kN), 13 m grouted (Td = 13 · π · 0.15 · 150 / 1.4
// = 656 kN), 24 m long, so that the deep slip line ends 17.5 m behind the wall. Each case
// below takes one of these back.
const std::vector<Aenderung> kAnkerHaelt = {
    {"anker", "as_min", "16"}, {"anker", "lv", "13"}, {"geom", "ankerlaenge", "24"}};

std::vector<Aenderung> AnkerHaelt(std::vector<Aenderung> weitere) {
    std::vector<Aenderung> a = kAnkerHaelt;
    a.insert(a.end(), weitere.begin(), weitere.end());
    return a;
}

const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle = {
        // Every check of an anchored wall, its depth checked 1.8 m longer than it needs.
        {"alle eingehalten",
         "anker_frei",
         AnkerHaelt({{"steu", "berart", "1"}, {"geom", "einbindetiefe", "15"}}),
         {},
         0},
        // kragwand_sand's moment (σd 11.4 kN/cm² of U 1100) over a quarter of its Wy.
        {"Profil", "kragwand_sand", {{"Eigenschaft", "Wert01", "250"}}, {Nachweis::Profil}, 0},
        // kragwand_sand needs 8.3 m; 6.5 m checked.
        {"Einbindetiefe",
         "kragwand_sand",
         {{"steu", "berart", "1"}, {"geom", "einbindetiefe", "6.5"}},
         {Nachweis::Einbindetiefe},
         0},
        // δp = −φ/2 lifts the cantilever by the wall friction of its passive side, which its
        // weight alone (no active wall friction) cannot hold down.
        {"Vertikalkräfte",
         "kragwand_sand",
         {{"gruppe", "deltp_phi", "2"}},
         {Nachweis::Vertikalkraefte},
         0},
        // The same with δp = −3/4 φ on the anchored wall, whose anchor pulls down by 15°.
        {"Vertikalkomponente",
         "anker_sand",
         {{"gruppe", "deltp_phi", "1"}},
         {Nachweis::Vertikalkomponente},
         0},
        // anker_sand needs 11.5 m; at 9 m its foot lacks passive resistance as well.
        {"Einbindetiefe und Erdwiderlager",
         "anker_sand",
         {{"steu", "berart", "1"}, {"geom", "einbindetiefe", "9"}},
         {Nachweis::Einbindetiefe, Nachweis::Erdwiderlager},
         0},
        // A 21 m anchor ends its slip line within the variable loads' wedge (at 20 m the
        // earth pressure on the cut between sand and clay fails the permanent share too).
        {"tiefe Gleitfuge",
         "anker_frei",
         AnkerHaelt({{"geom", "ankerlaenge", "21"}}),
         {Nachweis::GleitfugeAGq},
         0},
        // 4 cm² of steel: RM,d = 4 · 555 / 11.5 = 193 kN.
        {"Material", "anker_frei", AnkerHaelt({{"anker", "as_min", "4"}}), {Nachweis::Material}, 0},
        // 4 m grouted: Td = 4 · 50.5 = 202 kN.
        {"Herausziehen",
         "anker_frei",
         AnkerHaelt({{"anker", "lv", "4"}}),
         {Nachweis::Herausziehen},
         0},
        // All three back, the anchor 14 m long.
        {"mehrere",
         "anker_frei",
         AnkerHaelt(
             {{"anker", "as_min", "4"}, {"anker", "lv", "4"}, {"geom", "ankerlaenge", "14"}}),
         {Nachweis::GleitfugeAGg, Nachweis::GleitfugeAGq, Nachweis::Material,
          Nachweis::Herausziehen},
         0},
        // A chapter the report does not write has no verdict to say.
        {"ohne Kapitel Material",
         "anker_frei",
         AnkerHaelt({{"anker", "as_min", "4"},
                     {"anker", "lv", "4"},
                     {"geom", "ankerlaenge", "14"},
                     {"ausg", "txt_tgf_materialversagen", "0"}}),
         {Nachweis::GleitfugeAGg, Nachweis::GleitfugeAGq, Nachweis::Herausziehen},
         0},
        {"ohne Tragnachweise",
         "anker_frei",
         AnkerHaelt({{"anker", "as_min", "4"},
                     {"anker", "lv", "4"},
                     {"geom", "ankerlaenge", "14"},
                     {"ausg", "txt_tragnachweise", "0"}}),
         {},
         0},
        // A layer offset the vertical wall does not draw is named as not used (a warning):
        // the failing profile leaves the status at 3.
        {"Profil nach einer Warnung",
         "kragwand_sand",
         {{"Eigenschaft", "Wert01", "250"}, {"gruppe", "deltax", "50"}},
         {Nachweis::Profil},
         3},
    };
    return faelle;
}

constexpr const char* kPrefix = "zirf: wand.xml: Nachweis nicht erfüllt: ";

// The lines of a text that start with the prefix.
std::vector<std::string> ZeilenMit(const std::string& text, const std::string& prefix) {
    std::vector<std::string> zeilen;
    std::istringstream in(text);
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.rfind(prefix, 0) == 0) {
            zeilen.push_back(zeile);
        }
    }
    return zeilen;
}

std::string Dokument(const Fall& fall) {
    std::string dokument = ExampleText(std::string(fall.beispiel) + ".xml");
    for (const Aenderung& a : fall.aenderungen) {
        dokument = MitAttribut(dokument, a.element, a.attribut, a.wert);
    }
    return dokument;
}

TEST(NichtErfuellteNachweise, EachFailingVerdictIsOneLineWithTheReportsUtilisationAndState) {
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        const std::string dokument = Dokument(fall);
        const ZirfLauf leise = RunZirf(dokument);
        EXPECT_EQ(leise.status, fall.status) << leise.meldungen;
        ASSERT_TRUE(leise.hatErgebnis) << leise.meldungen;
        const ErgebnisXml xml(leise.ergebnis);
        const std::vector<std::string> zeilen = ZeilenMit(leise.meldungen, kPrefix);
        ASSERT_EQ(zeilen.size(), fall.nicht.size()) << leise.meldungen;
        std::string erwartet;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const Stelle s = Lies(fall.nicht[i], leise, xml);
            SCOPED_TRACE(s.name);
            const std::string anfang = kPrefix + s.name + ", Ausnutzung ";
            ASSERT_EQ(zeilen[i].rfind(anfang, 0), 0u) << zeilen[i];
            const std::string rest = zeilen[i].substr(anfang.size());
            const std::size_t komma = rest.find(", ");
            ASSERT_NE(komma, std::string::npos) << zeilen[i];
            const std::string zahl = rest.substr(0, komma);
            EXPECT_EQ(rest.substr(komma + 2), s.zustand.value_or("(kein Zustand)"));
            // As many decimals as the row prints, and the same digits.
            ASSERT_EQ(zahl.size() - zahl.find('.') - 1, static_cast<std::size_t>(s.stellen))
                << zahl;
            const double u = ZahlAusText(zahl).value_or(NAN);
            if (s.gedruckt) {
                EXPECT_EQ(zahl, s.gedruckt->substr(s.gedruckt->find_first_not_of(' ')));
            } else {
                EXPECT_NEAR(u, s.ausSummen, s.summenToleranz);
            }
            ASSERT_TRUE(s.ergebnis.has_value());
            EXPECT_NEAR(u, *s.ergebnis, 0.5 * std::pow(10.0, -s.stellen) + 1e-9);
            // A failing verdict: beyond 1 as the line prints it.
            EXPECT_GT(u, 1.0);
            erwartet += zeilen[i] + "\n";
        }
        // Nothing else on stderr but the run's messages.
        if (fall.status == 0) {
            EXPECT_EQ(leise.meldungen, erwartet);
        }
        // Without -q the same lines close the run's lines, before the files it wrote.
        const ZirfLauf laut = RunZirf(dokument, "wand", false);
        EXPECT_EQ(laut.status, fall.status);
        EXPECT_NE(laut.meldungen.find("end of run\n" + erwartet + "zirf: wrote "),
                  std::string::npos)
            << laut.meldungen;
        EXPECT_NE(laut.meldungen.find("zirf: wand.xml: status " + std::to_string(fall.status) +
                                      ", completed"),
                  std::string::npos)
            << laut.meldungen;
    }
}

} // namespace

namespace {

// A paragraph or row that says whether a check holds, and whether it says it fails.
bool IstUrteil(const std::string& text) {
    for (const char* wort : {"eingehalten", "erfüllt", "überschritten", "lv_vor"}) {
        if (text.find(wort) != std::string::npos) {
            return true;
        }
    }
    return false;
}
bool SagtNicht(const std::string& text) {
    return text.find("!!!") != std::string::npos;
}

// Every failing verdict stands out: its paragraph or row set bold throughout, as the RTF
// formats it; every verdict that holds stays plain. Over the cases above, each check fails
// once; a grouted anchor's pull-out fails in lengths (lv_vor < lv_min) and in forces.
// The case "ohne Tragnachweise" writes no verdict of the anchor; its profile holds.
TEST(NichtErfuellteNachweise, EachFailingVerdictIsBoldAndEachHoldingOnePlain) {
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        const ZirfLauf lauf = RunZirf(Dokument(fall));
        ASSERT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
        std::size_t nicht = 0;
        std::size_t urteile = 0;
        for (const rtfcheck::Absatz& a : rtfcheck::Absaetze(lauf.bericht)) {
            if (!IstUrteil(a.text)) {
                continue;
            }
            ++urteile;
            nicht += SagtNicht(a.text) ? 1 : 0;
            EXPECT_EQ(a.fett, SagtNicht(a.text)) << a.text;
        }
        const bool herausziehen = std::find(fall.nicht.begin(), fall.nicht.end(),
                                            Nachweis::Herausziehen) != fall.nicht.end();
        // A failing earth support may say its sums and a state's share each in a line.
        EXPECT_GE(nicht, fall.nicht.size() + (herausziehen ? 1 : 0));
        EXPECT_LE(nicht, fall.nicht.size() + (herausziehen ? 1 : 0) + 1);
        EXPECT_EQ(nicht == 0, fall.nicht.empty());
        EXPECT_GT(urteile, nicht);
    }
}

// The last number of a text, as printed.
std::string LetzteZahl(const std::string& text) {
    const std::size_t ende = text.find_last_of("0123456789");
    if (ende == std::string::npos) {
        return "";
    }
    const std::size_t anfang = text.find_last_not_of("0123456789.-", ende);
    return text.substr(anfang == std::string::npos ? 0 : anfang + 1,
                       ende + 1 - (anfang == std::string::npos ? 0 : anfang + 1));
}

// The first paragraph or row of the report that holds the text.
std::string AbsatzMit(const std::string& bericht, const std::string& teil) {
    for (const rtfcheck::Absatz& a : rtfcheck::Absaetze(bericht)) {
        if (a.text.find(teil) != std::string::npos) {
            return a.text;
        }
    }
    return "";
}

// The number that follows the text in the paragraph or row that holds it.
double ZahlNach(const std::string& bericht, const std::string& teil) {
    const std::string a = AbsatzMit(bericht, teil);
    std::size_t p = a.find(teil);
    if (p == std::string::npos) {
        return NAN;
    }
    p = a.find_first_not_of(' ', p + teil.size());
    const std::size_t e = a.find(' ', p);
    return ZahlAusText(a.substr(p, e == std::string::npos ? std::string::npos : e - p))
        .value_or(NAN);
}

// The numbers of "a / b = c" at the end of a verdict's text.
struct Quotient {
    double zaehler = NAN;
    double nenner = NAN;
    std::string ausnutzung;
};
Quotient QuotientAm(const std::string& text) {
    Quotient q;
    const std::size_t gleich = text.rfind(" = ");
    const std::size_t strich = text.rfind(" / ", gleich);
    const std::size_t davor = text.rfind(" = ", strich);
    if (gleich == std::string::npos || strich == std::string::npos || davor == std::string::npos) {
        return q;
    }
    q.zaehler = ZahlAusText(text.substr(davor + 3, strich - davor - 3)).value_or(NAN);
    q.nenner = ZahlAusText(text.substr(strich + 3, gleich - strich - 3)).value_or(NAN);
    q.ausnutzung = LetzteZahl(text);
    return q;
}

// anker_zu_kurz, whose anchor is too short for the deep slip line: every verdict has its
// utilisation beside it, and each utilisation printed is the quotient of the two figures
// printed beside it (in its line, or in the rows of its table above it), recomputed by
// hand from the print: a / b with a and b rounded to their printed decimals d, to within
// 0.5·10^-d·(1/b + a/b²) and half a unit of the utilisation's last decimal.
TEST(NichtErfuellteNachweise, EveryVerdictOfAnkerZuKurzPrintsItsUtilisationAsTheQuotientPrinted) {
    const ZirfLauf lauf = RunZirf(ExampleText("anker_zu_kurz.xml"));
    ASSERT_TRUE(lauf.hatErgebnis) << lauf.meldungen;
    const std::string& b = lauf.bericht;
    const auto zahl = [&](const std::string& kapitel, const std::string& titel,
                          const std::string& symbol, std::size_t k) {
        return ZahlIn(Zelle(Kapitel(b, kapitel), titel, symbol, k));
    };
    const std::string erdwiderlager = AbsatzMit(b, "ΣBh,d <= Eph,d");
    const std::string vertikal = AbsatzMit(b, "ΣV,d >= 0");
    const std::string lv = AbsatzMit(b, "vorhandene Verankerungslänge");
    const Quotient qe = QuotientAm(erdwiderlager);
    const Quotient qv = QuotientAm(vertikal);
    const Quotient ql = QuotientAm(lv.substr(0, lv.rfind(" | ")));
    const char* kAnker = "Nachweis der Ankerkraft";
    const char* kMaterial = "Nachweis gegen Materialversagen (innere Tragsicherheit)";
    const char* kHeraus = "Nachweis gegen Herausziehen des Ankers";
    const char* kProfil = "Bemessung und Profilwahl";
    const struct {
        const char* name;
        std::string ausnutzung; // as printed
        double zaehler, nenner;
        int stellenKraefte; // decimals of the two figures
        bool faellt;        // anker_zu_kurz fails it
    } faelle[] = {
        {"Erdwiderlager", qe.ausnutzung, qe.zaehler, qe.nenner, 2, false},
        {"Vertikalkomponente", qv.ausnutzung, qv.zaehler, qv.nenner, 2, false},
        {"AGg", Zelle(Kapitel(b, kAnker), "Ausnutzungsgrad", "AGg = Ag,d / Amg,d", 2).value_or(""),
         zahl(kAnker, "vorhandene Ankerkraft ständig", "Ag,d", 2),
         zahl(kAnker, "mögliche Ankerkraft ständig", "Amg,d", 2), 1, false},
        {"AGq", Zelle(Kapitel(b, kAnker), "Ausnutzungsgrad", "AGq = Aq,d / Amq,d", 2).value_or(""),
         zahl(kAnker, "vorhandene Ankerkraft veränderlich", "Aq,d", 2),
         zahl(kAnker, "mögliche Ankerkraft veränderlich", "Amq,d", 2), 1, true},
        {"Material",
         Zelle(Kapitel(b, kMaterial), "Ausnutzungsgrad", "AG = Ed / RM,d", 2).value_or(""),
         zahl(kMaterial, "Beanspruchung", "Ed = Ad * aA", 2),
         zahl(kMaterial, "Materialwiderstand", "RM,d", 2), 1, false},
        {"lv", ql.ausnutzung, zahl(kHeraus, "Verankerungslänge", "lv_min", 2),
         zahl(kHeraus, "vorhandene Verankerungslänge", "lv_vor", 2), 2, false},
        {"Herausziehen", Zelle(Kapitel(b, kHeraus), "Ausnutzungsgrad", "AG", 2).value_or(""),
         zahl(kHeraus, "Ankerkraft in Ankerachse", "Ad", 2),
         zahl(kHeraus, "Herausziehwiderstand", "Td = Tk / γEp", 2), 1, false},
        {"Profil", Zelle(Kapitel(b, kProfil), "Ausnutzungsgrad AG", "σd / σRd", 2).value_or(""),
         zahl(kProfil, "Bemessungsspannung", "σd = (M/Wy + N / A)", 2), ZahlNach(b, "σRd ="), 2,
         false},
    };
    // The figures in the verdicts' own lines are those of their tables.
    EXPECT_EQ(qe.zaehler, zahl("Nachweis des Erdwiderlagers", "Summe", "", 5));
    EXPECT_EQ(qe.nenner, zahl("Nachweis des Erdwiderlagers", "1", "", 1));
    EXPECT_EQ(qv.zaehler, -zahl("Vertikalkomponente der Auflagerkraft", "Erdwiderlager", "", 6));
    EXPECT_NEAR(qv.nenner,
                zahl("Vertikalkomponente der Auflagerkraft", "Summe", "", 6) + qv.zaehler,
                0.01 + 1e-9);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.ausnutzung.empty());
        const double ag = ZahlAusText(f.ausnutzung).value_or(NAN);
        const std::size_t punkt = f.ausnutzung.find('.');
        ASSERT_NE(punkt, std::string::npos) << f.ausnutzung;
        const int stellen = static_cast<int>(f.ausnutzung.size() - punkt - 1);
        const double rund = 0.5 * std::pow(10.0, -f.stellenKraefte);
        const double tol = rund * (1.0 / f.nenner + std::abs(f.zaehler) / (f.nenner * f.nenner)) +
                           0.5 * std::pow(10.0, -stellen) + 1e-9;
        EXPECT_NEAR(ag, f.zaehler / f.nenner, tol) << f.zaehler << " / " << f.nenner;
        EXPECT_EQ(ag > 1.0, f.faellt);
    }
}

} // namespace
