#pragma once

// A stop point of the test build: the process kills itself outright (as the kernel's
// out-of-memory killer or a crash would) at a chosen step, when the environment asks for
// it with ZIRF_TEST_KILL_<step>. No other build has stop points.
void QEL_TestStop(const char* step);
