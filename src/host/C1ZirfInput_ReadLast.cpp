// Readers of the loads (last) and the actions (einw), and the collection of the
// surcharge load-case numbers.

#include "host/C1ZirfInputAttr.h"
#include "model/C1ZirfInput.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Module name passed to CheckTableLimit for every load kind read through ReadLastRecord.
constexpr const char* kModuleLast = "C1ZirfInput::ReadLast";

// Distinct load-case numbers of a surcharge table in order of first appearance.
void Collect(const std::array<C1ZirfInput::SFlaechenlast, C1ZirfInput::kMaxFlaechenlast>& table,
             int count, std::array<int, C1ZirfInput::kMaxLfFlaeche>& lf, int& nLf,
             const char* what) {
    // Each call starts from an empty list, so a second collection never keeps numbers from an
    // earlier one.
    nLf = 0;
    lf.fill(0);
    for (int i = 0; i < count; ++i) {
        const int number = table.at(static_cast<std::size_t>(i)).lf;
        // Only the first nLf entries count as known. The zero fill beyond them is never searched,
        // so load case 0 is collected like any other number.
        const auto known = lf.begin() + nLf;
        // A repeat is skipped: lf values 2, 5, 2, 3 give lf = {2, 5, 3} and nLf = 3.
        if (std::find(lf.begin(), known, number) != known) {
            continue;
        }
        // Only a new number is checked against kMaxLfFlaeche, so repeats never use up the table.
        zirf_input::CheckTableLimit(nLf, C1ZirfInput::kMaxLfFlaeche, "last", what,
                                    "C1ZirfInput::CollectLastfaelle");
        lf.at(static_cast<std::size_t>(nLf)) = number;
        ++nLf;
    }
}

// The part that every load group shares, read into a new record: the table's limit is
// checked first, then the load case, the name and the listed values are read. The
// caller adds what is its own kind's and stores the record.
template <class Last>
Last ReadLastRecord(const zirf_input::Element& gruppe, int anzahl, int limit, const char* what,
                    std::initializer_list<zirf_input::Attr<Last, double>> werte) {
    // anzahl is the caller's current count, which is also the index the caller stores into. The
    // check therefore comes before anything is read.
    zirf_input::CheckTableLimit(anzahl, limit, "last", what, kModuleLast);
    Last last;
    // lf and bez are read for every kind; werte lists only the double members of the caller's
    // kind.
    last.lf = gruppe.Int("lf");
    last.bez = gruppe.Text("bez", C1ZirfInput::kLenBez);
    gruppe.Doubles<Last>(last, werte);
    return last;
}

} // namespace

void C1ZirfInput::ReadKopflast(const zirf_input::Element& gruppe) {
    SKopflast k = ReadLastRecord<SKopflast>(
        gruppe, nKopflast, kMaxKopflast, "Kopflasten ('gruppe' mit art 0)",
        {{"v", &SKopflast::v}, {"h", &SKopflast::h}, {"m", &SKopflast::m}});
    // stelle is the one integer field that only head loads carry.
    k.stelle = gruppe.Int("stelle");
    // Head loads count by magnitude; the other kinds by their signed values.
    maxLast = std::max({maxLast, std::fabs(k.v), std::fabs(k.h)});
    // The record goes to index nKopflast before the count grows, the same order the other kinds
    // keep.
    kopflast.at(static_cast<std::size_t>(nKopflast)) = k;
    ++nKopflast;
}

void C1ZirfInput::ReadFlaechenlast(const zirf_input::Element& gruppe) {
    const SFlaechenlast f = ReadLastRecord<SFlaechenlast>(gruppe, nFlaechenlast, kMaxFlaechenlast,
                                                          "Flächenlasten ('gruppe' mit art 1)",
                                                          {{"v", &SFlaechenlast::v}});
    // A negative v never raises maxLast here: v = -12 with maxLast 0 leaves it at 0, while a head
    // load with v = -12 would raise it to 12.
    maxLast = std::max(maxLast, f.v);
    flaechenlast.at(static_cast<std::size_t>(nFlaechenlast)) = f;
    ++nFlaechenlast;
}

void C1ZirfInput::ReadBlocklast(const zirf_input::Element& gruppe) {
    const SBlocklast b = ReadLastRecord<SBlocklast>(gruppe, nBlocklast, kMaxBlocklast,
                                                    "Blocklasten ('gruppe' mit art 2)",
                                                    {{"v", &SBlocklast::v},
                                                     {"h", &SBlocklast::h},
                                                     {"x", &SBlocklast::x},
                                                     {"b", &SBlocklast::b},
                                                     {"y", &SBlocklast::y}});
    maxLast = std::max({maxLast, b.v, b.h});
    const auto i = static_cast<std::size_t>(nBlocklast);
    // blockArt marks the same index with kArtBlocklast for every block read here.
    blockArt.at(i) = kArtBlocklast;
    blocklast.at(i) = b;
    ++nBlocklast;
}

