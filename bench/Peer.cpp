/*
 * Finds the installed peer program and runs it through RunChild with HOME pointing at a folder of
 * its own. Callers get a Peer from Find, as the constructor is private, and Prepare creates that
 * home folder, so it belongs before the first measured run.
 */
#include "bench/Peer.h"

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

const char* const kLevel = "_iL01_";

}  // namespace

Peer::Peer(std::filesystem::path program, std::filesystem::path home)
    : program_(std::move(program)), home_(std::move(home)) {}

std::optional<Peer> Peer::Find(const std::filesystem::path& home, const char* benchmark) {
    for (const char* candidate : {"/usr/games/xmoto", "/usr/bin/xmoto"})
        if (std::filesystem::exists(candidate))
            return Peer(candidate, home);
    std::fprintf(stderr, "%s: X-Moto is not installed; no ratio\n", benchmark);
    return std::nullopt;
}

bool HaveDisplay(const char* benchmark) {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as none.
    if (display && *display)
        return true;
    std::fprintf(stderr,
                 "%s: no display; run it on an X display (scripts/bench makes one with Xvfb)\n",
                 benchmark);
    return false;
}

std::vector<std::string> Peer::Environment() const {
    return {"HOME=" + home_.string()};
}

void Peer::Prepare() const {
    std::filesystem::create_directories(home_);
    RunChild({program_.string(), "--listlevels", "--nowww"}, Environment());
}

std::vector<std::string> Peer::MenuArgs() const {
    return {program_.string(), "--nowww", "-win", "-res", "1280x720"};
}

ChildRun Peer::PlayLevel(double seconds) const {
    std::vector<std::string> args = MenuArgs();
    // Goes in right after the program's path, ahead of the menu's window options.
    args.insert(args.begin() + 1, {"--level", kLevel});
    // With a time given, RunChild takes a game still running at that point as finished and an
    // earlier exit as a failure.
    return RunChild(args, Environment(), seconds);
}

}  // namespace bench
