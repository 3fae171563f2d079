// Reader of the material section mate: profile, structural steel and anchor.

#include "host/C1ZirfInputAttr.h"
#include "model/C1ZirfInput.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Property = zirf_input::Attr<C1ZirfInput, double>;

// Walks the `Eigenschaft` children of an `objekt` and sets the member named by each
// child's `Kurzname` from its `Wert01`. Names compare exactly, case included; other
// names are skipped. A property that no child names is noted missing.
void ReadEigenschaften(const zirf_input::Element& objekt, C1ZirfInput& input,
                       std::initializer_list<Property> properties) {
    // One flag per property, matched by position in the list.
    std::vector<bool> gefunden(properties.size(), false);
    for (QEDOM_HANDLE e = QEDOM_FindFirstChild(objekt.Handle(), "Eigenschaft"); e != 0;
         e = QEDOM_FindNextChild(e, "Eigenschaft")) {
        const std::string kurzname = zirf_input::ReadText(e, "Kurzname", C1ZirfInput::kLenKurzname);
        std::size_t k = 0;
        // There is no break: every property with that name is set, and a later child with the same
        // Kurzname overwrites an earlier one.
        for (const Property& p : properties) {
            if (kurzname == p.name) {
                input.*(p.member) = objekt.Eigenschaft(e, kurzname);
                gefunden.at(k) = true;
            }
            ++k;
        }
    }
    // Missing properties are noted only after every child has been seen, once each, in list order.
    std::size_t k = 0;
    for (const Property& p : properties) {
        if (!gefunden.at(k)) {
            objekt.EigenschaftFehlt(p.name);
        }
        ++k;
    }
}

} // namespace

// Returns 0 and changes nothing when mate is absent.
int C1ZirfInput::ReadMate() {
    const QEDOM_HANDLE mate = FindSection("mate");
    if (mate == 0) {
        return 0;
    }
    // Missing sub-elements reach the lookups as element 0, which reads as empty and is noted
    // missing.
    const zirf_input::Element profil(
        QEDOM_FindFirstChild(QEDOM_FindFirstChild(mate, "profil"), "objekt"), "mate profil", *this);
    // Only the first objekt child of profil is read, and any further objekt is ignored; the same
    // holds for baustahl below.
    profilName = profil.Text("Name", kLenProfilName);
    ReadEigenschaften(profil, *this,
                      {{"wely", &C1ZirfInput::wely},
                       {"g", &C1ZirfInput::g},
                       {"A", &C1ZirfInput::A},
                       {"Iy", &C1ZirfInput::Iy}});

    const zirf_input::Element stahl(
        QEDOM_FindFirstChild(QEDOM_FindFirstChild(mate, "baustahl"), "objekt"), "mate baustahl",
        *this);
    stahlName = stahl.Text("Name", kLenStahlName);
    // The steel's fyk and gamma_m go to stahl_fyk and stahl_gamma_m, so they do not clash with the
    // anchor's fyk and gamma_m read below.
    ReadEigenschaften(stahl, *this,
                      {{"E", &C1ZirfInput::E},
                       {"fyk", &C1ZirfInput::stahl_fyk},
                       {"gamma_m", &C1ZirfInput::stahl_gamma_m},
                       {"gamma", &C1ZirfInput::gamma}});

    // The anchor has no objekt level and no Eigenschaft children; its values are attributes of the
    // anker element itself.
    const zirf_input::Element ankerMat(QEDOM_FindFirstChild(mate, "anker"), "mate anker", *this);
    ankerName = ankerMat.Text("Name", kLenAnkerName);
    // The typ read here picks the anchor kind that Eingabeangaben's rules test: 0, 1 or any other
    // value.
    typ = ankerMat.Int("typ");
    ankerMat.Doubles<C1ZirfInput>(*this, {{"as_min", &C1ZirfInput::as_min},
                                          {"a_schaft", &C1ZirfInput::a_schaft},
                                          {"a_kern", &C1ZirfInput::a_kern},
                                          {"d_vk", &C1ZirfInput::d_vk},
                                          {"da", &C1ZirfInput::da},
                                          {"di", &C1ZirfInput::di},
                                          {"ft01k", &C1ZirfInput::ft01k},
                                          {"fyk", &C1ZirfInput::fyk},
                                          {"fuak", &C1ZirfInput::fuak},
                                          {"kt", &C1ZirfInput::kt},
                                          {"gamma_m", &C1ZirfInput::gamma_m},
                                          {"gamma_m0", &C1ZirfInput::gamma_m0},
                                          {"gamma_mb", &C1ZirfInput::gamma_mb},
                                          {"qsk1", &C1ZirfInput::qsk1},
                                          {"qsk", &C1ZirfInput::qsk},
                                          {"ankertafel_l", &C1ZirfInput::ankertafel_l},
                                          {"ankertafel_b", &C1ZirfInput::ankertafel_b},
                                          {"lv", &C1ZirfInput::lv}});
    // Returns 1 once mate exists, whatever its sub-elements held.
    return 1;
}
