#include "platform/TestStop.h"

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

// Sends the process `signal` where the environment asks for it with ZIRF_TEST_<kind>_<step>.
void StopWhereAsked([[maybe_unused]] const char* kind, [[maybe_unused]] const char* step,
                    [[maybe_unused]] int signal) {
#ifdef ZIRF_TEST_STOPS
    if (std::getenv((std::string("ZIRF_TEST_") + kind + "_" + step).c_str()) != nullptr) {
        raise(signal);
    }
#endif
}

} // namespace

void QEL_TestStop(const char* step) {
    StopWhereAsked("KILL", step, SIGKILL);
}

void QEL_TestPause(const char* step) {
    StopWhereAsked("PAUSE", step, SIGSTOP);
}
