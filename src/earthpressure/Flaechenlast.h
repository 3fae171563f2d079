#pragma once

#include "model/C1ZirfInput.h"

#include <array>

using C1Flaechenlasten = std::array<C1ZirfInput::SFlaechenlast, C1ZirfInput::kMaxFlaechenlast>;

// Surcharge intensity of load case lf on one side of the wall: the sum of the first n
// surcharges of that load case.
double FlaechenlastIntensitaet(const C1Flaechenlasten& lasten, int n, int lf);
// The relieving part of that intensity: the sum of its negative surcharges alone.
double FlaechenlastEntlastung(const C1Flaechenlasten& lasten, int n, int lf);
