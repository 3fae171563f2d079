#pragma once

#include "platform/FailedChecks.h"
#include "platform/MessageBox.h"

#include <string>

// What the host program shows on stderr: the run's status texts, progress and end
// (unless quiet) and every message box. On a terminal the status and the progress are one
// line, drawn again in place at each step; elsewhere (a file, a pipe) each is a line of
// its own.
void ShowHostMessage(int value, int maximum, const std::string& text);
// Names the input whose run the following messages are of, as the other lines of its run
// name it ("[2/6] NAME.xml").
void SetRunLabel(const std::string& label);
// Each line of a message, after the run's prefix and what it tells: "zirf: NAME.xml:
// Warnung: …" (the run goes on) or "zirf: NAME.xml: Fehler: …" (the error that ends it). The
// line naming the program's module of an error only with the developer switch.
void ShowMessageBox(const std::string& text, QEL_MessageKind kind);
// Ends the line drawn in place, so that what follows starts a line of its own.
void EndProgressLine();
// Says a check whose verdict failed, after the lines of the run it is of, also in a
// quiet call: "zirf: NAME.xml: Nachweis nicht erfüllt: Herausziehen des Ankers, Ausnutzung
// 2.39, LK 1". `input` is the input as the other lines of its run name it ("[2/6] NAME.xml").
void ShowFailedCheck(const std::string& input, const QEL_FailedCheck& check);
// Says that the call waits for an output folder that another process holds, and whom it
// waits for: "zirf: waiting for DIR, locked by zirf (process 1234)".
void ShowLockWait(const std::string& folder, int process, const std::string& program);
