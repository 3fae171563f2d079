// What the document does not give is never read as its most unsafe meaning: a value the run
// needs is refused by element, record and attribute; one it can do without is taken with the
// meaning the input reference gives it; a value the run does not use in its way of giving
// it, and one given twice with two numbers, is named.
#include "../e2e/Dokument.h"
#include "../support/Examples.h"
#include "InputFixture.h"

#include "platform/C1Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Aenderung = std::function<std::string(const std::string&)>;

// The start of the first element `element` (as MitAttribut finds it) and its end '>'.
std::pair<std::size_t, std::size_t> Tag(const std::string& dok, const std::string& element) {
    std::size_t anfang = 0;
    while ((anfang = dok.find("<" + element, anfang)) != std::string::npos) {
        const char next = dok.at(anfang + element.size() + 1);
        if (next == ' ' || next == '\n' || next == '/' || next == '>') {
            return {anfang, dok.find('>', anfang)};
        }
        ++anfang;
    }
    throw std::invalid_argument("no element <" + element + ">");
}

// The document without the attribute `name` of the first element `element`.
Aenderung Ohne(std::string element, std::string name) {
    return [element, name](const std::string& dok) {
        const auto [anfang, ende] = Tag(dok, element);
        std::size_t pos = anfang;
        while ((pos = dok.find(name + "=\"", pos)) != std::string::npos && pos < ende) {
            if (dok.at(pos - 1) == ' ' || dok.at(pos - 1) == '\n') {
                const std::size_t schluss = dok.find('"', pos + name.size() + 2);
                return dok.substr(0, pos - 1) + dok.substr(schluss + 1);
            }
            ++pos;
        }
        throw std::invalid_argument("no attribute " + name + " in <" + element + ">");
    };
}

// The document without its first element `element`, up to its end tag or its "/>".
Aenderung OhneElement(std::string element) {
    return [element](const std::string& dok) {
        const auto [anfang, ende] = Tag(dok, element);
        const std::size_t schluss = dok.at(ende - 1) == '/'
                                        ? ende + 1
                                        : dok.find("</" + element + ">", ende) + element.size() + 3;
        return dok.substr(0, anfang) + dok.substr(schluss);
    };
}

// The document with its first element `element` (with an end tag) written twice.
Aenderung Doppelt(std::string element) {
    return [element](const std::string& dok) {
        const auto [anfang, ende] = Tag(dok, element);
        const std::size_t schluss = dok.find("</" + element + ">", ende) + element.size() + 3;
        return dok.substr(0, schluss) + dok.substr(anfang, schluss - anfang) + dok.substr(schluss);
    };
}

Aenderung Setze(std::string element, std::string name, std::string wert) {
    return [element, name, wert](const std::string& dok) {
        return MitAttribut(dok, element, name, wert);
    };
}

// The document with the attribute added to the first element `element`.
Aenderung Dazu(std::string element, std::string name, std::string wert) {
    return [element, name, wert](const std::string& dok) {
        const std::size_t pos = Tag(dok, element).first + 1 + element.size();
        return dok.substr(0, pos) + " " + name + "=\"" + wert + "\"" + dok.substr(pos);
    };
}

Aenderung Und(std::vector<Aenderung> aenderungen) {
    return [aenderungen](const std::string& dok) {
        std::string d = dok;
        for (const Aenderung& a : aenderungen) {
            d = a(d);
        }
        return d;
    };
}

// Reads the whole document and checks what the run needs; the message of the error that
// ends it, "" when the run goes on.
struct Gelesen {
    std::string fehler;
    std::vector<std::string> hinweise;
};

Gelesen Lies(const std::string& dokument, const std::function<void(const C1ZirfInput&)>& was) {
    InputFixture f(dokument);
    Gelesen g;
    try {
        f.ReadAll();
        f.in.PruefeAngaben();
    } catch (const C1Exception& e) {
        g.fehler = e.text;
        return g;
    }
    g.hinweise = f.in.hinweise;
    if (was) {
        was(f.in);
    }
    return g;
}

constexpr const char* K = "kragwand.xml";          // cantilever, codes, water, loads
constexpr const char* F = "anker_frei.xml";        // grouted anchor checked, degrees, free foot
constexpr const char* E = "anker_eingespannt.xml"; // tie rods on panels, fixed foot
constexpr const char* S = "anker_sand.xml";        // ground anchor without the check

