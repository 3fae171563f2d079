// Reader of lastUeberlagerung: partial factors, combination-factor sets, load cases,
// actions and load combinations.

#include "host/C1ZirfInputAttr.h"
#include "model/C1ZirfInput.h"
#include "platform/C1Exception.h"

#include <string>

namespace {

constexpr const char* kModule = "C1ZirfInput::ReadLastUeberlagerung";

// Set 0 stands for the permanent actions until the document names it.
constexpr const char* kNameStaendig = "ständig";

// `indexGruppe` values of the variable actions counted in nEinwirkungQ.
constexpr int kMinGruppeQ = 1;
// indexGruppe 1 and 12 count toward nEinwirkungQ; 0 and 13 do not.
constexpr int kMaxGruppeQ = 12;

} // namespace

// Returns the number of kombinationsbeiwerte sets read. ReadLastUeberlagerung hands this count to
// ReadEinwirkungen as the number of sets.
int C1ZirfInput::ReadSicherheitsbeiwerte(QEDOM_HANDLE handle) {
    using T = Teilsicherheitsbeiwerte;
    const zirf_input::Element s(handle, "lastUeberlagerung sicherheitsbeiwerte", *this);
    // Pairs a factor kind with its attribute prefix; the situation number is appended to the
    // prefix.
    struct Kind {
        int art;
        const char* prefix;
    };
    // Situation by situation: gamma_g, gamma_q, gamma_a of 1, 2, 3, then gamma_e0g.
    static constexpr Kind kKinds[] = {
        {T::gamma_g, "gamma_g_"}, {T::gamma_q, "gamma_q_"}, {T::gamma_a, "gamma_a_"}};
    for (int situation = 1; situation <= T::kAnzahlSituationen; ++situation) {
        for (const Kind& kind : kKinds) {
            // Situation 2 reads gamma_g_2, gamma_q_2 and gamma_a_2, and each value is stored under
            // its kind and situation.
            const std::string name = kind.prefix + std::to_string(situation);
            teilsicherheit.Set(kind.art, situation, s.Double(name.c_str()));
        }
    }
    // gamma_e0g gets its own pass, after all three kinds have been read for every situation.
    for (int situation = 1; situation <= T::kAnzahlSituationen; ++situation) {
        const std::string name = "gamma_e0g_" + std::to_string(situation);
        teilsicherheit.Set(T::gamma_e0g, situation, s.Double(name.c_str()));
    }

    // Set 0 gets its name before the loop. A document set, which also starts at index 0,
    // overwrites it with its own name.
    kombiBeiwerte.at(0).name = kNameStaendig;
    int k = 0;
    for (QEDOM_HANDLE e = QEDOM_FindFirstChild(handle, "kombinationsbeiwerte"); e != 0;
         e = QEDOM_FindNextChild(e, "kombinationsbeiwerte")) {
        // Checked before the slot at index k is taken.
        zirf_input::CheckTableLimit(k, kMaxKombiBeiwerte, "sicherheitsbeiwerte",
                                    "Sätze von Kombinationsbeiwerten ('kombinationsbeiwerte')",
                                    kModule);
        SKombiBeiwerte& set = kombiBeiwerte.at(static_cast<std::size_t>(k));
        // The label reads name straight from the handle, because the Element it labels is still
        // being built.
        const zirf_input::Element element(e, "kombinationsbeiwerte", *this,
                                          " Nr. " + std::to_string(k + 1) + " (\"" +
                                              zirf_input::ReadText(e, "name", kLenKombiName) +
                                              "\")");
        set.name = element.Text("name", kLenKombiName);
        element.Doubles<SKombiBeiwerte>(set, {{"psi0", &SKombiBeiwerte::psi0},
                                              {"psi1", &SKombiBeiwerte::psi1},
                                              {"psi2", &SKombiBeiwerte::psi2}});
        ++k;
    }
    // The result can be 0, in which case set 0 still holds the name kNameStaendig.
    return k;
}

void C1ZirfInput::ReadLastfaelle(QEDOM_HANDLE lastfaelle) {
    int j = 0;
    for (QEDOM_HANDLE e = QEDOM_FindFirstChild(lastfaelle, "lastfall"); e != 0;
         e = QEDOM_FindNextChild(e, "lastfall")) {
        zirf_input::CheckTableLimit(j, kMaxLastfall, "lastfaelle", "Lastfälle ('lastfall')",
                                    kModule);
        const zirf_input::Element lastfall(e, "lastfaelle lastfall", *this,
                                           " Nr. " + std::to_string(j + 1));
        // lf and einw go to parallel arrays at the same index.
        lastfallLf.at(static_cast<std::size_t>(j)) = lastfall.Int("lf");
        lastfallEinw.at(static_cast<std::size_t>(j)) = lastfall.Int("einw");
        ++j;
    }
    // The last filled index, or -1 when no lastfall is given.
    iLetzterLastfall = j - 1;
}

