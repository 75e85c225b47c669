/*
 * Runs a command as a child process and waits for it, with its output sent to files in the launch
 * folder. The command line and environment are built first, then the child is spawned under a
 * temporary file-size limit. A polling loop sends the requested signals and kills the child at the
 * timeout. The output files are read back once the child has been waited for.
 */
#include "ProgramFixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace apptest {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string.
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Keeps the equals sign: "TMPDIR=/x" gives "TMPDIR=". An entry without one gives an empty string,
// as npos + 1 wraps to 0.
std::string NameOf(std::string_view entry) {
    return std::string(entry.substr(0, entry.find('=') + 1));
}

// The test's environment with `own` over it; "NAME=" entries take NAME out.
std::vector<std::string> Environment(const std::vector<std::string>& own) {
    std::vector<std::string> env;
    // An entry must not be empty, since back() needs a character. A bare "NAME=" is skipped here
    // but still keeps the inherited NAME out below.
    for (const std::string& e : own)
        if (e.back() != '=')
            env.push_back(e);
    for (char** e = environ; *e; ++e) {
        const std::string name = NameOf(*e);
        if (std::none_of(own.begin(), own.end(),
                         [&](const std::string& o) { return NameOf(o) == name; }))
            env.push_back(*e);
    }
    return env;
}

}  // namespace

ProgramResult RunProgram(const ProgramLaunch& launch) {
    std::vector<std::string> args = launch.args;
    args.insert(args.begin(), TORQUETRAIL_PATH);
    // Goes in last to stand first: timeout, 1, the program, its options.
    args.insert(args.begin(), launch.wrapper.begin(), launch.wrapper.end());
    std::vector<char*> argv;
    // The pointers refer into `args`, which must not change until the spawn.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = Environment(launch.env);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string out = (launch.dir / "stdout.txt").string();
    const std::string err = (launch.dir / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in the order added, so both files are opened before the change of folder and a
    // relative `dir` still resolves.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, launch.dir.c_str());
    ProgramResult result;
    pid_t child = 0;
    // The child inherits the limit; this process writes nothing meanwhile.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    // A soft limit above the hard one would be refused.
    limited.rlim_cur = std::min(launch.fileSizeLimit, before.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool started =
        posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    setrlimit(RLIMIT_FSIZE, &before);
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return result;

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool signalled = false;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        // The signal goes to the process spawned, which is the wrapper if there is one.
        if (launch.signalAfterSeconds && !signalled && elapsed() >= *launch.signalAfterSeconds) {
            for (int sent = 0; sent < launch.signalCount; ++sent)
                kill(child, launch.signal);
            signalled = true;
        }
        if (elapsed() > launch.timeoutSeconds) {
            kill(child, SIGKILL);
            // Reaps the killed child, so no zombie stays behind.
            waitpid(child, &status, 0);
            result.hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A program that catches SIGTERM and exits with 143 reports 143; one that dies of the signal
    // keeps -1.
    if (!result.hung && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.out = ReadAll(out);
    result.errors = ReadAll(err);
    return result;
}

}  // namespace apptest