struct Fall {
    const char* beispiel;
    const char* was;
    Aenderung aenderung;
    // Parts of the message that refuses it; empty: taken.
    std::vector<std::string> meldung;
    // Taken: the meaning the run gives it.
    std::function<void(const C1ZirfInput&)> bedeutung = nullptr;
};

const std::string kGebraucht = "gebraucht für jede Berechnung";

TEST(Eingabeangaben, WhatTheRunNeedsIsRefusedByNameAndWhatItCanDoWithoutTakenWithItsMeaning) {
    const Fall faelle[] = {
        // A missing code was -phi in front: the most favourable resistance there is.
        {K,
         "deltp_phi",
         Ohne("gruppe nr=\"2\"", "deltp_phi"),
         {"xml-Eingabedatei, Element 'bode gruppe' nr 2 (\"Sand, mitteldicht\"): Attribut "
          "'deltp_phi' (Code des Wandreibungswinkels) fehlt",
          "bode in_grad 0"}},
        // Without in_grad the angles in degrees were codes 0, -phi on both sides.
        {F,
         "in_grad",
         Ohne("bode", "in_grad"),
         {"Element 'bode': Attribut 'in_grad'", "fehlt; " + kGebraucht}},
        {F,
         "delta with in_grad 1",
         Ohne("gruppe nr=\"3\"", "delta"),
         {"Element 'bode gruppe' nr 3 (\"Ton, steif\"): Attribut 'delta'", "in_grad ungleich 0"}},
        {F, "phi", Ohne("gruppe nr=\"1\"", "phi"), {"Attribut 'phi' (Reibungswinkel) fehlt"}},
        {K,
         "gamma_feucht: gamma - 10",
         Ohne("gruppe nr=\"1\"", "gamma_feucht"),
         {},
         [](const C1ZirfInput& in) { EXPECT_EQ(in.schicht[0].gamma_feucht, 0.0); }},
        {K,
         "coh: none",
         Ohne("gruppe nr=\"3\"", "coh"),
         {},
         [](const C1ZirfInput& in) { EXPECT_EQ(in.schicht[2].coh, 0.0); }},
        {K,
         "deltax and nr",
         Und({Ohne("gruppe nr=\"1\"", "deltax"), Ohne("gruppe nr=\"1\"", "nr")}),
         {}},
        {K,
         "rundung: 1 cm",
         Ohne("geom", "rundung"),
         {},
         [](const C1ZirfInput& in) { EXPECT_DOUBLE_EQ(in.rundung, 0.01); }},
        {K,
         "wand_neigung",
         Ohne("geom", "wand_neigung"),
         {"Element 'geom': Attribut 'wand_neigung'"}},
        // The anchor's values where the wall has one, and only there.
        {F,
         "tiefe_anker",
         Ohne("geom", "tiefe_anker"),
         {"Attribut 'tiefe_anker'", "Wand mit Anker (geom mitanker ungleich 0)"}},
        {K, "tiefe_anker of a cantilever", Ohne("geom", "tiefe_anker"), {}},
        {F,
         "system of an anchored wall",
         Ohne("steu", "system"),
         {"Element 'steu': Attribut 'system'"}},
        {K, "system of a cantilever", Ohne("steu", "system"), {}},
        {F, "einspannung with system 1", Ohne("geom", "einspannung"), {}},
        {F,
         "einspannung with system 2",
         Und({Setze("steu", "system", "2"), Ohne("geom", "einspannung")}),
         {"Attribut 'einspannung'", "weder 1 noch 3"}},
        {F, "anker", Ohne("geom", "anker"), {"Attribut 'anker'"}},
        {F,
         "lv of a checked grouted anchor",
         Ohne("anker", "lv"),
         {"Element 'mate anker': Attribut 'lv'", "tiefen Gleitfuge eines Verpressankers"}},
        {S, "lv without the check", Ohne("anker", "lv"), {}},
        {E,
         "ankertafel_b of a tie rod on a panel",
         Ohne("anker", "ankertafel_b"),
         {"Attribut 'ankertafel_b'", "mate anker typ 1"}},
        {F, "material of a grouted anchor", Ohne("anker", "ft01k"), {"Attribut 'ft01k'"}},
        {F,
         "material unchecked",
         Und({Setze("ausg", "txt_tgf_materialversagen", "0"), Ohne("anker", "ft01k")}),
         {}},
        {F, "mate anker", OhneElement("anker"), {"Element 'mate anker' fehlt", "tiefen Gleitfuge"}},
        {K, "mate anker of a cantilever", OhneElement("anker"), {}},
        {K, "ersatz_neigung of a cantilever", Ohne("geom", "ersatz_neigung"), {"'ersatz_neigung'"}},
        {F, "ersatz_neigung of an anchored wall", Ohne("geom", "ersatz_neigung"), {}},
        {F, "kumlag", Ohne("steu", "kumlag"), {"'kumlag'"}},
        {F,
         "druck_bau with a trapezoid",
         Ohne("steu", "druck_bau"),
         {"'druck_bau'", "druck_nach 1"}},
        {F,
         "druck_bau with rectangles",
         Und({Setze("steu", "druck_nach", "0"), Ohne("steu", "druck_bau")}),
         {}},
        {F, "erhwand with nwwand 0", Ohne("steu", "erhwand"), {}},
        {F,
         "erhwand with nwwand 1",
         Und({Setze("steu", "nwwand", "1"), Ohne("steu", "erhwand")}),
         {"'erhwand'", "steu nwwand 1"}},
        {K, "berart", Ohne("steu", "berart"), {"'berart'"}},
        {K, "einbindetiefe of a design", Ohne("geom", "einbindetiefe"), {}},
        {K,
         "einbindetiefe of a check",
         Und({Setze("steu", "berart", "1"), Ohne("geom", "einbindetiefe")}),
         {"'einbindetiefe'", "steu berart ungleich 0"}},
        // The water levels and the compaction values from either copy.
        {F,
         "tgh in geom only",
         Ohne("bome", "tgh"),
         {},
         [](const C1ZirfInput& in) { EXPECT_DOUBLE_EQ(in.tgh, 3.0); }},
        {F,
         "tgh in bome only",
         Ohne("geom", "tgh"),
         {},
         [](const C1ZirfInput& in) { EXPECT_DOUBLE_EQ(in.tgh, 3.0); }},
        {F,
         "tgh in neither",
         Und({Ohne("geom", "tgh"), Ohne("bome", "tgh")}),
         {"Element 'geom': Attribut 'tgh'", kGebraucht + ", hier oder in Element 'bome'"}},
        {F, "tgv without bome", Und({OhneElement("bome"), Ohne("geom", "tgv")}), {"'tgv'"}},
        {F,
         "mitverd in neither",
         Und({Ohne("steu", "mitverd"), Ohne("bome", "mitverd")}),
         {"Element 'steu': Attribut 'mitverd'"}},
        {F, "bp without compaction", Und({Ohne("steu", "bp"), Ohne("bome", "bp")}), {}},
        {F,
         "bp of a plate",
         Und({Setze("steu", "mitverd", "1"), Setze("bome", "mitverd", "1"), Ohne("steu", "bp"),
              Ohne("bome", "bp")}),
         {"Element 'steu': Attribut 'bp'", "Vibrationsplatte"}},
        // Factors of the run's design situation only.
        {K, "gep1 in situation 1", Ohne("teil", "gep1"), {"Element 'teil': Attribut 'gep1'"}},
        {K, "gep2 in situation 1", Ohne("teil", "gep2"), {}},
        {K,
         "gep2 in situation 2",
         Und({Setze("steu", "lastfall", "1"), Ohne("teil", "gep2")}),
         {"'gep2'"}},
        {K, "gamma_e0g_1 with active pressure", Ohne("sicherheitsbeiwerte", "gamma_e0g_1"), {}},
        // kragwand's water behind the wall stands higher (2.0 against 3.5 m): its excess
        // pressure takes gamma_g, and with nwstand 1 below 100 % gamma_e0g as well.
        {K,
         "gamma_e0g_1 at rest",
         Und({Setze("steu", "nwstand", "2"), Ohne("sicherheitsbeiwerte", "gamma_e0g_1")}),
         {}},
        {K,
         "gamma_e0g_1 mixed",
         Und({Setze("steu", "nwstand", "1"), Setze("steu", "erhstand", "50"),
              Ohne("sicherheitsbeiwerte", "gamma_e0g_1")}),
         {"'gamma_e0g_1'", "erhstand unter 100"}},
        {K,
         "gamma_g_1 with water",
         Ohne("sicherheitsbeiwerte", "gamma_g_1"),
         {"'gamma_g_1'", "Wasserüberdruck"}},
        {K,
         "gamma_g_1 without water",
         Und({Setze("geom", "tgh", "3.5"), Setze("bome", "tgh", "3.5"),
              Ohne("sicherheitsbeiwerte", "gamma_g_1")}),
         {}},
        // The profile.
        {K,
         "Iy",
         OhneElement("Eigenschaft Kurzname=\"Iy\""),
         {"Element 'mate profil objekt': die Eigenschaft mit dem Kurznamen \"Iy\"", "fehlt"}},
        {K, "Iy without a value", Ohne("Eigenschaft Kurzname=\"Iy\"", "Wert01"), {"\"Iy\""}},
        {K,
         "wely for the profile check",
         OhneElement("Eigenschaft Kurzname=\"wely\""),
         {"\"wely\""}},
        {K,
         "wely without it",
         Und({Setze("ausg", "txt_profilwahl", "0"), OhneElement("Eigenschaft Kurzname=\"wely\"")}),
         {}},
        {K, "E", OhneElement("Eigenschaft Kurzname=\"E\""), {}},
        // Loads and combinations.
        {K,
         "art of a load",
         Ohne("gruppe art=\"1\"", "art"),
         {"Element 'last gruppe' art 0 (\"Lagerfläche\"): Attribut 'art'"}},
        {K, "v of a surcharge", Ohne("gruppe art=\"1\"", "v"), {"(\"Lagerfläche\"): Attribut 'v'"}},
        {K, "m of a head load", Ohne("gruppe art=\"0\"", "m"), {"Attribut 'm'"}},
        {K, "bez of a load", Ohne("gruppe art=\"1\"", "bez"), {}},
        {K, "regel", Ohne("result", "regel"), {"Element 'results result' Nr. 1: Attribut 'regel'"}},
        {K,
         "einw of a load case",
         Ohne("lastfall", "einw"),
         {"Element 'lastfaelle lastfall' Nr. 1: Attribut 'einw'"}},
        {K, "indexKategorie", Ohne("einwirkung indexGruppe=\"0\"", "indexKategorie"), {}},
        // The report's switches: off, unless a check would go.
        {K, "txt_eingabe", Ohne("ausg", "txt_eingabe"), {}},
        {K, "txt_tragnachweise", Ohne("ausg", "txt_tragnachweise"), {"'txt_tragnachweise'"}},
        {F,
         "txt_tgf_herausziehen",
         Ohne("ausg", "txt_tgf_herausziehen"),
         {"'txt_tgf_herausziehen'"}},
        // Sections.
        {K, "teil", OhneElement("teil"), {"Element 'teil' fehlt; " + kGebraucht}},
        {K, "last", OhneElement("last"), {}},
        {K, "einw", OhneElement("einw"), {}},
        {K, "results", OhneElement("results"), {"Element 'lastUeberlagerung results' fehlt"}},
        {K, "last twice", Doppelt("last"), {"Element 'last' steht mehr als einmal"}},
        {K, "values of bome nothing uses", Ohne("bome", "sohlreibung"), {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.beispiel) + ": " + f.was);
        const Gelesen g = Lies(f.aenderung(ExampleText(f.beispiel)), f.bedeutung);
        if (f.meldung.empty()) {
            EXPECT_EQ(g.fehler, "");
            continue;
        }
        EXPECT_NE(g.fehler, "");
        for (const std::string& teil : f.meldung) {
            EXPECT_NE(g.fehler.find(teil), std::string::npos) << teil << "\n" << g.fehler;
        }
    }
}