void C1ZirfInput::ReadLinienlast(const zirf_input::Element& gruppe) {
    const SLinienlast l = ReadLastRecord<SLinienlast>(gruppe, nLinienlast, kMaxLinienlast,
                                                      "Linienlasten ('gruppe' mit art 3)",
                                                      {{"m", &SLinienlast::m},
                                                       {"v", &SLinienlast::v},
                                                       {"h", &SLinienlast::h},
                                                       {"x", &SLinienlast::x},
                                                       {"y", &SLinienlast::y}});
    // The moment m counts here, by its signed value, unlike a head load's, which does not count at
    // all.
    maxLast = std::max({maxLast, l.v, l.h, l.m});
    linienlast.at(static_cast<std::size_t>(nLinienlast)) = l;
    ++nLinienlast;
}

int C1ZirfInput::ReadLast() {
    // The counts start afresh whether or not the section is there.
    maxLast = 0.0;
    // No group read here adds to nFlaechenlastVorn. It only starts at zero, and CollectLastfaelle
    // collects from it as it stands.
    nFlaechenlastVorn = 0;
    nFlaechenlast = 0;
    nBlocklast = 0;
    nLinienlast = 0;
    nKopflast = 0;
    lastZusatz.fill(0.0);

    const QEDOM_HANDLE last = FindSection("last");
    if (last == 0) {
        return 0;
    }
    // Groups are taken in document order, and each one goes to the end of its kind's table.
    for (QEDOM_HANDLE handle = QEDOM_FindFirstChild(last, "gruppe"); handle != 0;
         handle = QEDOM_FindNextChild(handle, "gruppe")) {
        // The messages name a group by its kind and its name.
        const zirf_input::Element gruppe(handle, "last gruppe", *this,
                                         " art " + std::to_string(QEDOM_GetInt(handle, "art")) +
                                             " (\"" + zirf_input::ReadText(handle, "bez", kLenBez) +
                                             "\")");
        switch (gruppe.Int("art")) {
        case kArtKopflast:
            ReadKopflast(gruppe);
            break;
        case kArtFlaechenlast:
            ReadFlaechenlast(gruppe);
            break;
        case kArtBlocklast:
            ReadBlocklast(gruppe);
            break;
        case kArtLinienlast:
            ReadLinienlast(gruppe);
            break;
        default:
            break; // no load of this system
        }
    }
    // Returns 1 once the section exists, even if it holds no group or only groups of unknown
    // kinds.
    return 1;
}

// Returns the number of actions read. A result of 0 stands both for a missing section and for a
// section without any einwirkung.
int C1ZirfInput::ReadEinw() {
    const QEDOM_HANDLE einw = FindSection("einw");
    if (einw == 0) {
        return 0;
    }
    int count = 0;
    for (QEDOM_HANDLE e = QEDOM_FindFirstChild(einw, "einwirkung"); e != 0;
         e = QEDOM_FindNextChild(e, "einwirkung")) {
        zirf_input::CheckTableLimit(count, kMaxEinwirkung, "einw", "Einwirkungen ('einwirkung')",
                                    "C1ZirfInput::ReadEinw");
        const zirf_input::Element element(e, "einw einwirkung", *this,
                                          " Nr. " + std::to_string(count + 1));
        // Writes straight into the shared einwirkung table, starting at index 0. ReadEinwirkungen
        // fills the same slots, so whichever of the two runs later overwrites the other's first
        // entries.
        SEinwirkung& a = einwirkung.at(static_cast<std::size_t>(count));
        element.Ints<SEinwirkung>(a, {{"nr", &SEinwirkung::nr}, {"art", &SEinwirkung::art}});
        element.Doubles<SEinwirkung>(a, {{"psi0", &SEinwirkung::psi0},
                                         {"psi1", &SEinwirkung::psi1},
                                         {"psi2", &SEinwirkung::psi2}});
        ++count;
    }
    return count;
}

// Needs the surcharge tables to be filled first; it collects from nFlaechenlast and
// nFlaechenlastVorn as they stand when called.
int C1ZirfInput::CollectLastfaelle() {
    Collect(flaechenlast, nFlaechenlast, lfFlaeche, nLfFlaeche,
            "Lastfallnummern der Flächenlasten");
    Collect(flaechenlastVorn, nFlaechenlastVorn, lfFlaecheVorn, nLfFlaecheVorn,
            "Lastfallnummern der Flächenlasten vor der Wand");
    return 1;
}
