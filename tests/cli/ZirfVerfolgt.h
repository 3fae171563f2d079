#pragma once

// A call of the host program whose system calls the test follows (ptrace), to change a
// folder right before the call looks at a name there or opens it, as another user who
// races the call would, but at exactly that moment rather than by luck.

#include "ZirfProzess.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <signal.h>
#include <string>
#include <string_view>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// How a call looks at a name: checks what stands there (stat, access, readlink) or
// opens it.
enum class ZirfZugriff { Pruefen, Oeffnen };

// A look of the call at a name: how, and the name's full path as the call reached it.
struct ZirfBlick {
    ZirfZugriff zugriff;
    std::filesystem::path pfad;
};

namespace zirf_verfolgt {

// The system calls that name a path: where their folder and their path lie among the
// arguments (no folder: -1), and how they look at it.
struct PfadAufruf {
    long nummer;
    int ordner;
    int pfad;
    ZirfZugriff zugriff;
};

inline const std::vector<PfadAufruf>& PfadAufrufe() {
    static const std::vector<PfadAufruf> aufrufe = {
        {SYS_openat, 0, 1, ZirfZugriff::Oeffnen},
#ifdef SYS_openat2
        {SYS_openat2, 0, 1, ZirfZugriff::Oeffnen},
#endif
#ifdef SYS_open
        {SYS_open, -1, 0, ZirfZugriff::Oeffnen},
#endif
        {SYS_newfstatat, 0, 1, ZirfZugriff::Pruefen}, {SYS_statx, 0, 1, ZirfZugriff::Pruefen},
        {SYS_faccessat, 0, 1, ZirfZugriff::Pruefen},
#ifdef SYS_faccessat2
        {SYS_faccessat2, 0, 1, ZirfZugriff::Pruefen},
#endif
        {SYS_readlinkat, 0, 1, ZirfZugriff::Pruefen},
#ifdef SYS_stat
        {SYS_stat, -1, 0, ZirfZugriff::Pruefen},      {SYS_lstat, -1, 0, ZirfZugriff::Pruefen},
        {SYS_access, -1, 0, ZirfZugriff::Pruefen},    {SYS_readlink, -1, 0, ZirfZugriff::Pruefen},
#endif
    };
    return aufrufe;
}

// A text in the memory of the process (read up to its zero byte, a page at a time, so
// that no read passes into a page the process does not have).
inline std::string TextIn(pid_t pid, unsigned long long adresse) {
    constexpr std::size_t kSeite = 4096;
    constexpr std::size_t kHoechstens = 4 * kSeite;
    const int mem = open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    std::string text;
    char stueck[kSeite];
    while (mem >= 0 && text.size() < kHoechstens) {
        const unsigned long long von = adresse + text.size();
        const std::size_t laenge = kSeite - von % kSeite;
        const ssize_t n = pread(mem, stueck, laenge, static_cast<off_t>(von));
        if (n <= 0) {
            break;
        }
        const std::string_view gelesen(stueck, static_cast<std::size_t>(n));
        const std::size_t ende = gelesen.find('\0');
        text += gelesen.substr(0, ende);
        if (ende != std::string_view::npos) {
            break;
        }
    }
    if (mem >= 0) {
        close(mem);
    }
    return text;
}

inline std::string Verweis(const std::string& link) {
    std::error_code ec;
    return std::filesystem::read_symlink(link, ec).string();
}

// The full path of a name the process gives relative to a folder it holds open (or its
// current folder).
inline std::filesystem::path VollerPfad(pid_t pid, int ordner, const std::string& pfad) {
    if (pfad.starts_with('/')) {
        return pfad;
    }
    const std::string prozess = "/proc/" + std::to_string(pid);
    const std::string basis = ordner == AT_FDCWD
                                  ? Verweis(prozess + "/cwd")
                                  : Verweis(prozess + "/fd/" + std::to_string(ordner));
    return std::filesystem::path(basis) / pfad;
}

} // namespace zirf_verfolgt

// Runs zirf (as StartZirf, the sanitizer's leak check off: it cannot run in a process
// another follows) and calls `vor` before each system call of it that checks or opens a
// name, with what the call is about to do; waits for its end. Its exit status (-1 when
// it did not end by itself), or -2 when the system lets no process follow another.
inline int RunZirfVerfolgt(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& env, const std::filesystem::path& err,
                           const std::function<void(const ZirfBlick&)>& vor) {
    std::vector<std::string> args = ZirfArgumente(arguments);
    std::vector<std::string> assignments = env;
    assignments.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    std::vector<std::string> environment = ZirfUmgebung(assignments);
    std::vector<char*> argv = ZeigerAuf(args);
    std::vector<char*> envp = ZeigerAuf(environment);
    const std::string errName = err.string();
    const pid_t pid = fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        ZirfKindVorbereiten(errName.c_str());
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(125);
        }
        raise(SIGSTOP);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
        return WIFEXITED(status) && WEXITSTATUS(status) == 125 ? -2 : -1;
    }
    if (ptrace(PTRACE_SETOPTIONS, pid, nullptr,
               PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC) != 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -2;
    }
    int signal = 0;
    while (ptrace(PTRACE_SYSCALL, pid, nullptr, signal) == 0 && waitpid(pid, &status, 0) == pid) {
        signal = 0;
        if (WIFEXITED(status)) {
            return WEXITSTATUS(status);
        }
        if (WIFSIGNALED(status)) {
            return -1;
        }
        const int stop = WSTOPSIG(status);
        if (stop == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 ||
                info.op != PTRACE_SYSCALL_INFO_ENTRY) {
                continue;
            }
            for (const zirf_verfolgt::PfadAufruf& aufruf : zirf_verfolgt::PfadAufrufe()) {
                if (static_cast<long>(info.entry.nr) != aufruf.nummer) {
                    continue;
                }
                const int ordner =
                    aufruf.ordner < 0 ? AT_FDCWD : static_cast<int>(info.entry.args[aufruf.ordner]);
                const std::string pfad = zirf_verfolgt::TextIn(pid, info.entry.args[aufruf.pfad]);
                vor({aufruf.zugriff, zirf_verfolgt::VollerPfad(pid, ordner, pfad)});
            }
        } else if (stop != SIGTRAP) {
            // A signal of the process's own goes on to it; the stops of the following
            // (the start of the program) do not.
            signal = stop;
        }
    }
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
