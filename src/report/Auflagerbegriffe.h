#pragma once

// The words of the report that name the wall's support. The templates name a ground
// anchor; a wall propped by a strut says strut wherever they do.

#include "report/C1RTFX.h"

namespace auflagerbegriffe {

// The phrases of the templates that name a ground anchor, each with a strut's words.
const C1RTFX::Begriffe& Steife();

} // namespace auflagerbegriffe
