#pragma once

// Stop points of the test build. At a kill point the process kills itself outright (as
// the kernel's out-of-memory killer or a crash would) at a chosen step, when the
// environment asks for it with ZIRF_TEST_KILL_<step>. At a pause point it stops itself
// (SIGSTOP) when the environment asks with ZIRF_TEST_PAUSE_<step>, so that a test can
// change the file system between two steps, exactly there, and let it go on (SIGCONT).
// No other build has stop points.
void QEL_TestStop(const char* step);
void QEL_TestPause(const char* step);
