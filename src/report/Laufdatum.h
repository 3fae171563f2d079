#pragma once

// The date of a run as the report's head prints it (DD.MM.YYYY). Where SOURCE_DATE_EPOCH is
// set, the date is that of its seconds since 1970 (UTC), so that a report written again
// from the same input is the same byte for byte; else today's local date.

#include <ctime>
#include <optional>
#include <string>

namespace laufdatum {

// The date of `sourceDateEpoch` (the variable's text, nullptr where it is not set) or of
// `jetzt`; nothing where the variable is set but holds no whole number of seconds from 0 on.
std::optional<std::string> Datum(const char* sourceDateEpoch, std::time_t jetzt);

} // namespace laufdatum
