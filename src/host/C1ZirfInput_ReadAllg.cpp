// Readers of the document's head and of the general sections: info, input, allg, steu,
// teil and ausg.

#include "host/C1QEL.h"
#include "host/C1ZirfInputAttr.h"
#include "model/C1ZirfInput.h"
#include "platform/C1Exception.h"
#include "report/C1RTFX.h"

#include <limits>
#include <string>
#include <utility>

namespace {

// `norm` values with a design-code kind of their own; every other value gives norm + 2.
constexpr int kNormDin1054 = 7;
constexpr int kNormEc7 = 8;
constexpr int kNormEc7NationalerAnhang = 31;
constexpr int kNormKindDin1054 = 1;
constexpr int kNormKindEc7 = 2;
constexpr int kNormKindNationalerAnhang = 3; // plus `laendercode`

// A kind past the int range has no code line, as every kind but 1 to 3.
constexpr int kNormKindOhneZeile = 0;

// Examples: norm 7 gives 1; norm 31 with laendercode 5 gives 3 + 5 = 8; norm 4 gives 6.
int NormKind(int norm, int laendercode) {
    // The sum is done in long long, so that norm or laendercode near the int maximum cannot
    // overflow; a kind above INT_MAX falls back to kNormKindOhneZeile.
    long long kind = 0;
    switch (norm) {
    case kNormDin1054:
        return kNormKindDin1054;
    case kNormEc7:
        return kNormKindEc7;
    case kNormEc7NationalerAnhang:
        kind = static_cast<long long>(kNormKindNationalerAnhang) + laendercode;
        break;
    default:
        kind = static_cast<long long>(norm) + 2;
        break;
    }
    return kind > std::numeric_limits<int>::max() ? kNormKindOhneZeile : static_cast<int>(kind);
}

// The root element as the input's tables name it; its tag is not read.
constexpr const char* kWurzel = "zirf";

// `nwwand` 2 mobilises the earth resistance in a way that needs the redistribution
// switch `kumlag`.
constexpr int kNwwandKumlag = 2;

} // namespace

int C1ZirfInput::ReadInfo() {
    // Without pQEL, FatalError cannot be called, so the run ends with a plain exception.
    if (pQEL == nullptr) {
        throw C1Exception("xml-Eingabedatei nicht vorhanden");
    }
    if (pQEL->hDoc == 0) {
        pQEL->FatalError("xml-Eingabedatei nicht vorhanden");
    }
    hRoot = QEDOM_GetRootElement(pQEL->hDoc);
    if (hRoot == 0) {
        pQEL->FatalError("In xml-Eingabedatei root-Knoten nicht vorhanden");
    }
    // The report's head holds the names; one too long is refused before the calculation.
    const zirf_input::Element wurzel(hRoot, kWurzel, *this);
    for (const auto& [attribut, wo] : {std::pair{"progname", C1RTFX::kWoProgname},
                                       std::pair{"modulename", C1RTFX::kWoModulename}}) {
        // The head field's check returns a message for a name that is too long and "" otherwise;
        // any message ends the run.
        const std::string fehler =
            C1RTFX::KopfFeldZuLang(wurzel.String(attribut), wo, C1RTFX::kMaxNameZeichen);
        if (!fehler.empty()) {
            pQEL->FatalError(fehler);
        }
    }
    // A missing `info` is only noted here and leaves normKind as it was; whether that matters is
    // judged later from `fehlend`.
    hInput = zirf_input::Kind(hRoot, "info", "info", *this);
    if (hInput != 0) {
        const zirf_input::Element info(hInput, "info", *this);
        const int norm = info.Int("norm");
        normKind = NormKind(norm, info.Int("laendercode"));
    }
    // hInput is replaced by `input`, which FindSection searches later. Unlike `info`, it is looked
    // up without being noted, and its absence ends the run at once.
    hInput = QEDOM_FindFirstChild(hRoot, "input");
    if (hInput == 0) {
        pQEL->FatalError("In xml-Eingabedatei input-Knoten nicht vorhanden");
    }
    const zirf_input::Element input(hInput, "input", *this);
    // These are defaults: ReadAllg runs after this and overwrites both when `allg` is present.
    freeText = input.Text("freeText", kLenFreeText);
    nPage = input.Int("nPage");
    return 1;
}

int C1ZirfInput::ReadAllg() {
    // An absent or doubled section reads nothing and returns 0; the gap is already noted in
    // `fehlend` for the later check.
    const QEDOM_HANDLE allg = FindSection("allg");
    if (allg == 0) {
        return 0;
    }
    const zirf_input::Element element(allg, "allg", *this);
    freeText = element.Text("allgtext", kLenFreeText);
    nPage = element.Int("nrseite");
    return 1;
}

