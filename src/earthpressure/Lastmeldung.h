#pragma once

#include <string>

class C1ZirfInput;

// How a message names a load of the input and writes its values: its kind, its place
// among the loads of that kind (from 1, as the report counts them), its name and its
// group, e.g. `Blocklast 2 "Streifen" (last gruppe art 2)`.
namespace lastmeldung {

// art: the group's `art` (C1ZirfInput::kArtKopflast ...); nummer from 1.
std::string Name(const C1ZirfInput& in, int art, int nummer);
// A value of the input as written ("-30", "0.5").
std::string Wert(double v);
// A computed length or force, to the centimetre or the hundredth ("7.40").
std::string Gerundet(double v);

} // namespace lastmeldung
