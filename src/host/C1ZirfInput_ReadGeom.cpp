// Readers of the geometry (geom) and of bome, whose water levels and compaction values
// replace those of geom and steu where bome gives them.

#include "host/C1ZirfInputAttr.h"
#include "host/Eingabegrenzen.h"
#include "model/C1ZirfInput.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace {

// `system` codes of the foot support and the fixity they force.
constexpr int kSystemFrei = 1;
constexpr int kSystemEingespannt = 3;
// ReadGeom writes these over the einspannung read from geom: 0 for system 1 and 100 for system 3.
// Any other system keeps geom's own value.
constexpr int kEinspannungFrei = 0;
constexpr int kEinspannungVoll = 100;

// The rounding step is given in cm; none (0 or less) means 1 cm.
constexpr double kRundungStandardCm = 1.0;
// Turns the step from cm into the metres stored in `rundung`: a `rundung` of 5 gives 0.05, and the
// 1 cm default gives 0.01.
constexpr double kCmProM = 100.0;

// A value of geom or steu (the element `erste`) that bome gives again: bome's copy replaces
// it where bome gives one, and one that differs is named with both values.
template <class T>
void ReadKopie(C1ZirfInput& in, const zirf_input::Element& bome, const char* erste,
               const char* attribut, T& wert) {
    // Whether bome gives the attribute decides everything below. The value is read before that
    // test but is only used when it is given.
    const bool gegeben = bome.Gegeben(attribut);
    // T is int or double. An int member goes through Int and any other T through Double, so T must
    // accept a double.
    T neu{};
    if constexpr (std::is_same_v<T, int>) {
        neu = bome.Int(attribut);
    } else {
        neu = bome.Double(attribut);
    }
    if (!gegeben) {
        // The first copy stands; the check of what the run needs asks for one of the two.
        return;
    }
    // Looks in in.zahlen for an entry with the first element's name and this attribute. Without
    // one, bome's value replaces the member silently and no note is written.
    const bool ersteGegeben =
        std::any_of(in.zahlen.begin(), in.zahlen.end(), [&](const C1ZirfInput::SZahl& z) {
            return z.element == erste && z.attribut == attribut;
        });
    // Equal values are replaced without a note, so a note appears only when both elements give the
    // attribute and the two values disagree.
    if (ersteGegeben && neu != wert) {
        // FindGrenze's entry for bome and the attribute supplies the unit and the description.
        // With no entry, both parts of the message stay empty.
        const zirf_input::Grenze* g = zirf_input::FindGrenze(bome.Name(), attribut);
        const std::string einheit =
            g == nullptr || *g->einheit == '\0' ? std::string() : " " + std::string(g->einheit);
        const std::string was = g == nullptr ? std::string() : std::string(" (") + g->was + ")";
        // Both values print through Zahl as doubles, so an int copy reads like a double one,
        // followed by the unit if there is one.
        const auto text = [&](T v) { return zirf_input::Zahl(static_cast<double>(v)) + einheit; };
        in.hinweise.push_back("xml-Eingabedatei: " + std::string(attribut) + was +
                              " steht zweimal in der Eingabe, in Element '" + erste + "' mit " +
                              text(wert) + " und in Element 'bome' mit " + text(neu) +
                              "; die Berechnung nimmt den Wert von 'bome', " + text(neu) + ".");
    }
    // bome wins in every case where it gives the value: geom tgh 2.5 and bome tgh 3.0 leave tgh at
    // 3.0, with a note naming both values.
    wert = neu;
}

} // namespace

