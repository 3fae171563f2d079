#pragma once

#include "platform/HeldOutputs.h"

#include <string>

// Why the host cannot write an output file of a run (the result document, the report),
// named `fileName` in the host's words, in the folder of its pair name, opened already;
// "" when it can. `folderChecked`: the folder passed for the other output of the pair a
// moment ago, and is not asked again.
std::string OutputFileProblem(const std::string& fileName, const QEL_PairName& pair,
                              bool folderChecked = false);
