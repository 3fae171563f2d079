// The table of what a run needs (Eingabeangaben) names exactly what the readers ask of the
// document, every number of it has its limits, and the input reference (docs/input.md)
// names exactly the table's elements and attributes and says of each what the table does:
// required under which condition, or what its absence means.
#include "../support/Examples.h"
#include "InputFixture.h"

#include "host/Eingabeangaben.h"
#include "host/Eingabegrenzen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using zirf_input::Angabe;
using Schluessel = std::pair<std::string, std::string>; // element, attribute ("" the element)

// Documents that lead every reader down every path with nothing given: every element
// there, once with each way of the wall friction and each kind of load; and without any
// section, and with the sections whose parts are looked up without them.
const char* const kSkelette[] = {
    "<zirf><info/><input><allg/><steu/><geom/><mate><profil><objekt/></profil><baustahl>"
    "<objekt/></baustahl><anker/></mate><bode in_grad='0'><gruppe/></bode><bome/><last>"
    "<gruppe art='0'/><gruppe art='1'/><gruppe art='2'/><gruppe art='3'/></last><einw>"
    "<einwirkung/></einw><teil/><ausg/><lastUeberlagerung><sicherheitsbeiwerte>"
    "<kombinationsbeiwerte/></sicherheitsbeiwerte><lastfaelle><lastfall/></lastfaelle>"
    "<einwirkungen><einwirkung/></einwirkungen><results><result/></results>"
    "</lastUeberlagerung></input></zirf>",
    "<zirf><input><bode in_grad='1'><gruppe/></bode></input></zirf>",
    "<zirf><input/></zirf>",
    "<zirf><input><mate/><lastUeberlagerung/></input></zirf>",
};

// What the readers ask of the skeletons: given or not.
std::set<Schluessel> GefragtVonDenLesern() {
    std::set<Schluessel> gefragt;
    for (const char* skelett : kSkelette) {
        InputFixture f(skelett);
        f.ReadAll();
        for (const C1ZirfInput::SZahl& z : f.in.zahlen) {
            gefragt.insert({z.element, z.attribut});
        }
        for (const C1ZirfInput::SFehlt& fehlt : f.in.fehlend) {
            gefragt.insert({fehlt.element, fehlt.attribut});
        }
    }
    return gefragt;
}

bool Passt(const Angabe& a, const Schluessel& s) {
    return s.first == a.element && zirf_input::PasstAttribut(a.attribut, s.second);
}

TEST(Eingabereferenz, TheTableNamesWhatTheReadersAsk) {
    const std::set<Schluessel> gefragt = GefragtVonDenLesern();
    for (const Schluessel& s : gefragt) {
        EXPECT_NE(zirf_input::FindAngabe(s.first, s.second), nullptr) << s.first << " " << s.second;
    }
    for (const Angabe& a : zirf_input::AlleAngaben()) {
        bool dabei = false;
        for (const Schluessel& s : gefragt) {
            dabei = dabei || Passt(a, s);
        }
        // What the report's head reads, the readers do not.
        EXPECT_NE(dabei, a.vomBericht) << a.element << " " << a.attribut;
        EXPECT_EQ(a.pflicht == nullptr, a.ohne != nullptr) << a.element << " " << a.attribut;
    }
}

TEST(Eingabereferenz, EveryNumberOfTheTableHasItsLimits) {
    using zirf_input::Wert;
    for (const Angabe& a : zirf_input::AlleAngaben()) {
        const bool zahl = (a.wert == Wert::zahl || a.wert == Wert::eigenschaft) && !a.vomBericht;
        bool grenze = false;
        for (const zirf_input::Grenze& g : zirf_input::AlleGrenzen()) {
            grenze = grenze ||
                     (std::string(g.element) == a.element && std::string(g.attribut) == a.attribut);
        }
        EXPECT_EQ(grenze, zahl) << a.element << " " << a.attribut;
    }
    for (const zirf_input::Grenze& g : zirf_input::AlleGrenzen()) {
        const Angabe* a = zirf_input::FindAngabe(g.element, g.attribut);
        EXPECT_TRUE(a != nullptr && std::string(a->attribut) == g.attribut)
            << g.element << " " << g.attribut;
    }
}

