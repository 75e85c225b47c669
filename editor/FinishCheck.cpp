/*
 * Writes a level to a file, starts the game's program on it as a child process and later reads the
 * report that the child leaves. Start launches the child and returns at once; Poll is then called
 * again and again until it gives a result or a reason. The child's id is the whole state of the
 * run: above zero there is a child to wait for, and each path that reaps it sets the id back to
 * -1. Describe turns a result into a line for the player.
 */
#include "editor/FinishCheck.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/InputFile.h"
#include "engine/core/JsonFile.h"
#include "game/LevelFile.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace editor {

FinishCheck::~FinishCheck() {
    // The wait after the kill reaps the child, which would otherwise stay behind as a zombie.
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
}

bool FinishCheck::Start(const std::filesystem::path& program, const game::LevelDocument& level,
                        const std::filesystem::path& folder, int vehicle, std::string& why) {
#if defined(__EMSCRIPTEN__)
    (void)program, (void)level, (void)folder, (void)vehicle;
    why = "the browser cannot run a check beside the game";
    return false;
#else
    if (child_ > 0) {
        why = "a check is running already";
        return false;
    }
    if (program.empty() || folder.empty()) {
        why = "there is no program or folder to check with";
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / "check.json";
    if (!game::WriteLevelFile(file, level, why))
        return false;
    report_ = folder / "check-report.json";
    // A drive that dies before it reports must not be judged by the report of the one before.
    std::filesystem::remove(report_, ignored);
    const std::vector<std::string> args = {program.string(),
                                           "--headless",
                                           "--play",
                                           file.string(),
                                           "--autopilot",
                                           "--set",
                                           "CurrentVehicle=" + std::to_string(vehicle),
                                           "--report",
                                           report_.string()};
    // These pointers reach into the strings of args, so args has to live until the spawn returns.
    // The list ends with a null, as posix_spawn expects.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&child_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    startedAt_ = std::chrono::steady_clock::now();
    // posix_spawn returns its error number instead of setting errno, and may leave the child's id
    // undefined, so the id is reset.
    if (rc != 0) {
        child_ = -1;
        why = "cannot start " + program.string() + ": " + std::generic_category().message(rc);
        return false;
    }
    return true;
#endif
}

// A result or a failure is told once: the child's id is cleared by then, so later calls return
// nullopt with an empty reason until the next Start.
std::optional<FinishCheck::Result> FinishCheck::Poll(std::string& why) {
    why.clear();
    if (child_ <= 0)
        return std::nullopt;
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) != child_) {
        // A drive that goes on and on (the vehicle stuck where its fuel lasts) is given up.
        if (std::chrono::steady_clock::now() - startedAt_ < std::chrono::seconds(kLongestWait))
            return std::nullopt;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        child_ = -1;
        Result gaveUp;
        gaveUp.cause = "time";
        return gaveUp;
    }
    // The child is reaped, and the system may give its id to another process, so it must not be
    // killed or waited for again.
    child_ = -1;
    std::string text;
    engine::InputFailure failure;
    if (!engine::ReadInputFile(report_, 1u << 24, text, failure)) {
        why = "the check's drive left no report (" + failure.Text(report_.string()) + ")";
        return std::nullopt;
    }
    try {
        const engine::Json report = engine::ParseJson(text, report_.string());
        Result result;
        result.finished = report.value("outcome", "") == "complete";
        result.cause = report.value("cause", "");
        // A report without a cause gets the one that Describe words as not reaching the finish.
        if (result.cause.empty())
            result.cause = "time";
        result.seconds = report.value("seconds", 0.0);
        result.fuelLeft = report.value("fuelLeft", 0.f);
        result.reachedX = report.value("reachedX", 0.f);
        return result;
    } catch (const engine::DataError& e) {
        why = e.what();
    } catch (const engine::Json::exception& e) {
        why = report_.string() + ": " + e.what();
    }
    return std::nullopt;
}

std::string Describe(const FinishCheck::Result& result) {
    char text[160];
    // Rounded, not cut: a fuelLeft of 0.917 shows as 92%.
    if (result.finished)
        std::snprintf(text, sizeof text, "Yes: finished in %.1f s with %d%% of the fuel left",
                      result.seconds, static_cast<int>(std::lround(result.fuelLeft * 100.f)));
    else if (result.cause == "fuel")
        std::snprintf(text, sizeof text, "No: out of fuel at %.0f m", result.reachedX);
    else if (result.cause == "wreck")
        std::snprintf(text, sizeof text, "No: the autopilot was wrecked at %.0f m",
                      result.reachedX);
    else
        std::snprintf(text, sizeof text, "No: the autopilot did not reach the finish within %d s",
                      FinishCheck::kLongestWait);
    return text;
}

}  // namespace editor