// Returns 0 and changes nothing when geom is absent; otherwise it reads the section and returns 1.
int C1ZirfInput::ReadGeom() {
    const QEDOM_HANDLE handle = FindSection("geom");
    if (handle == 0) {
        return 0;
    }
    const zirf_input::Element geom(handle, "geom", *this);
    wand_hw = geom.Double("wand_hw");
    // wand_hw2 starts equal to wand_hw, and nothing in this reader sets it apart.
    wand_hw2 = wand_hw;
    einbindetiefe = geom.Double("einbindetiefe");

    double rundungCm = geom.Double("rundung");
    // A step of 0 or less falls back to 1 cm: -3 gives rundung 0.01, while 2 gives 0.02.
    if (rundungCm <= 0.0) {
        rundungCm = kRundungStandardCm;
    }
    rundung = rundungCm / kCmProM;

    geom.Doubles<C1ZirfInput>(*this, {{"gela_neigung", &C1ZirfInput::gela_neigung},
                                      {"wand_neigung", &C1ZirfInput::wand_neigung},
                                      {"ersatz_neigung", &C1ZirfInput::ersatz_neigung},
                                      {"berme_abstand", &C1ZirfInput::berme_abstand},
                                      {"berme_neigung", &C1ZirfInput::berme_neigung},
                                      {"berme_dicke", &C1ZirfInput::berme_dicke},
                                      {"berme_gamma", &C1ZirfInput::berme_gamma},
                                      {"hoehenkote", &C1ZirfInput::hoehenkote},
                                      {"tiefe_anker", &C1ZirfInput::tiefe_anker},
                                      {"ankerneigung", &C1ZirfInput::ankerneigung},
                                      {"ankerlaenge", &C1ZirfInput::ankerlaenge},
                                      {"ankerspitze", &C1ZirfInput::ankerspitze},
                                      {"ankerabstand", &C1ZirfInput::ankerabstand},
                                      {"eta_p", &C1ZirfInput::eta_p},
                                      {"gamma_p", &C1ZirfInput::gamma_p},
                                      {"tgh", &C1ZirfInput::tgh},
                                      {"tgv", &C1ZirfInput::tgv}});
    // The einspannung read here is kept only when system is neither 1 nor 3.
    geom.Ints<C1ZirfInput>(*this, {{"mitberme", &C1ZirfInput::mitberme},
                                   {"einspannung", &C1ZirfInput::einspannung},
                                   {"mitanker", &C1ZirfInput::mitanker},
                                   {"ankertyp", &C1ZirfInput::ankertyp},
                                   {"anker", &C1ZirfInput::anker}});

    // The foot support chosen in `steu` decides the fixity of a free or fixed foot.
    if (system == kSystemFrei) {
        // system is not read here, so ReadGeom must run after the reader that sets it. Otherwise
        // the override uses whatever system holds at that time.
        einspannung = kEinspannungFrei;
    } else if (system == kSystemEingespannt) {
        einspannung = kEinspannungVoll;
    }
    return 1;
}

// Returns 0 when bome is absent, which leaves the values of geom and steu as they were read;
// otherwise it returns 1.
int C1ZirfInput::ReadBome() {
    const QEDOM_HANDLE handle = FindSection("bome");
    if (handle == 0) {
        return 0;
    }
    const zirf_input::Element bome(handle, "bome", *this);
    bome.Ints<C1ZirfInput>(*this, {{"nachweisart", &C1ZirfInput::nachweisart},
                                   {"dinart", &C1ZirfInput::dinart},
                                   {"gleitsicherheit", &C1ZirfInput::gleitsicherheit},
                                   {"miterdwiderstand", &C1ZirfInput::miterdwiderstand},
                                   {"erdwiderstandprozent", &C1ZirfInput::erdwiderstandprozent},
                                   {"boden", &C1ZirfInput::boden},
                                   {"erhoehung", &C1ZirfInput::erhoehung},
                                   {"abminderung", &C1ZirfInput::abminderung}});
    bome.Doubles<C1ZirfInput>(*this, {{"sohlreibung", &C1ZirfInput::sohlreibung},
                                      {"faktor", &C1ZirfInput::faktor},
                                      {"einbindetiefe", &C1ZirfInput::bome_einbindetiefe},
                                      {"speze", &C1ZirfInput::speze},
                                      {"phie", &C1ZirfInput::phie},
                                      {"deltae", &C1ZirfInput::deltae},
                                      {"cohe", &C1ZirfInput::cohe},
                                      {"spezu", &C1ZirfInput::spezu},
                                      {"phiu", &C1ZirfInput::phiu},
                                      {"deltau", &C1ZirfInput::deltau},
                                      {"cohu", &C1ZirfInput::cohu}});
    // One attribute per slot, named by its index: sigma00, sigma01 and so on. The arrays' fixed
    // sizes set how many are read, not the document.
    for (std::size_t i = 0; i < sigma0.size(); ++i) {
        sigma0.at(i) = bome.Double(("sigma0" + std::to_string(i)).c_str());
    }
    for (std::size_t i = 0; i < sigma1.size(); ++i) {
        sigma1.at(i) = bome.Double(("sigma1" + std::to_string(i)).c_str());
    }
    // The copies come last and need ReadGeom and the steu reader to have run first. ReadKopie
    // compares against the values and in.zahlen entries those readers leave, and a reader run
    // afterwards would put geom's or steu's value back over bome's.
    ReadKopie(*this, bome, "geom", "tgh", tgh);
    ReadKopie(*this, bome, "geom", "tgv", tgv);
    ReadKopie(*this, bome, "steu", "mitverd", mitverd);
    ReadKopie(*this, bome, "steu", "geraet", geraet);
    ReadKopie(*this, bome, "steu", "bp", bp);
    ReadKopie(*this, bome, "steu", "eg", eg);
    ReadKopie(*this, bome, "steu", "zk", zk);
    return 1;
}
