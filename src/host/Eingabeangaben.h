#pragma once

// What a run makes of an attribute or an element that the document does not give: for
// everything the run reads from the document, either the condition under which the run
// needs it (its absence would change what the run computes, so the run refuses it) or the
// meaning its absence has (one on the safe side of the wall, or a value nothing computes
// with). The check of the input (C1ZirfInput::PruefeAngaben) and the input reference
// (docs/input.md, held to this table by a test) both follow it.

#include "model/C1ZirfInput.h"

#include <span>
#include <string_view>

namespace zirf_input {

// When a run needs a value.
struct Pflicht {
    // Whether this run needs it; `nummer` is the number that a '#' of the attribute stands
    // for (the design situation of `gamma_g_2`), 0 for other attributes.
    bool (*gilt)(const C1ZirfInput& in, int nummer);
    const char* grund; // for the message: "gebraucht für eine Wand mit Anker (...)"
    const char* fall;  // as the reference says it after "required": "for an anchored wall"
};

enum class Wert {
    zahl,        // a number
    text,        // a text; an empty one counts as given
    eigenschaft, // a property of a `mate` object, by its `Kurzname`
    element      // the element itself
};

struct Angabe {
    const char* element;  // as the readers and the limits name it: "geom", "bode gruppe"
    const char* attribut; // "" for the element itself; a trailing '#' stands for a number
    Wert wert;
    const Pflicht* pflicht; // nullptr: its absence has the meaning `ohne`
    const char* ohne;       // what its absence means, as the reference says it first
    // The element of a second copy of the value (bome for geom's water levels, steu's
    // compaction values): either copy fulfils what the run needs.
    const char* zweite = nullptr;
    // Read by the report's head or the host, not by the input readers.
    bool vomBericht = false;
};

// Every attribute and element the run reads from the document.
std::span<const Angabe> AlleAngaben();

// The entry of an attribute (or of the element, attribut "") of an element, by its name
// in the document or in the table ("gep2" or "gep#"); nullptr when the table has none.
const Angabe* FindAngabe(std::string_view element, std::string_view attribut);

// The number that the '#' of `muster` stands for in `name` ("gamma_g_#", "gamma_g_2": 2);
// 0 when the pattern has none.
int NummerIm(std::string_view muster, std::string_view name);

} // namespace zirf_input
