#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The text of a file of the source tree, given relative to its root.
inline std::string SourceText(const std::string& relativePath) {
    std::ifstream in(std::string(ZIRF_SOURCE_DIR) + "/" + relativePath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The examples shipped in examples/, by name without ".xml".
inline const std::vector<std::string>& ExampleNames() {
    static const std::vector<std::string> kNamen = {
        "anker_eingespannt", "anker_frei",    "anker_sand",           "anker_zu_kurz",
        "kragwand",          "kragwand_sand", "kragwand_sand_lasten",
    };
    return kNamen;
}

// The example that fails a check on purpose (its anchor is too short for the deep slip
// line); every other example passes every check it runs.
inline constexpr const char* kExampleFailingOnPurpose = "anker_zu_kurz";

// The text of a document in examples/, for tests that need a wall the whole run can compute.
inline std::string ExampleText(const std::string& name) {
    return SourceText("examples/" + name);
}
