#include "platform/TestStop.h"

#include <csignal>
#include <cstdlib>
#include <string>

void QEL_TestStop(const char* step) {
#ifdef ZIRF_TEST_STOPS
    if (std::getenv((std::string("ZIRF_TEST_KILL_") + step).c_str()) != nullptr) {
        raise(SIGKILL);
    }
#else
    static_cast<void>(step);
#endif
}