int C1ZirfInput::ReadSteu() {
    static constexpr const char* kModule = "C1ZirfInput::ReadSteu";
    const QEDOM_HANDLE handle = FindSection("steu");
    if (handle == 0) {
        return 0;
    }
    const zirf_input::Element steu(handle, "steu", *this);
    steu.Ints<C1ZirfInput>(
        *this, {{"skizze2d", &C1ZirfInput::skizze2d}, {"skizze3d", &C1ZirfInput::skizze3d}});
    skizze2d_datei = steu.String("skizze2d_datei");
    skizze3d_datei = steu.String("skizze3d_datei");
    steu.Ints<C1ZirfInput>(*this, {{"berart", &C1ZirfInput::berart},
                                   {"system", &C1ZirfInput::system},
                                   {"nwstand", &C1ZirfInput::nwstand},
                                   {"nwwand", &C1ZirfInput::nwwand},
                                   {"kumlag", &C1ZirfInput::kumlag},
                                   {"druck_nach", &C1ZirfInput::druck_nach},
                                   {"druck_bau", &C1ZirfInput::druck_bau}});

    // The attribute counts design situations from 0 and indexes the partial-factor
    // table: a value outside it would select factors that do not exist.
    const int situation = steu.Int("lastfall");
    // The limits are checked before storing, so no out-of-range situation can index the
    // partial-factor table.
    if (situation < kMinLastfallAttribut || situation > kMaxLastfallAttribut) {
        throw C1Exception(
            "xml-Eingabedatei, Element 'steu': Attribut 'lastfall' = " + std::to_string(situation) +
                " liegt nicht zwischen " + std::to_string(kMinLastfallAttribut) + " und " +
                std::to_string(kMaxLastfallAttribut),
            kModule);
    }
    // Stored one higher than given: attribute 0 is situation 1.
    lastfall = situation + 1;

    // Both values are taken truncated toward zero; one outside the int range ends the run naming
    // steu.
    erhstand = steu.Truncated("erhstand", kModule);
    erhwand = steu.Truncated("erhwand", kModule);
    // Must follow the reading of kumlag above: with nwwand 2, the document's kumlag is replaced by
    // 1.
    if (nwwand == kNwwandKumlag) {
        kumlag = 1;
    }
    // Compaction values; `bome` reads them again and wins.
    steu.Ints<C1ZirfInput>(*this,
                           {{"mitverd", &C1ZirfInput::mitverd}, {"geraet", &C1ZirfInput::geraet}});
    steu.Doubles<C1ZirfInput>(
        *this, {{"bp", &C1ZirfInput::bp}, {"eg", &C1ZirfInput::eg}, {"zk", &C1ZirfInput::zk}});
    return 1;
}

int C1ZirfInput::ReadTeil() {
    const QEDOM_HANDLE handle = FindSection("teil");
    if (handle == 0) {
        return 0;
    }
    const zirf_input::Element teil(handle, "teil", *this);
    struct Kind {
        int art;
        const char* prefix;
    };
    // The attribute names are the prefix followed by the situation. Example: ggr for situation 2
    // reads "ggr2".
    static constexpr Kind kKinds[] = {{Teilsicherheitsbeiwerte::gep, "gep"},
                                      {Teilsicherheitsbeiwerte::ggr, "ggr"},
                                      {Teilsicherheitsbeiwerte::ggl, "ggl"}};
    for (const Kind& kind : kKinds) {
        // Situations run from 1 to kAnzahlSituationen, matching the 1-based lastfall.
        for (int situation = 1; situation <= Teilsicherheitsbeiwerte::kAnzahlSituationen;
             ++situation) {
            const std::string name = kind.prefix + std::to_string(situation);
            teilsicherheit.Set(kind.art, situation, teil.Double(name.c_str()));
        }
    }
    return 1;
}

int C1ZirfInput::ReadAusg() {
    const QEDOM_HANDLE handle = FindSection("ausg");
    if (handle == 0) {
        return 0;
    }
    const zirf_input::Element ausg(handle, "ausg", *this);
    ausg.Ints<C1ZirfInput>(*this,
                           {{"txt_eingabe", &C1ZirfInput::txt_eingabe},
                            {"txt_teilsicherheit", &C1ZirfInput::txt_teilsicherheit},
                            {"txt_druck_beiwerte", &C1ZirfInput::txt_druck_beiwerte},
                            {"txt_druck_ordinaten", &C1ZirfInput::txt_druck_ordinaten},
                            {"txt_wasserdruck", &C1ZirfInput::txt_wasserdruck},
                            {"txt_tragnachweise", &C1ZirfInput::txt_tragnachweise},
                            {"txt_profilwahl", &C1ZirfInput::txt_profilwahl},
                            {"alle_lastfaelle", &C1ZirfInput::alle_lastfaelle},
                            {"relevante_lastfaelle", &C1ZirfInput::relevante_lastfaelle},
                            {"txt_tgf_druck_beiwerte", &C1ZirfInput::txt_tgf_druck_beiwerte},
                            {"txt_tgf_druck_ordinaten", &C1ZirfInput::txt_tgf_druck_ordinaten},
                            {"txt_tgf_materialversagen", &C1ZirfInput::txt_tgf_materialversagen},
                            {"txt_tgf_herausziehen", &C1ZirfInput::txt_tgf_herausziehen},
                            {"txt_tgf_ankerkraft", &C1ZirfInput::txt_tgf_ankerkraft},
                            {"grafik_tgf_darstellung", &C1ZirfInput::grafik_tgf_darstellung}});
    static constexpr const char* kGrafik[kMaxGrafik] = {"grafik_system", "grafik_druck_beanspr",
                                                        "grafik_schnittgroessen"};
    // Each picture switch is read from the attribute named at the same index in kGrafik, and its
    // file number is reset to 0.
    for (std::size_t i = 0; i < grafik.size(); ++i) {
        grafik.at(i) = ausg.Int(kGrafik[i]);
        grafikDatei.at(i) = 0;
    }
    return 1;
}
