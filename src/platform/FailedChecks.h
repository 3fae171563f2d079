#pragma once

#include <string>
#include <vector>

// A check whose verdict fails is a result of the run, not a message: it does not change
// how the run ended. The module notes each such verdict as its report prints it; the
// host says them where a user who reads no report looks (the command-line host on
// stderr, after the run).
struct QEL_FailedCheck {
    std::string check;       // the check, as the report's chapter names it
    std::string utilisation; // as the report prints it; "" where it has no number
    std::string state;       // the load state it is of; "" where the report names none

    bool operator==(const QEL_FailedCheck&) const = default;
};

void QEL_NoteFailedCheck(QEL_FailedCheck check);

// The checks noted since the last clear, in the order of the report.
const std::vector<QEL_FailedCheck>& QEL_FailedChecks();
void QEL_ClearFailedChecks();
