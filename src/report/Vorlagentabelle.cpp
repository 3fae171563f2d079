#include "report/Vorlagentabelle.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace std::string_view_literals;

// Sorted by id, each id once (written by the build).
constexpr C1GebauteVorlage kVorlagen[] = {
#include "VorlagentabelleGebaut.inc"
};

} // namespace

const C1GebauteVorlage* GebauteVorlage(int id) {
    const auto found = std::lower_bound(std::begin(kVorlagen), std::end(kVorlagen), id,
                                        [](const C1GebauteVorlage& v, int i) { return v.id < i; });
    return found != std::end(kVorlagen) && found->id == id ? &*found : nullptr;
}