TEST(Eingabeangaben, TheWallFrictionOfTheOtherWayIsNamedAsNotUsed) {
    // Codes taken, angles in degrees beside them named.
    const std::string codes = ExampleText(K);
    const Gelesen beide = Lies(Und({Dazu("gruppe nr=\"2\"", "delta", "20"),
                                    Dazu("gruppe nr=\"2\"", "deltp", "-15")})(codes),
                               [](const C1ZirfInput& in) {
                                   // delta_phi 7 and deltp_phi 3 of phi 32.5.
                                   EXPECT_NEAR(in.schicht[1].delta, 2.0 / 3.0 * 32.5, 1e-12);
                                   EXPECT_NEAR(in.schicht[1].deltp, -32.5 / 3.0, 1e-12);
                               });
    ASSERT_EQ(beide.fehler, "");
    ASSERT_EQ(beide.hinweise.size(), 1U);
    EXPECT_EQ(beide.hinweise[0],
              "xml-Eingabedatei, Element 'bode gruppe' nr 2 (\"Sand, mitteldicht\"): delta = 20° "
              "und deltp = -15° werden nicht verwendet: mit bode in_grad = 0 gelten die Codes "
              "delta_phi und deltp_phi.");
    // With in_grad 0 and no code the angles in degrees do not stand in for it.
    const Gelesen ohneCode = Lies(
        Und({Dazu("gruppe nr=\"2\"", "deltp", "-15"), Ohne("gruppe nr=\"2\"", "deltp_phi")})(codes),
        nullptr);
    EXPECT_NE(ohneCode.fehler.find("Attribut 'deltp_phi' (Code des Wandreibungswinkels) fehlt"),
              std::string::npos)
        << ohneCode.fehler;

    // Angles taken, a code beside them named.
    const Gelesen grad =
        Lies(Dazu("gruppe nr=\"1\"", "deltp_phi", "4")(ExampleText(F)),
             [](const C1ZirfInput& in) { EXPECT_DOUBLE_EQ(in.schicht[0].deltp, -15.0); });
    ASSERT_EQ(grad.hinweise.size(), 1U);
    EXPECT_NE(grad.hinweise[0].find("nr 1 (\"Auffüllung, Sand-Schluff\"): deltp_phi = 4 wird nicht "
                                    "verwendet: mit bode in_grad = 1 gelten die Winkel delta und "
                                    "deltp in Grad."),
              std::string::npos)
        << grad.hinweise[0];
    // The examples give each value in one way only.
    for (const char* beispiel : {K, F, E, S}) {
        EXPECT_TRUE(Lies(ExampleText(beispiel), nullptr).hinweise.empty()) << beispiel;
    }
}

