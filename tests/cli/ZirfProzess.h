#pragma once

// A call of the built host program as a process of its own, for tests that act on it
// while it runs (stop it, start another beside it) or need what it cost: started
// without a shell, limited by processor time, waited for with its resource use.

#include "../support/Prozessorzeit.h"

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// Processor time a started call may spend.
inline constexpr rlim_t kZirfProzessorSekunden = 600;

// The arguments of a call of zirf, the program first.
inline std::vector<std::string> ZirfArgumente(const std::vector<std::string>& arguments) {
    std::vector<std::string> args = {std::string(ZIRF_BINARY_DIR) + "/zirf"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return args;
}

// The environment of a call: this process's without QELUSER and TMPDIR (and without the
// variables `env` sets), with the assignments of `env` ("NAME=value") added.
inline std::vector<std::string> ZirfUmgebung(const std::vector<std::string>& env) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        bool gesetzt = v.rfind("TMPDIR=", 0) == 0 || v.rfind("QELUSER=", 0) == 0;
        for (const std::string& assignment : env) {
            gesetzt = gesetzt || v.rfind(assignment.substr(0, assignment.find('=') + 1), 0) == 0;
        }
        if (!gesetzt) {
            environment.push_back(v);
        }
    }
    environment.insert(environment.end(), env.begin(), env.end());
    return environment;
}

// The texts as the null-terminated array of pointers a program's start takes.
inline std::vector<char*> ZeigerAuf(std::vector<std::string>& texts) {
    std::vector<char*> p;
    for (std::string& t : texts) {
        p.push_back(t.data());
    }
    p.push_back(nullptr);
    return p;
}

// In the started process, before it becomes zirf: stdin and stdout from and to /dev/null,
// stderr into the file, no core file, limited processor time. Only calls that are safe
// between fork and exec.
inline void ZirfKindVorbereiten(const char* err) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    const int fehler = open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || fehler < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(fehler, 2) < 0) {
        _exit(127);
    }
    BegrenzeProzessorzeit(getpid(), kZirfProzessorSekunden);
}

// Starts zirf with the arguments; stdin and stdout go to /dev/null, stderr into the
// file `err`. The environment is ZirfUmgebung(env). The process id, -1 when it cannot
// start.
inline pid_t StartZirf(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& env, const std::filesystem::path& err) {
    std::vector<std::string> args = ZirfArgumente(arguments);
    std::vector<std::string> environment = ZirfUmgebung(env);
    std::vector<char*> argv = ZeigerAuf(args);
    std::vector<char*> envp = ZeigerAuf(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return -1;
    }
    BegrenzeProzessorzeit(pid, kZirfProzessorSekunden);
    return pid;
}

// How a started call ended.
struct ZirfEnde {
    int status = -1;         // exit status; -1 when it did not end by itself
    int signal = 0;          // the signal that ended it otherwise
    double cpuSeconds = 0.0; // processor time it spent
    long peakKiB = 0;        // its largest resident memory
};

inline ZirfEnde WaitZirf(pid_t pid) {
    int raw = 0;
    rusage usage{};
    ZirfEnde ende;
    if (wait4(pid, &raw, 0, &usage) != pid) {
        return ende;
    }
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    ende.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ende.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    ende.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    ende.peakKiB = usage.ru_maxrss;
    return ende;
}
