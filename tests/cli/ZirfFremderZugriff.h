#pragma once

// Calls of the host program beside another user: a call made as a user of its own
// (the test, as root, takes the user's ids in the started process), and a call whose
// system calls the test follows (ptrace) to change a folder right before the call looks
// at a name there or opens it, as another user who races the call would, but at exactly
// that moment rather than by luck.

#include "ZirfProzess.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <signal.h>
#include <string>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A user a call runs as: its ids and its groups beyond its own.
struct ZirfNutzer {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> gruppen;
};

namespace zirf_fremd {

// In the started process, before it becomes zirf: stdin and stdout from and to /dev/null,
// stderr into the file, no core file, limited processor time. Only calls that are safe
// between fork and exec.
inline void KindVorbereiten(const char* err) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    const int fehler = open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || fehler < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(fehler, 2) < 0) {
        _exit(127);
    }
    const rlimit zeit{kZirfProzessorSekunden, kZirfProzessorSekunden + 5};
    const rlimit kernDatei{0, 0};
    setrlimit(RLIMIT_CPU, &zeit);
    setrlimit(RLIMIT_CORE, &kernDatei);
}

} // namespace zirf_fremd

// Starts zirf as the user (as StartZirf otherwise); the process id, -1 when it cannot
// start. Needs root.
inline pid_t StartZirfAls(const ZirfNutzer& nutzer, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& env, const std::filesystem::path& err) {
    std::vector<std::string> args = ZirfArgumente(arguments);
    std::vector<std::string> environment = ZirfUmgebung(env);
    std::vector<char*> argv = ZeigerAuf(args);
    std::vector<char*> envp = ZeigerAuf(environment);
    const std::string errName = err.string();
    const pid_t pid = fork();
    if (pid == 0) {
        zirf_fremd::KindVorbereiten(errName.c_str());
        if (setgroups(nutzer.gruppen.size(), nutzer.gruppen.data()) != 0 ||
            setresgid(nutzer.gid, nutzer.gid, nutzer.gid) != 0 ||
            setresuid(nutzer.uid, nutzer.uid, nutzer.uid) != 0) {
            _exit(126);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// Whether the user may run zirf and reach the folder (its folders beyond it open to the
// user). Needs root.
inline bool ZirfFuerNutzer(const ZirfNutzer& nutzer, const std::filesystem::path& folder) {
    const std::string program = ZirfArgumente({}).front();
    const std::string ordner = folder.string();
    const pid_t pid = fork();
    if (pid == 0) {
        const bool darf = setgroups(nutzer.gruppen.size(), nutzer.gruppen.data()) == 0 &&
                          setresgid(nutzer.gid, nutzer.gid, nutzer.gid) == 0 &&
                          setresuid(nutzer.uid, nutzer.uid, nutzer.uid) == 0 &&
                          access(program.c_str(), X_OK) == 0 && access(ordner.c_str(), X_OK) == 0;
        _exit(darf ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// How a call looks at a name: checks what stands there (stat, access, readlink) or
// opens it.
enum class ZirfZugriff { Pruefen, Oeffnen };

// A look of the call at a name: how, and the name's full path as the call reached it.
struct ZirfBlick {
    ZirfZugriff zugriff;
    std::filesystem::path pfad;
};

namespace zirf_fremd {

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

} // namespace zirf_fremd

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
        zirf_fremd::KindVorbereiten(errName.c_str());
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
            for (const zirf_fremd::PfadAufruf& aufruf : zirf_fremd::PfadAufrufe()) {
                if (static_cast<long>(info.entry.nr) != aufruf.nummer) {
                    continue;
                }
                const int ordner =
                    aufruf.ordner < 0 ? AT_FDCWD : static_cast<int>(info.entry.args[aufruf.ordner]);
                const std::string pfad = zirf_fremd::TextIn(pid, info.entry.args[aufruf.pfad]);
                vor({aufruf.zugriff, zirf_fremd::VollerPfad(pid, ordner, pfad)});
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