// A row of the reference: its element and attribute, and what it says of its absence.
struct Zeile {
    Schluessel schluessel;
    std::string fehlt;
};

std::vector<std::string> Zellen(const std::string& zeile) {
    std::vector<std::string> zellen;
    std::stringstream text(zeile.substr(1));
    std::string zelle;
    while (std::getline(text, zelle, '|')) {
        const auto anfang = zelle.find_first_not_of(' ');
        const auto ende = zelle.find_last_not_of(' ');
        zellen.push_back(anfang == std::string::npos ? ""
                                                     : zelle.substr(anfang, ende - anfang + 1));
    }
    return zellen;
}

// The name in the first backticks of a text; "<n>" of a numbered attribute as the table's
// '#'.
std::string Name(const std::string& text) {
    const auto anfang = text.find('`');
    const auto ende = text.find('`', anfang + 1);
    std::string name = text.substr(anfang + 1, ende - anfang - 1);
    if (const auto n = name.find("<n>"); n != std::string::npos) {
        name.replace(n, 3, "#");
    }
    return name;
}

// The rows of the reference's table of elements and of its tables of attributes under
// their elements' headings.
std::vector<Zeile> ZeilenDerReferenz() {
    std::stringstream text(SourceText("docs/input.md"));
    std::vector<Zeile> zeilen;
    std::string abschnitt;
    std::string element;
    std::string zeile;
    while (std::getline(text, zeile)) {
        if (zeile.rfind("## ", 0) == 0) {
            abschnitt = zeile.substr(3);
            element.clear();
        } else if (abschnitt == "Attributes" && zeile.rfind("### ", 0) == 0) {
            element = Name(zeile);
        } else if (zeile.rfind("| `", 0) == 0 && (abschnitt == "Elements" || !element.empty())) {
            const std::vector<std::string> zellen = Zellen(zeile);
            const std::size_t spalten = abschnitt == "Elements" ? 3 : 4;
            EXPECT_EQ(zellen.size(), spalten) << zeile;
            if (zellen.size() == spalten) {
                zeilen.push_back({abschnitt == "Elements" ? Schluessel{Name(zellen[0]), ""}
                                                          : Schluessel{element, Name(zellen[0])},
                                  zellen.back()});
            }
        }
    }
    return zeilen;
}

// What the reference says first of an absent value.
std::string Erwartet(const Angabe& a) {
    if (a.pflicht == nullptr) {
        return a.ohne;
    }
    std::string text = "**required**";
    if (*a.pflicht->fall != '\0') {
        text += std::string(" ") + a.pflicht->fall;
    }
    if (a.zweite != nullptr) {
        text += std::string(" (here or in `") + a.zweite + "`)";
    }
    return text;
}

TEST(Eingabereferenz, TheReferenceSaysOfEveryValueWhatTheTableDoes) {
    const std::vector<Zeile> zeilen = ZeilenDerReferenz();
    std::map<Schluessel, int> genannt;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.schluessel.first + " " + z.schluessel.second);
        ++genannt[z.schluessel];
        const Angabe* a = zirf_input::FindAngabe(z.schluessel.first, z.schluessel.second);
        if (a == nullptr) {
            ADD_FAILURE() << "the reference names what the table does not";
            continue;
        }
        EXPECT_EQ(a->attribut, z.schluessel.second);
        const std::string erwartet = Erwartet(*a);
        if (a->pflicht != nullptr) {
            EXPECT_EQ(z.fehlt, erwartet);
        } else {
            EXPECT_EQ(z.fehlt.rfind(erwartet, 0), 0U) << z.fehlt << "\n" << erwartet;
        }
    }
    for (const Angabe& a : zirf_input::AlleAngaben()) {
        EXPECT_EQ(genannt[Schluessel(a.element, a.attribut)], 1)
            << a.element << " " << a.attribut << ": once in the reference";
    }
}

} // namespace
