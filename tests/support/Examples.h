#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

// The text of a file of the source tree, given relative to its root.
inline std::string SourceText(const std::string& relativePath) {
    std::ifstream in(std::string(ZIRF_SOURCE_DIR) + "/" + relativePath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a document in examples/, for tests that need a wall the whole run can compute.
inline std::string ExampleText(const std::string& name) {
    return SourceText("examples/" + name);
}

// A document with only the partial factors that a run of kragwand or of an anchored example
// takes, gamma_g_1 and gep1. The examples (and the documents made from them) give those of
// every design situation and kind, and a run names the others in a warning (status 3): tests
// of the host program, for which such a document is any that completes without a word, take
// it without them.
inline std::string WithTheFactorsItTakes(const std::string& text) {
    static const std::regex kNichtGenommen(
        R"( (gamma_g_[23]|gamma_q_[123]|gamma_a_[123]|gamma_e0g_[123]|gep[23]|ggr[123]|ggl[123])="[^"]*")");
    return std::regex_replace(text, kNichtGenommen, "");
}
inline std::string ExampleTextWithTheFactorsItTakes(const std::string& name) {
    return WithTheFactorsItTakes(ExampleText(name));
}
