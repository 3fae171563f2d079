#pragma once

// A call of the host program made as a user of its own: the test, as root, takes the
// user's ids in the started process.

#include "ZirfProzess.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/stat.h>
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

// The user's own folder of state (where calls keep their records of outputs on their way
// in place), beside this process's: the user's, closed to others. Needs root.
inline std::string ZustandVon(const ZirfNutzer& nutzer) {
    const char* eigener = std::getenv("XDG_STATE_HOME");
    const std::string ordner =
        (eigener != nullptr && eigener[0] == '/'
             ? std::string(eigener)
             : std::filesystem::temp_directory_path().string() + "/zirf-tests-state") +
        "-" + std::to_string(nutzer.uid);
    mkdir(ordner.c_str(), 0700);
    const bool eigen =
        chown(ordner.c_str(), nutzer.uid, nutzer.gid) == 0 && chmod(ordner.c_str(), 0700) == 0;
    return eigen ? ordner : std::string("/keiner");
}

// Starts zirf as the user (as StartZirf otherwise), with a folder of state of the user's
// own unless `env` names one; the process id, -1 when it cannot start. Needs root.
inline pid_t StartZirfAls(const ZirfNutzer& nutzer, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& env, const std::filesystem::path& err) {
    std::vector<std::string> args = ZirfArgumente(arguments);
    std::vector<std::string> gesetzt = env;
    if (std::none_of(env.begin(), env.end(),
                     [](const std::string& e) { return e.starts_with("XDG_STATE_HOME="); })) {
        gesetzt.push_back("XDG_STATE_HOME=" + ZustandVon(nutzer));
    }
    std::vector<std::string> environment = ZirfUmgebung(gesetzt);
    std::vector<char*> argv = ZeigerAuf(args);
    std::vector<char*> envp = ZeigerAuf(environment);
    const std::string errName = err.string();
    const pid_t pid = fork();
    if (pid == 0) {
        ZirfKindVorbereiten(errName.c_str());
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
