/*
 * Starts programs with posix_spawn and tells how they ended and what they used. RunChild builds on
 * Spawn and waits with wait4, which reaps the child and fills in its resource usage in one call. A
 * caller that wants a program left running keeps the SpawnedChild, may ask Ended repeatedly, and
 * calls Stop once: after that the pid is reaped and no longer names the child.
 */
#include "bench/ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string_view>
#include <thread>

extern char** environ;

namespace bench {
namespace {

std::string_view NameOf(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

}  // namespace

SpawnedChild Spawn(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment) {
    // posix_spawn takes arrays of mutable char pointers, so the strings are copied; the stores
    // must stay unchanged while the pointers are in use.
    std::vector<std::string> argStore = args;
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore = environment;
    std::vector<char*> env;
    for (std::string& e : envStore)
        env.push_back(e.data());
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        // Whole names are compared: a given HOME=/x drops the inherited HOME but leaves HOMEDIR.
        for (const std::string& mine : environment)
            replaced = replaced || NameOf(mine) == NameOf(*e);
        if (!replaced)
            env.push_back(*e);
    }
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawn does not search PATH, so args[0] has to be a path to the program.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    return {spawned == 0 ? child : 0};
}

bool SpawnedChild::Ended() const {
    // Left unreaped, so Stop still finds it.
    siginfo_t info{};
    // With WNOHANG, si_pid stays 0 while the child runs. A failing waitid also counts as ended, so
    // a polling caller does not wait for a child that is gone.
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid != 0;
}

// Needs a nonzero pid, since kill with 0 signals this process's whole group.
void SpawnedChild::Stop() const {
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
}

ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                  std::optional<double> stopAfterSeconds) {
    ChildRun run;
    const pid_t child = Spawn(args, environment).pid;
    if (!child) {
        run.problem = "cannot start " + args[0];
        return run;
    }
    run.started = true;
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    int status = 0;
    rusage usage{};
    const auto begin = std::chrono::steady_clock::now();
    bool stoppedByUs = false;
    if (stopAfterSeconds) {
        const auto deadline = begin + std::chrono::duration<double>(*stopAfterSeconds);
        // wait4 gives 0 while the child runs. The poll comes every 20 ms, so the stop may fall
        // that much after the deadline.
        while (wait4(child, &status, WNOHANG, &usage) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(child, SIGINT);
                wait4(child, &status, 0, &usage);
                stoppedByUs = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else {
        wait4(child, &status, 0, &usage);
    }
    if (stopAfterSeconds) {
        run.finished = stoppedByUs;
        if (!stoppedByUs)
            run.problem = args[0] + " ended by itself after " +
                          std::to_string(std::chrono::duration<double>(
                                             std::chrono::steady_clock::now() - begin)
                                             .count()) +
                          " s, before it was to be stopped";
    } else {
        run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!run.finished)
            run.problem = args[0] + " did not finish its run";
    }
    run.peakHidden = usage.ru_maxrss <= self.ru_maxrss;
    // Linux gives ru_maxrss in KiB: 204800 becomes 200 MiB.
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

// Two steps up from the running benchmark: build/bench/some_bench gives build, then
// build/app/torquetrail.
std::filesystem::path GameProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" /
           "torquetrail";
}

}  // namespace bench
