/*
 * Keeps noted failed checks in one process-wide list, created on first use, which noting appends
 * to and clearing empties.
 */
#include "platform/FailedChecks.h"

#include <utility>

namespace {

std::vector<QEL_FailedCheck>& Noted() {
    static std::vector<QEL_FailedCheck> noted;
    return noted;
}

} // namespace

void QEL_NoteFailedCheck(QEL_FailedCheck check) {
    Noted().push_back(std::move(check));
}

const std::vector<QEL_FailedCheck>& QEL_FailedChecks() {
    return Noted();
}

void QEL_ClearFailedChecks() {
    Noted().clear();
}
