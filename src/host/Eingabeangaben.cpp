/*
 * Describes, in one table, every input value the reader knows: its element, attribute and kind,
 * and either a Pflicht rule that says from the read input when a run needs the value, or a text
 * saying what its absence means. Each Pflicht's predicate builds on small helpers that read the
 * anchor, slip-line, compaction and earth-pressure codes of C1ZirfInput, so a rule only answers
 * correctly once the sections are read. AlleAngaben hands out the whole table, FindAngabe finds
 * one entry by element and attribute, and NummerIm takes the number from a name that fits a
 * pattern ending in '#'.
 */
#include "host/Eingabeangaben.h"

#include "host/Eingabegrenzen.h"

#include <array>
#include <charconv>
#include <string_view>

namespace zirf_input {

namespace {

// Codes of the input that decide what a run needs.
constexpr int kSystemFrei = 1;
// system 1 is the free foot and 3 the fixed one, the same codes ReadGeom uses to force
// einspannung.
constexpr int kSystemEingespannt = 3;
// The anker value that, with mitanker not 0, turns on the deep slip line checks.
constexpr int kAnkerMitGleitfuge = 1;
// Anchor typ codes: 0 is a grouted anchor and any other value a tie rod, with 1 being a tie rod on
// an anchor plate.
constexpr int kVerpressanker = 0;
constexpr int kAnkertafel = 1;
// nwstand 1 asks for the increased active earth pressure, and nwwand 1 for a partly mobilised
// earth resistance.
constexpr int kNwstandErhoeht = 1;
constexpr int kNwwandTeilweise = 1;
// From this mode on the passive side takes the pressure at rest, and `kumlag` is forced.
constexpr int kNwwandRuhedruck = 2;
// geraet 0 is the vibrating plate and 1 the vibrating roller; any non-zero value counts as a
// roller.
constexpr int kGeraetPlatte = 0;
constexpr int kGeraetVibrationswalze = 1;
// Water levels closer than this give no excess water pressure.
constexpr double kWasserToleranz = 0.01;
// erhstand is a percentage: 100 leaves no share for the pressure at rest, and 0 leaves no share
// for γG.
constexpr int kProzent = 100;

// Any non-zero mitanker counts as anchored, not only 1.
bool Verankert(const C1ZirfInput& in) {
    return in.mitanker != 0;
}
// The deep slip line needs an anchored wall with anker 1; anker 1 without mitanker does not count.
bool Gleitfuge(const C1ZirfInput& in) {
    return Verankert(in) && in.anker == kAnkerMitGleitfuge;
}
// Only mitverd 1 turns compaction on; 2 or -1 leave it off.
bool Verdichtung(const C1ZirfInput& in) {
    return in.mitverd == 1;
}
// kumlag 0 means redistribution, and only for an anchored wall; an unanchored wall never
// redistributes here.
bool Umlagerung(const C1ZirfInput& in) {
    return Verankert(in) && in.kumlag == 0;
}
// The material check also needs the report switch txt_tgf_materialversagen to be 1.
bool Materialnachweis(const C1ZirfInput& in) {
    return Gleitfuge(in) && in.txt_tgf_materialversagen == 1;
}
// Where the permanent factor acts: an anchored wall's load case 1, the excess water
// pressure toward the excavation (the water behind the wall standing higher), the
// compaction earth pressure.
bool GammaGWirkt(const C1ZirfInput& in) {
    // The water levels count only when tgv stands at least 0.01 above tgh: tgv 3.5 and tgh 3.0
    // give 0.5 and need γG, while tgh above tgv never does.
    return Verankert(in) || Verdichtung(in) || in.tgv - in.tgh >= kWasserToleranz;
}
// `nwstand` 1 mixes gamma_g and gamma_e0g by the share `erhstand` of the active pressure.
bool GammaGAnteil(const C1ZirfInput& in) {
    // Outside nwstand 1, only γG applies. With nwstand 1, erhstand 40 needs both factors, 100
    // needs only γG and 0 needs only γE0g.
    return in.nwstand != kNwstandErhoeht || in.erhstand > 0;
}
// True only for nwstand 1 with a share below 100, the other side of GammaGAnteil's erhstand test.
bool GammaE0gAnteil(const C1ZirfInput& in) {
    return in.nwstand == kNwstandErhoeht && in.erhstand < kProzent;
}

// clang-format off
constexpr Pflicht kImmer{
    [](const C1ZirfInput&, int) { return true; },
    "gebraucht für jede Berechnung", ""};
// Each Pflicht holds a predicate of the read input and a number, then a German message and an
// English note. Only kSituation, kGammaG and kGammaE0g use the number; they guard numbered
// attributes such as gep# and gamma_g_#.
constexpr Pflicht kVerankert{
    [](const C1ZirfInput& in, int) { return Verankert(in); },
    "gebraucht für eine Wand mit Anker (geom mitanker ungleich 0)",
    "for an anchored wall (`mitanker` not 0)"};
constexpr Pflicht kFusskraft{
    [](const C1ZirfInput& in, int) {
        // Only an anchored wall with system 1 and berart 0 can do without these values.
        return !Verankert(in) || in.system != kSystemFrei || in.berart != 0;
    },
    "gebraucht für eine Wand ohne Anker und für eine Wand mit Anker, deren Fuß eingespannt sein "
    "kann (steu system ungleich 1 oder berart ungleich 0)",
    "for a wall without anchor, and for an anchored wall whose foot may be fixed (`steu` "
    "`system` not 1, or `berart` not 0)"};
constexpr Pflicht kBodenanker{
    [](const C1ZirfInput& in, int) { return in.MitBodenanker(); },
    "gebraucht für eine Wand mit Verpress- oder Rundstahlanker (geom mitanker und anker ungleich 0)",
    "for a wall held by a ground anchor (`mitanker` and `anker` not 0)"};
// These values are needed whenever the deep slip line is checked, whatever the anchor type.
constexpr Pflicht kGleitfuge{
    [](const C1ZirfInput& in, int) { return Gleitfuge(in); },
    "gebraucht für den Nachweis der tiefen Gleitfuge (geom mitanker ungleich 0, anker 1)",
    "for the deep slip line check (`mitanker` not 0, `anker` 1)"};
constexpr Pflicht kGleitfugeVerpressanker{
    [](const C1ZirfInput& in, int) { return Gleitfuge(in) && in.typ == kVerpressanker; },
    "gebraucht für den Nachweis der tiefen Gleitfuge eines Verpressankers (mate anker typ 0)",
    "for the deep slip line check of a grouted anchor (`typ` 0)"};
// Any typ other than 0 counts as a tie rod here, so typ 1 needs both these values and the anchor
// plate's.
constexpr Pflicht kGleitfugeRundstahl{
    [](const C1ZirfInput& in, int) { return Gleitfuge(in) && in.typ != kVerpressanker; },
    "gebraucht für den Nachweis der tiefen Gleitfuge eines Rundstahlankers (mate anker typ ungleich 0)",
    "for the deep slip line check of a tie rod (`typ` not 0)"};
constexpr Pflicht kGleitfugeAnkertafel{
    [](const C1ZirfInput& in, int) { return Gleitfuge(in) && in.typ == kAnkertafel; },
    "gebraucht für den Nachweis der tiefen Gleitfuge eines Rundstahlankers mit Ankertafel (mate anker typ 1)",
    "for the deep slip line check of a tie rod on an anchor plate (`typ` 1)"};
// The material check splits by type like the slip line: typ 0 takes the grouted anchor's values
// and every other typ the tie rod's.
constexpr Pflicht kMaterialVerpressanker{
    [](const C1ZirfInput& in, int) { return Materialnachweis(in) && in.typ == kVerpressanker; },
    "gebraucht für den Nachweis des Materialversagens eines Verpressankers (ausg txt_tgf_materialversagen 1, mate anker typ 0)",
    "for the material check of a grouted anchor (`txt_tgf_materialversagen` 1, `typ` 0)"};
constexpr Pflicht kMaterialRundstahl{
    [](const C1ZirfInput& in, int) { return Materialnachweis(in) && in.typ != kVerpressanker; },
    "gebraucht für den Nachweis des Materialversagens eines Rundstahlankers (ausg txt_tgf_materialversagen 1, mate anker typ ungleich 0)",
    "for the material check of a tie rod (`txt_tgf_materialversagen` 1, `typ` not 0)"};
constexpr Pflicht kTeileinspannung{
    [](const C1ZirfInput& in, int) {
        // Systems 1 and 3 set einspannung themselves in ReadGeom, so only the other systems of an
        // anchored wall need it from geom.
        return Verankert(in) && in.system != kSystemFrei && in.system != kSystemEingespannt;
    },
    "gebraucht für eine Wand mit Anker, deren Fußauflager steu system weder 1 noch 3 ist",
    "for an anchored wall whose `steu` `system` is neither 1 nor 3"};
constexpr Pflicht kUmlagerungsschalter{
    [](const C1ZirfInput& in, int) { return Verankert(in) && in.nwwand != kNwwandRuhedruck; },
    "gebraucht für eine Wand mit Anker, außer mit steu nwwand 2",
    "for an anchored wall, unless `nwwand` is 2"};
constexpr Pflicht kUmlagerung{
    [](const C1ZirfInput& in, int) { return Umlagerung(in); },
    "gebraucht für eine Wand mit Anker und Umlagerung (steu kumlag 0)",
    "for an anchored wall with redistribution (`kumlag` 0)"};
// druck_nach 1 picks the trapezoid, and druck_bau is needed only then.
constexpr Pflicht kUmlagerungTrapez{
    [](const C1ZirfInput& in, int) { return Umlagerung(in) && in.druck_nach == 1; },
    "gebraucht für eine Wand mit Anker und Umlagerung in ein Trapez (steu kumlag 0, druck_nach 1)",
    "for an anchored wall with redistribution into a trapezoid (`kumlag` 0, `druck_nach` 1)"};
// Any berart other than 0 checks a given depth, which is what needs geom's einbindetiefe.
constexpr Pflicht kNachweis{
    [](const C1ZirfInput& in, int) { return in.berart != 0; },
    "gebraucht für den Nachweis einer gegebenen Einbindetiefe (steu berart ungleich 0)",
    "for a check of a given depth (`berart` not 0)"};
// erhstand is asked for only with nwstand 1, and erhwand only with nwwand 1.
constexpr Pflicht kErhoehterErddruck{
    [](const C1ZirfInput& in, int) { return in.nwstand == kNwstandErhoeht; },
    "gebraucht mit erhöhtem aktivem Erddruck (steu nwstand 1)",
    "with an increased active earth pressure (`nwstand` 1)"};
constexpr Pflicht kTeilweiserErdwiderstand{
    [](const C1ZirfInput& in, int) { return in.nwwand == kNwwandTeilweise; },
    "gebraucht mit teilweise mobilisiertem Erdwiderstand (steu nwwand 1)",
    "with a partly mobilised earth resistance (`nwwand` 1)"};
// mitverd itself is always needed; a value of 1 then asks for geraet.
constexpr Pflicht kVerdichtung{
    [](const C1ZirfInput& in, int) { return Verdichtung(in); },
    "gebraucht mit Verdichtungserddruck (mitverd 1)",
    "with compaction (`mitverd` 1)"};
// The plate asks for bp, and any roller asks for eg.
constexpr Pflicht kVerdichtungPlatte{
    [](const C1ZirfInput& in, int) { return Verdichtung(in) && in.geraet == kGeraetPlatte; },
    "gebraucht für die Verdichtung mit der Vibrationsplatte (mitverd 1, geraet 0)",
    "with compaction by a vibrating plate (`mitverd` 1, `geraet` 0)"};
constexpr Pflicht kVerdichtungWalze{
    [](const C1ZirfInput& in, int) { return Verdichtung(in) && in.geraet != kGeraetPlatte; },
    "gebraucht für die Verdichtung mit einer Walze (mitverd 1, geraet ungleich 0)",
    "with compaction by a roller (`mitverd` 1, `geraet` not 0)"};
constexpr Pflicht kVerdichtungVibrationswalze{
    [](const C1ZirfInput& in, int) {
        // Only geraet 1 needs zk: geraet 2 needs eg but not zk.
        return Verdichtung(in) && in.geraet == kGeraetVibrationswalze;
    },
    "gebraucht für die Verdichtung mit der Vibrationswalze (mitverd 1, geraet 1)",
    "with compaction by a vibrating roller (`mitverd` 1, `geraet` 1)"};
// Only mitberme 1 asks for the berm; 2 counts as no berm.
constexpr Pflicht kBerme{
    [](const C1ZirfInput& in, int) { return in.mitberme == 1; },
    "gebraucht mit einer Berme (geom mitberme 1)",
    "with a berm (`mitberme` 1)"};
// berme_gamma needs the berm and the deep slip line together, while the other berm values need
// only the berm.
constexpr Pflicht kBermeGleitfuge{
    [](const C1ZirfInput& in, int) { return in.mitberme == 1 && Gleitfuge(in); },
    "gebraucht mit einer Berme für den Nachweis der tiefen Gleitfuge (geom mitberme 1, anker 1)",
    "with a berm for the deep slip line check (`mitberme` 1, `anker` 1)"};
// in_grad chooses which pair a soil group must give: 0 needs delta_phi and deltp_phi, and anything
// else needs delta and deltp.
constexpr Pflicht kWandreibungCode{
    [](const C1ZirfInput& in, int) { return in.in_grad == 0; },
    "gebraucht mit der Wandreibung als Code (bode in_grad 0)",
    "with `in_grad` 0"};
constexpr Pflicht kWandreibungGrad{
    [](const C1ZirfInput& in, int) { return in.in_grad != 0; },
    "gebraucht mit der Wandreibung in Grad (bode in_grad ungleich 0)",
    "with `in_grad` not 0"};
// A profile check asks for wely, A and the steel's fyk and gamma_m, while g and Iy are needed in
// every run.
constexpr Pflicht kProfilnachweis{
    [](const C1ZirfInput& in, int) { return in.txt_profilwahl == 1; },
    "gebraucht für den Nachweis des Profils (ausg txt_profilwahl 1)",
    "for the profile check (`txt_profilwahl` 1)"};
// Compares the number a name carries with lastfall: with lastfall 2, gep2 is needed and gep1 and
// gep3 are not.
constexpr Pflicht kSituation{
    [](const C1ZirfInput& in, int nummer) { return nummer == in.lastfall; },
    "gebraucht für die Bemessungssituation der Berechnung (steu lastfall + 1)",
    "for the run's design situation (`steu` `lastfall` + 1)"};
constexpr Pflicht kGammaG{
    [](const C1ZirfInput& in, int nummer) {
        // γG is needed for one situation only, and only where it acts and where nwstand leaves it
        // a share.
        return nummer == in.lastfall && GammaGWirkt(in) && GammaGAnteil(in);
    },
    "gebraucht für die Bemessungssituation der Berechnung, wo γG wirkt (Lastfall 1 einer Wand mit Anker, Wasserüberdruck zur Baugrube, Verdichtungserddruck)",
    "for the run's design situation where γG acts (load case 1 of an anchored wall, excess water pressure toward the excavation, compaction earth pressure)"};
constexpr Pflicht kGammaE0g{
    [](const C1ZirfInput& in, int nummer) {
        // With nwstand 1 and erhstand 40, both gamma_g_# and gamma_e0g_# of the run's situation
        // are needed; with erhstand 100, only gamma_g_# is.
        return nummer == in.lastfall && GammaGWirkt(in) && GammaE0gAnteil(in);
    },
    "gebraucht für die Bemessungssituation der Berechnung, wo γG wirkt und steu nwstand 1 ihn mit dem Erdruhedruck mischt (erhstand unter 100 %)",
    "for the run's design situation where γG acts and `nwstand` 1 mixes it with the pressure at rest (`erhstand` below 100 %)"};

using W = Wert;

// What absence means where nothing needs the value.
constexpr const char* kUnbenutzt = "not used";
// These texts fill the last field where no Pflicht is given.
constexpr const char* kAus = "off";
constexpr const char* kLeer = "empty";

// The table's order is FindAngabe's search order, which returns the first match. An empty
// attribute describes the element itself, and a '#' in the name stands for numbered attributes.
// Each entry has either a Pflicht or the text for absence, never both. The sixth field names bome
// for exactly the seven values that ReadBome's copies may replace.
constexpr std::array kAngaben = {
    // The document's head.
    Angabe{"zirf", "progname", W::text, nullptr, kLeer},
    Angabe{"zirf", "modulename", W::text, nullptr, kLeer},
    Angabe{"zirf", "version", W::text, nullptr, kLeer, nullptr, true},
    Angabe{"info", "", W::element, nullptr, "no code line in the report head"},
    Angabe{"info", "norm", W::zahl, nullptr, "0"},
    Angabe{"info", "laendercode", W::zahl, nullptr, "0 (Germany)"},
    Angabe{"info", "bModularisieren", W::zahl, nullptr, "0", nullptr, true},
    Angabe{"info", "progDesc", W::text, nullptr, kLeer, nullptr, true},
    Angabe{"input", "freeText", W::text, nullptr, kLeer},
    Angabe{"input", "nPage", W::zahl, nullptr, "0"},
    Angabe{"allg", "", W::element, nullptr, "the values of `input`"},
    Angabe{"allg", "allgtext", W::text, nullptr, kLeer},
    Angabe{"allg", "nrseite", W::zahl, nullptr, "0"},
    Angabe{"annotations", "", W::element, nullptr, "no notes", nullptr, true},
    Angabe{"annotations", "var", W::text, nullptr, kLeer, nullptr, true},
    Angabe{"annotations", "steu", W::text, nullptr, kLeer, nullptr, true},
    Angabe{"annotations", "geom", W::text, nullptr, kLeer, nullptr, true},
    Angabe{"annotations", "resu", W::text, nullptr, kLeer, nullptr, true},

    Angabe{"steu", "", W::element, &kImmer, nullptr},
    Angabe{"steu", "skizze2d", W::zahl, nullptr, kAus},
    Angabe{"steu", "skizze3d", W::zahl, nullptr, kAus},
    Angabe{"steu", "skizze2d_datei", W::text, nullptr, kLeer},
    Angabe{"steu", "skizze3d_datei", W::text, nullptr, kLeer},
    Angabe{"steu", "berart", W::zahl, &kImmer, nullptr},
    Angabe{"steu", "system", W::zahl, &kVerankert, nullptr},
    Angabe{"steu", "nwstand", W::zahl, &kImmer, nullptr},
    Angabe{"steu", "nwwand", W::zahl, &kImmer, nullptr},
    Angabe{"steu", "kumlag", W::zahl, &kUmlagerungsschalter, nullptr},
    Angabe{"steu", "druck_nach", W::zahl, &kUmlagerung, nullptr},
    Angabe{"steu", "druck_bau", W::zahl, &kUmlagerungTrapez, nullptr},
    Angabe{"steu", "lastfall", W::zahl, &kImmer, nullptr},
    Angabe{"steu", "erhstand", W::zahl, &kErhoehterErddruck, nullptr},
    Angabe{"steu", "erhwand", W::zahl, &kTeilweiserErdwiderstand, nullptr},
    Angabe{"steu", "mitverd", W::zahl, &kImmer, nullptr, "bome"},
    Angabe{"steu", "geraet", W::zahl, &kVerdichtung, nullptr, "bome"},
    Angabe{"steu", "bp", W::zahl, &kVerdichtungPlatte, nullptr, "bome"},
    Angabe{"steu", "eg", W::zahl, &kVerdichtungWalze, nullptr, "bome"},
    Angabe{"steu", "zk", W::zahl, &kVerdichtungVibrationswalze, nullptr, "bome"},

    Angabe{"geom", "", W::element, &kImmer, nullptr},
    Angabe{"geom", "wand_hw", W::zahl, &kImmer, nullptr},
    Angabe{"geom", "einbindetiefe", W::zahl, &kNachweis, nullptr},
    Angabe{"geom", "rundung", W::zahl, nullptr, "1 cm"},
    Angabe{"geom", "gela_neigung", W::zahl, &kImmer, nullptr},
    Angabe{"geom", "wand_neigung", W::zahl, &kImmer, nullptr},
    Angabe{"geom", "ersatz_neigung", W::zahl, &kFusskraft, nullptr},
    Angabe{"geom", "mitberme", W::zahl, &kImmer, nullptr},
    Angabe{"geom", "berme_abstand", W::zahl, &kBerme, nullptr},
    Angabe{"geom", "berme_neigung", W::zahl, &kBerme, nullptr},
    Angabe{"geom", "berme_dicke", W::zahl, &kBerme, nullptr},
    Angabe{"geom", "berme_gamma", W::zahl, &kBermeGleitfuge, nullptr},
    Angabe{"geom", "einspannung", W::zahl, &kTeileinspannung, nullptr},
    Angabe{"geom", "hoehenkote", W::zahl, nullptr, "0"},
    Angabe{"geom", "mitanker", W::zahl, &kImmer, nullptr},
    Angabe{"geom", "tiefe_anker", W::zahl, &kVerankert, nullptr},
    Angabe{"geom", "ankerneigung", W::zahl, &kBodenanker, nullptr},
    Angabe{"geom", "ankerlaenge", W::zahl, &kGleitfuge, nullptr},
    Angabe{"geom", "ankerspitze", W::zahl, &kGleitfuge, nullptr},
    Angabe{"geom", "ankertyp", W::zahl, nullptr, kUnbenutzt},
    Angabe{"geom", "ankerabstand", W::zahl, &kGleitfuge, nullptr},
    Angabe{"geom", "anker", W::zahl, &kVerankert, nullptr},
    Angabe{"geom", "eta_p", W::zahl, &kImmer, nullptr},
    Angabe{"geom", "gamma_p", W::zahl, nullptr, kUnbenutzt},
    Angabe{"geom", "tgh", W::zahl, &kImmer, nullptr, "bome"},
    Angabe{"geom", "tgv", W::zahl, &kImmer, nullptr, "bome"},

    Angabe{"mate", "", W::element, &kImmer, nullptr},
    Angabe{"mate profil", "", W::element, &kImmer, nullptr},
    Angabe{"mate profil", "Name", W::text, nullptr, kLeer},
    Angabe{"mate profil", "wely", W::eigenschaft, &kProfilnachweis, nullptr},
    Angabe{"mate profil", "g", W::eigenschaft, &kImmer, nullptr},
    Angabe{"mate profil", "A", W::eigenschaft, &kProfilnachweis, nullptr},
    Angabe{"mate profil", "Iy", W::eigenschaft, &kImmer, nullptr},
    Angabe{"mate baustahl", "", W::element, &kProfilnachweis, nullptr},
    Angabe{"mate baustahl", "Name", W::text, nullptr, kLeer},
    Angabe{"mate baustahl", "E", W::eigenschaft, nullptr, kUnbenutzt},
    Angabe{"mate baustahl", "fyk", W::eigenschaft, &kProfilnachweis, nullptr},
    Angabe{"mate baustahl", "gamma_m", W::eigenschaft, &kProfilnachweis, nullptr},
    Angabe{"mate baustahl", "gamma", W::eigenschaft, nullptr, kUnbenutzt},
    Angabe{"mate anker", "", W::element, &kGleitfuge, nullptr},
    Angabe{"mate anker", "Name", W::text, nullptr, kLeer},
    Angabe{"mate anker", "typ", W::zahl, &kGleitfuge, nullptr},
    Angabe{"mate anker", "as_min", W::zahl, &kMaterialVerpressanker, nullptr},
    Angabe{"mate anker", "a_schaft", W::zahl, &kMaterialRundstahl, nullptr},
    Angabe{"mate anker", "a_kern", W::zahl, &kMaterialRundstahl, nullptr},
    Angabe{"mate anker", "d_vk", W::zahl, &kGleitfugeVerpressanker, nullptr},
    Angabe{"mate anker", "da", W::zahl, nullptr, kUnbenutzt},
    Angabe{"mate anker", "di", W::zahl, nullptr, kUnbenutzt},
    Angabe{"mate anker", "ft01k", W::zahl, &kMaterialVerpressanker, nullptr},
    Angabe{"mate anker", "fyk", W::zahl, &kMaterialRundstahl, nullptr},
    Angabe{"mate anker", "fuak", W::zahl, &kMaterialRundstahl, nullptr},
    Angabe{"mate anker", "kt", W::zahl, &kMaterialRundstahl, nullptr},
    Angabe{"mate anker", "gamma_m", W::zahl, &kMaterialVerpressanker, nullptr},
    Angabe{"mate anker", "gamma_m0", W::zahl, &kMaterialRundstahl, nullptr},
    Angabe{"mate anker", "gamma_mb", W::zahl, &kMaterialRundstahl, nullptr},
    Angabe{"mate anker", "qsk1", W::zahl, &kGleitfugeRundstahl, nullptr},
    Angabe{"mate anker", "qsk", W::zahl, &kGleitfugeVerpressanker, nullptr},
    Angabe{"mate anker", "ankertafel_l", W::zahl, &kGleitfugeAnkertafel, nullptr},
    Angabe{"mate anker", "ankertafel_b", W::zahl, &kGleitfugeAnkertafel, nullptr},
    Angabe{"mate anker", "lv", W::zahl, &kGleitfugeVerpressanker, nullptr},

    Angabe{"bode", "", W::element, &kImmer, nullptr},
    Angabe{"bode", "in_grad", W::zahl, &kImmer, nullptr},
    Angabe{"bode gruppe", "bez", W::text, nullptr, kLeer},
    Angabe{"bode gruppe", "kurz", W::text, nullptr, kLeer},
    Angabe{"bode gruppe", "nr", W::zahl, nullptr, "0"},
    Angabe{"bode gruppe", "sd", W::zahl, &kImmer, nullptr},
    Angabe{"bode gruppe", "deltax", W::zahl, nullptr, "0 (none given)"},
    Angabe{"bode gruppe", "gamma", W::zahl, &kImmer, nullptr},
    Angabe{"bode gruppe", "gamma_feucht", W::zahl, nullptr, "`gamma` − 10 kN/m³"},
    Angabe{"bode gruppe", "phi", W::zahl, &kImmer, nullptr},
    Angabe{"bode gruppe", "delta", W::zahl, &kWandreibungGrad, nullptr},
    Angabe{"bode gruppe", "deltp", W::zahl, &kWandreibungGrad, nullptr},
    Angabe{"bode gruppe", "delta_phi", W::zahl, &kWandreibungCode, nullptr},
    Angabe{"bode gruppe", "deltp_phi", W::zahl, &kWandreibungCode, nullptr},
    Angabe{"bode gruppe", "coh", W::zahl, nullptr, "0 (no cohesion)"},

    Angabe{"bome", "", W::element, nullptr, "the values of `geom` and `steu`"},
    Angabe{"bome", "nachweisart", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "dinart", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "gleitsicherheit", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "miterdwiderstand", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "erdwiderstandprozent", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "boden", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "erhoehung", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "abminderung", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "sohlreibung", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "faktor", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "einbindetiefe", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "speze", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "phie", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "deltae", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "cohe", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "spezu", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "phiu", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "deltau", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "cohu", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "sigma0#", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "sigma1#", W::zahl, nullptr, kUnbenutzt},
    Angabe{"bome", "tgh", W::zahl, nullptr, "the value of `geom`"},
    Angabe{"bome", "tgv", W::zahl, nullptr, "the value of `geom`"},
    Angabe{"bome", "mitverd", W::zahl, nullptr, "the value of `steu`"},
    Angabe{"bome", "geraet", W::zahl, nullptr, "the value of `steu`"},
    Angabe{"bome", "bp", W::zahl, nullptr, "the value of `steu`"},
    Angabe{"bome", "eg", W::zahl, nullptr, "the value of `steu`"},
    Angabe{"bome", "zk", W::zahl, nullptr, "the value of `steu`"},

    Angabe{"last", "", W::element, nullptr, "no loads"},
    Angabe{"last gruppe", "art", W::zahl, &kImmer, nullptr},
    Angabe{"last gruppe", "lf", W::zahl, &kImmer, nullptr},
    Angabe{"last gruppe", "bez", W::text, nullptr, kLeer},
    Angabe{"last gruppe", "stelle", W::zahl, &kImmer, nullptr},
    Angabe{"last gruppe", "v", W::zahl, &kImmer, nullptr},
    Angabe{"last gruppe", "h", W::zahl, &kImmer, nullptr},
    Angabe{"last gruppe", "m", W::zahl, &kImmer, nullptr},
    Angabe{"last gruppe", "x", W::zahl, &kImmer, nullptr},
    Angabe{"last gruppe", "b", W::zahl, &kImmer, nullptr},
    Angabe{"last gruppe", "y", W::zahl, &kImmer, nullptr},

    Angabe{"einw", "", W::element, nullptr, kUnbenutzt},
    Angabe{"einw einwirkung", "nr", W::zahl, nullptr, kUnbenutzt},
    Angabe{"einw einwirkung", "art", W::zahl, nullptr, kUnbenutzt},
    Angabe{"einw einwirkung", "psi0", W::zahl, nullptr, kUnbenutzt},
    Angabe{"einw einwirkung", "psi1", W::zahl, nullptr, kUnbenutzt},
    Angabe{"einw einwirkung", "psi2", W::zahl, nullptr, kUnbenutzt},

    Angabe{"teil", "", W::element, &kImmer, nullptr},
    Angabe{"teil", "gep#", W::zahl, &kSituation, nullptr},
    Angabe{"teil", "ggr#", W::zahl, nullptr, kUnbenutzt},
    Angabe{"teil", "ggl#", W::zahl, nullptr, kUnbenutzt},

    // The report's switches: one that leaves a check out would hide a wall that fails it.
    Angabe{"ausg", "", W::element, &kImmer, nullptr},
    Angabe{"ausg", "txt_eingabe", W::zahl, nullptr, kAus},
    Angabe{"ausg", "txt_teilsicherheit", W::zahl, nullptr, kAus},
    Angabe{"ausg", "txt_druck_beiwerte", W::zahl, nullptr, kAus},
    Angabe{"ausg", "txt_druck_ordinaten", W::zahl, nullptr, kAus},
    Angabe{"ausg", "txt_wasserdruck", W::zahl, nullptr, kAus},
    Angabe{"ausg", "txt_tragnachweise", W::zahl, &kImmer, nullptr},
    Angabe{"ausg", "txt_profilwahl", W::zahl, &kImmer, nullptr},
    Angabe{"ausg", "alle_lastfaelle", W::zahl, nullptr, kUnbenutzt},
    Angabe{"ausg", "relevante_lastfaelle", W::zahl, nullptr, kUnbenutzt},
    Angabe{"ausg", "txt_tgf_druck_beiwerte", W::zahl, nullptr, kAus},
    Angabe{"ausg", "txt_tgf_druck_ordinaten", W::zahl, nullptr, kAus},
    Angabe{"ausg", "txt_tgf_materialversagen", W::zahl, &kGleitfuge, nullptr},
    Angabe{"ausg", "txt_tgf_herausziehen", W::zahl, &kGleitfuge, nullptr},
    Angabe{"ausg", "txt_tgf_ankerkraft", W::zahl, &kGleitfuge, nullptr},
    Angabe{"ausg", "grafik_tgf_darstellung", W::zahl, nullptr, kAus},
    Angabe{"ausg", "grafik_system", W::zahl, nullptr, kAus},
    Angabe{"ausg", "grafik_druck_beanspr", W::zahl, nullptr, kAus},
    Angabe{"ausg", "grafik_schnittgroessen", W::zahl, nullptr, kAus},

    Angabe{"lastUeberlagerung", "", W::element, &kImmer, nullptr},
    Angabe{"lastUeberlagerung sicherheitsbeiwerte", "", W::element, &kImmer, nullptr},
    Angabe{"lastUeberlagerung sicherheitsbeiwerte", "gamma_g_#", W::zahl, &kGammaG, nullptr},
    // No calculation takes it (the variable load cases take their rules' factors); the
    // calculation's check still asks the run's own to be positive.
    Angabe{"lastUeberlagerung sicherheitsbeiwerte", "gamma_q_#", W::zahl, nullptr, kUnbenutzt},
    Angabe{"lastUeberlagerung sicherheitsbeiwerte", "gamma_a_#", W::zahl, nullptr, kUnbenutzt},
    Angabe{"lastUeberlagerung sicherheitsbeiwerte", "gamma_e0g_#", W::zahl, &kGammaE0g, nullptr},
    Angabe{"kombinationsbeiwerte", "name", W::text, nullptr, kLeer},
    Angabe{"kombinationsbeiwerte", "psi0", W::zahl, nullptr, kUnbenutzt},
    Angabe{"kombinationsbeiwerte", "psi1", W::zahl, nullptr, kUnbenutzt},
    Angabe{"kombinationsbeiwerte", "psi2", W::zahl, nullptr, kUnbenutzt},
    Angabe{"lastUeberlagerung lastfaelle", "", W::element, &kImmer, nullptr},
    Angabe{"lastfaelle lastfall", "lf", W::zahl, &kImmer, nullptr},
    Angabe{"lastfaelle lastfall", "einw", W::zahl, &kImmer, nullptr},
    Angabe{"lastUeberlagerung einwirkungen", "", W::element, nullptr, kUnbenutzt},
    Angabe{"einwirkungen einwirkung", "indexGruppe", W::zahl, nullptr, kUnbenutzt},
    Angabe{"einwirkungen einwirkung", "indexKategorie", W::zahl, nullptr, "0 (the first set)"},
    Angabe{"einwirkungen einwirkung", "lastfaelle", W::text, nullptr, kUnbenutzt},
    Angabe{"lastUeberlagerung results", "", W::element, &kImmer, nullptr},
    Angabe{"results result", "art", W::text, &kImmer, nullptr},
    Angabe{"results result", "regel", W::text, &kImmer, nullptr},
};
// clang-format on

bool IstZiffer(char c) {
    // Only the ASCII digits 0 to 9 count.
    return c >= '0' && c <= '9';
}

} // namespace

// A view over the static table, valid for the whole run.
std::span<const Angabe> AlleAngaben() {
    return kAngaben;
}

// Linear search in table order. The element must match exactly, so 'mate anker' matches and
// 'anker' does not, while the attribute may match exactly or through PasstAttribut's pattern test.
// Returns nullptr when nothing matches.
const Angabe* FindAngabe(std::string_view element, std::string_view attribut) {
    for (const Angabe& a : kAngaben) {
        if (element == a.element &&
            (attribut == a.attribut || PasstAttribut(a.attribut, attribut))) {
            return &a;
        }
    }
    return nullptr;
}

int NummerIm(std::string_view muster, std::string_view name) {
    // The pattern must end in '#', and the name must be at least as long and end in a digit;
    // otherwise the result is 0.
    if (muster.empty() || muster.back() != '#' || name.size() < muster.size() ||
        !IstZiffer(name.back())) {
        return 0;
    }
    // The digits start where the '#' stands, and the part before it is not compared here: pattern
    // gep# with name gep12 gives '12', and so 12.
    const std::string_view ziffern = name.substr(muster.size() - 1);
    int nummer = 0;
    const auto [ende, fehler] =
        std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), nummer);
    // Anything that does not parse in full gives 0: pattern gep# with name gepa1 leaves 'a1',
    // which fails. A name carrying 0 cannot be told from a failure.
    return fehler == std::errc() && ende == ziffern.data() + ziffern.size() ? nummer : 0;
}

} // namespace zirf_input
