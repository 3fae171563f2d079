// Every load state the report computes is named and every combination of the input is
// accounted for: the diagrams' lines envelope states the list of states holds, each
// combination of the input stands in a table with what the run uses it for, and the
// characteristic deflection names its state and that state's load cases.
#include "../support/Examples.h"
#include "Bericht.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rows of a table whose head row starts with `kopf`, each its cells; the table ends at
// the first line of another number of cells.
std::vector<std::vector<std::string>> Tabelle(const std::string& text, const std::string& kopf) {
    std::vector<std::vector<std::string>> zeilen;
    std::istringstream in(text);
    std::size_t breite = 0;
    for (std::string zeile; std::getline(in, zeile);) {
        const std::vector<std::string> z = Zellen(zeile);
        if (breite == 0) {
            if (!z.empty() && zeile.rfind(kopf, 0) == 0) {
                breite = z.size();
            }
            continue;
        }
        if (z.size() != breite) {
            break;
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

// The text after `anfang` on the first line that starts with it.
std::string Rest(const std::string& text, const std::string& anfang) {
    std::istringstream in(text);
    for (std::string zeile; std::getline(in, zeile);) {
        if (zeile.rfind(anfang, 0) == 0) {
            return zeile.substr(anfang.size());
        }
    }
    return "";
}

// The load case numbers of "1.35 · Lf 1 + 1.50 · Lf 2" or "Lf 1 + Lf 2".
std::set<std::string> Lastfaelle(const std::string& text) {
    std::set<std::string> lf;
    const std::regex nummer("Lf (\\d+)");
    for (std::sregex_iterator n(text.begin(), text.end(), nummer), e; n != e; ++n) {
        lf.insert((*n)[1].str());
    }
    return lf;
}

struct Fall {
    const char* beispiel;
    // The input's combinations: kind and rule, in order.
    std::vector<std::pair<std::string, std::string>> kombinationen;
    // The states the diagrams draw.
    std::vector<std::string> gezeichnet;
};

TEST(KombinationenGenannt, EveryStateDrawnIsListedAndEveryCombinationAccountedFor) {
    // Both examples: LK 1 = 1.35·(1) + 1.5·(2) (with its permanent state 1.35·(1)) and
    // LK 2 = 1.35·(1), one state with two names; anker_frei also gives a characteristic
    // combination, which no design takes. The deflection is that of the state of the
    // greatest moment: load case 2 (traffic) only adds to the pressure behind the wall,
    // so that is LK 1, with load cases 1 and 2 unfactored.
    const Fall faelle[] = {
        {"kragwand_sand_lasten.xml",
         {{"STR,GEO-2 BS-P", "1.35*(1)+1.5*(2)"}, {"STR,GEO-2 BS-P", "1.35*(1)"}},
         {"LK 1", "LK 2"}},
        {"anker_frei.xml",
         {{"STR,GEO-2 BS-P", "1.35*(1)+1.5*(2)"},
          {"STR,GEO-2 BS-P", "1.35*(1)"},
          {"SLS charakteristisch", "1.0*(1+2)"}},
         {"LK 1", "LK 2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beispiel);
        const ZirfLauf lauf = RunZirf(ExampleText(f.beispiel));
        ASSERT_FALSE(lauf.bericht.empty()) << lauf.meldungen;
        const std::string text = rtfcheck::BodyText(lauf.bericht);

        std::map<std::string, std::string> liste; // name -> load cases with factors
        for (const auto& z : Tabelle(text, "Lastzustand | Lastfälle mit Faktoren")) {
            liste[z[0]] = z[1];
        }
        ASSERT_FALSE(liste.empty()) << text;

        // The diagrams' states, each in the list.
        const std::string linien = Rest(text, "Die Linien umhüllen je Stelle die Lastzustände ");
        std::vector<std::string> gezeichnet;
        std::istringstream namen(linien);
        for (std::string name; std::getline(namen, name, ',');) {
            gezeichnet.push_back(name.substr(name.find_first_not_of(' ')));
        }
        EXPECT_EQ(gezeichnet, f.gezeichnet) << linien;
        for (const std::string& name : gezeichnet) {
            EXPECT_EQ(liste.count(name), 1u) << name << " is drawn but not listed";
        }

        // Every combination of the input, in its order, with its rule and its use.
        const auto kombinationen = Tabelle(text, "Kombination | Kennung | Regel | Verwendung");
        ASSERT_EQ(kombinationen.size(), f.kombinationen.size());
        for (std::size_t k = 0; k < kombinationen.size(); ++k) {
            const auto& z = kombinationen[k];
            SCOPED_TRACE(z[0]);
            EXPECT_EQ(z[0], "LK " + std::to_string(k + 1));
            EXPECT_EQ(z[1], f.kombinationen[k].first);
            EXPECT_EQ(z[2], f.kombinationen[k].second);
            const bool bemessen = z[1].rfind("STR,GEO", 0) == 0;
            EXPECT_EQ(z[3].rfind(bemessen ? "bemessen" : "nicht gerechnet", 0), 0u) << z[3];
        }

        // The deflection's state is listed, with the load cases it bends the wall with.
        const std::string durchbiegung = Rest(text, "Durchbiegung (char.): Lastzustand ");
        const std::string zustand = durchbiegung.substr(0, durchbiegung.find(','));
        EXPECT_EQ(zustand, "LK 1");
        ASSERT_EQ(liste.count(zustand), 1u) << durchbiegung;
        EXPECT_EQ(Lastfaelle(durchbiegung), Lastfaelle(liste[zustand]));
        EXPECT_EQ(Lastfaelle(durchbiegung), (std::set<std::string>{"1", "2"}));
    }
}

} // namespace