void C1ZirfInput::ReadEinwirkungen(QEDOM_HANDLE einwirkungen, int nKombiBeiwerte) {
    // Set 0 exists even when the document names no set.
    const int nSets = nKombiBeiwerte > 0 ? nKombiBeiwerte : 1;
    nEinwirkungQ = 0;
    int a = 0;
    for (QEDOM_HANDLE e = QEDOM_FindFirstChild(einwirkungen, "einwirkung"); e != 0;
         e = QEDOM_FindNextChild(e, "einwirkung")) {
        zirf_input::CheckTableLimit(a, kMaxEinwirkung, "einwirkungen",
                                    "Einwirkungen ('einwirkung')", kModule);
        SEinwirkung& action = einwirkung.at(static_cast<std::size_t>(a));
        const zirf_input::Element element(e, "einwirkungen einwirkung", *this,
                                          " Nr. " + std::to_string(a + 1));
        // art holds indexGruppe here, not the attribute art that ReadEinw reads into the same
        // table.
        action.art = element.Int("indexGruppe");
        if (action.art >= kMinGruppeQ && action.art <= kMaxGruppeQ) {
            ++nEinwirkungQ;
        }
        action.indexKategorie = element.Int("indexKategorie");
        // The category picks the action's combination factors: one that names no set
        // would give factors from nowhere.
        if (action.indexKategorie < 0 || action.indexKategorie >= nSets) {
            // With 3 sets, an indexKategorie of 3 or -1 stops the read, and the message names the
            // action by its 1-based number.
            throw C1Exception(
                "xml-Eingabedatei, Element 'einwirkung' Nr. " + std::to_string(a + 1) +
                    ": Attribut 'indexKategorie' = " + std::to_string(action.indexKategorie) +
                    " verweist auf keinen der " + std::to_string(nSets) +
                    " Sätze von Kombinationsbeiwerten",
                kModule);
        }
        action.lastfaelle = element.Text("lastfaelle", kLenEinwirkungLastfaelle);
        const SKombiBeiwerte& set =
            kombiBeiwerte.at(static_cast<std::size_t>(action.indexKategorie));
        // The action takes the set's name and factors, which replace any psi values already held
        // in the slot.
        action.name = set.name;
        action.psi0 = set.psi0;
        action.psi1 = set.psi1;
        action.psi2 = set.psi2;
        ++a;
    }
    // The last filled index, or -1 when no einwirkung is given.
    iLetzteEinwirkung = a - 1;
}

void C1ZirfInput::ReadKombinationen(QEDOM_HANDLE results) {
    // Cleared first so that a second read starts fresh. Each index follows from the current size,
    // so combinations are numbered 0, 1, 2 in document order.
    kombi.clear();
    for (QEDOM_HANDLE e = QEDOM_FindFirstChild(results, "result"); e != 0;
         e = QEDOM_FindNextChild(e, "result")) {
        LFKombi k;
        k.index = static_cast<int>(kombi.size());
        const zirf_input::Element result(e, "results result", *this,
                                         " Nr. " + std::to_string(k.index + 1));
        k.art = result.String("art");
        k.regel = result.String("regel");
        kombi.push_back(std::move(k));
    }
    iLetzteKombi = static_cast<int>(kombi.size()) - 1;
}

int C1ZirfInput::ReadLastUeberlagerung() {
    const QEDOM_HANDLE l = FindSection("lastUeberlagerung");
    if (l == 0) {
        return 0;
    }
    // Missing sub-elements reach the lookups as element 0, yield no children and are noted
    // missing.
    const QEDOM_HANDLE s = QEDOM_FindFirstChild(l, "sicherheitsbeiwerte");
    // The sets come first, because ReadEinwirkungen checks every indexKategorie against their
    // count and copies their factors.
    const int nKombiBeiwerte = ReadSicherheitsbeiwerte(s);
    ReadLastfaelle(zirf_input::Kind(l, "lastfaelle", "lastUeberlagerung lastfaelle", *this));
    ReadEinwirkungen(zirf_input::Kind(l, "einwirkungen", "lastUeberlagerung einwirkungen", *this),
                     nKombiBeiwerte);
    ReadKombinationen(zirf_input::Kind(l, "results", "lastUeberlagerung results", *this));
    // Returns 1 once the section exists, whatever its sub-elements held.
    return 1;
}
