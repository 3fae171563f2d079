#include "cli/HostConsole.h"

#include "platform/Kernel.h"

#include <cstdio>
#include <sstream>
#include <unistd.h>

namespace {

// The status and progress of the running input, as the terminal shows them.
struct ProgressLine {
    bool terminal = isatty(STDERR_FILENO) != 0;
    bool open = false; // drawn, and no newline after it yet
    std::string status;
    int value = 0;
    int maximum = 0;
};

ProgressLine& Line() {
    static ProgressLine line;
    return line;
}

// The input of the run under way, as its lines name it ("[2/6] NAME.xml").
std::string& RunLabel() {
    static std::string label;
    return label;
}

// Where in the program an error arose is for the developer, not the user.
constexpr const char* kModulZeile = "im Modul: ";

// Back to the start of the line, and the rest of a longer text before cleared.
void Draw(ProgressLine& line) {
    std::fputs("\r\033[K", stderr);
    if (line.maximum > 0) {
        std::fprintf(stderr, "[%3d/%d] ", line.value, line.maximum);
    }
    std::fputs(line.status.c_str(), stderr);
    line.open = true;
}

void ShowOnTerminal(ProgressLine& line, int value, int maximum, const std::string& text) {
    // The run clears its status text ("2 ") right after each one; the line keeps it, so
    // that it names the step under way.
    if (text.rfind("1 ", 0) == 0) {
        line.status = text.substr(2);
    } else if (text == "p") {
        line.value = value;
        line.maximum = maximum;
    } else if (text == "e") {
        EndProgressLine();
        std::fputs("end of run\n", stderr);
        line.status.clear();
        line.value = line.maximum = 0;
        return;
    } else {
        return;
    }
    Draw(line);
}

} // namespace

void ShowHostMessage(int value, int maximum, const std::string& text) {
    ProgressLine& line = Line();
    if (line.terminal) {
        ShowOnTerminal(line, value, maximum, text);
    } else if (text.rfind("1 ", 0) == 0) {
        std::fprintf(stderr, "status: %s\n", text.c_str() + 2);
    } else if (text == "p") {
        std::fprintf(stderr, "progress: %d/%d\n", value, maximum);
    } else if (text == "e") {
        std::fprintf(stderr, "end of run\n");
    }
    // "2 " only clears the status text: nothing to show.
}

void SetRunLabel(const std::string& label) {
    RunLabel() = label;
}

void ShowMessageBox(const std::string& text, QEL_MessageKind kind) {
    EndProgressLine();
    const std::string prefix = "zirf: " + (RunLabel().empty() ? "" : RunLabel() + ": ") +
                               (kind == QEL_MessageKind::Error ? "Fehler: " : "Warnung: ");
    const bool entwickler = QEL_IsDeveloperSwitchOn();
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.empty() || (!entwickler && zeile.rfind(kModulZeile, 0) == 0)) {
            continue;
        }
        std::fprintf(stderr, "%s%s\n", prefix.c_str(), zeile.c_str());
    }
}

void EndProgressLine() {
    ProgressLine& line = Line();
    if (line.open) {
        std::fputc('\n', stderr);
        line.open = false;
    }
}

void ShowLockWait(const std::string& folder, int process, const std::string& program) {
    EndProgressLine();
    const std::string holder =
        process <= 0 ? std::string("another process")
                     : (program.empty() ? std::string("process ") + std::to_string(process)
                                        : program + " (process " + std::to_string(process) + ")");
    std::fprintf(stderr, "zirf: waiting for %s, locked by %s\n", folder.c_str(), holder.c_str());
}

void ShowFailedCheck(const std::string& input, const QEL_FailedCheck& check) {
    EndProgressLine();
    std::string text = "zirf: " + input + ": Nachweis nicht erfüllt: " + check.check +
                       ", Ausnutzung " +
                       (check.utilisation.empty() ? "nicht bestimmbar" : check.utilisation);
    if (!check.state.empty()) {
        text += ", " + check.state;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}