// geom's water levels and steu's compaction values given again in bome: bome's counts, and
// two different numbers are named with the one taken.
TEST(Eingabeangaben, AValueGivenTwiceWithTwoNumbersIsNamedWithTheOneTaken) {
    struct Fall {
        Aenderung aenderung;
        std::vector<std::string> hinweis; // empty: none
        std::function<void(const C1ZirfInput&)> bedeutung;
    };
    const Fall faelle[] = {
        // Water 2.0 / 7.0 in geom, a dry bome: computed dry, and said so.
        {Und({Setze("geom", "tgh", "2.0"), Setze("geom", "tgv", "7.0")}),
         {"xml-Eingabedatei: tgh (Wasserspiegel hinter der Wand, Tiefe unter dem Wandkopf) "
          "steht zweimal in der Eingabe, in Element 'geom' mit 2 m und in Element 'bome' mit 40 "
          "m; die Berechnung nimmt den Wert von 'bome', 40 m.",
          "xml-Eingabedatei: tgv (Wasserspiegel vor der Wand, Tiefe unter dem Wandkopf) steht "
          "zweimal in der Eingabe, in Element 'geom' mit 7 m und in Element 'bome' mit 40 m; die "
          "Berechnung nimmt den Wert von 'bome', 40 m."},
         [](const C1ZirfInput& in) {
             EXPECT_DOUBLE_EQ(in.tgh, 40.0);
             EXPECT_DOUBLE_EQ(in.tgv, 40.0);
         }},
        // The same number written otherwise is no second value.
        {Setze("geom", "tgh", "40"), {}, nullptr},
        // A switch, and a value of steu.
        {Und({Setze("steu", "mitverd", "1"), Setze("steu", "eg", "12.5")}),
         {"xml-Eingabedatei: mitverd (Schalter: 1 Verdichtungserddruck, sonst keiner) steht "
          "zweimal in der Eingabe, in Element 'steu' mit 1 und in Element 'bome' mit 0; die "
          "Berechnung nimmt den Wert von 'bome', 0.",
          "xml-Eingabedatei: eg (Eigengewicht des Verdichtungsgeräts) steht zweimal in der "
          "Eingabe, in Element 'steu' mit 12.5 kN/m und in Element 'bome' mit 0 kN/m; die "
          "Berechnung nimmt den Wert von 'bome', 0 kN/m."},
         [](const C1ZirfInput& in) {
             EXPECT_EQ(in.mitverd, 0);
             EXPECT_DOUBLE_EQ(in.eg, 0.0);
         }},
        // A value bome leaves out is that of geom, without a word.
        {Und({Setze("geom", "tgh", "2.0"), Ohne("bome", "tgh")}),
         {},
         [](const C1ZirfInput& in) { EXPECT_DOUBLE_EQ(in.tgh, 2.0); }},
    };
    for (std::size_t k = 0; k < std::size(faelle); ++k) {
        SCOPED_TRACE(k);
        const Fall& f = faelle[k];
        const Gelesen g = Lies(f.aenderung(ExampleText(S)), f.bedeutung);
        ASSERT_EQ(g.fehler, "");
        EXPECT_EQ(g.hinweise, f.hinweis);
    }
}

} // namespace
