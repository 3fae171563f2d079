#include "platform/TestStop.h"

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

[[maybe_unused]] bool Asked(const char* kind, const char* step) {
    return std::getenv((std::string("ZIRF_TEST_") + kind + "_" + step).c_str()) != nullptr;
}

} // namespace

void QEL_TestStop(const char* step) {
#ifdef ZIRF_TEST_STOPS
    if (Asked("KILL", step)) {
        raise(SIGKILL);
    }
#else
    static_cast<void>(step);
#endif
}

void QEL_TestPause(const char* step) {
#ifdef ZIRF_TEST_STOPS
    if (Asked("PAUSE", step)) {
        raise(SIGSTOP);
    }
#else
    static_cast<void>(step);
#endif
}
