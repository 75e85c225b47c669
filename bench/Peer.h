#pragma once
// X-Moto (Debian's `xmoto`, an independent open-source 2D driving game), the peer the windowed
// figures are set against: run in the same display as the game, in a home folder of its own.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/ChildRun.h"

namespace bench {

class Peer {
  public:
    // X-Moto where it is installed, with `home` as its home folder; empty, said on standard
    // error for `benchmark`, when it is not.
    static std::optional<Peer> Find(const std::filesystem::path& home, const char* benchmark);

    // Builds its level database, which it does on its first start.
    void Prepare() const;
    // Its command line to its main menu at 1280x720 in a window.
    std::vector<std::string> MenuArgs() const;
    // Plays one of its own levels for `seconds`, at its own frame cap.
    ChildRun PlayLevel(double seconds) const;
    // What its environment changes (its home folder).
    std::vector<std::string> Environment() const;

  private:
    Peer(std::filesystem::path program, std::filesystem::path home);

    std::filesystem::path program_;
    std::filesystem::path home_;
};

// Whether there is an X display to measure in; when not, says so on standard error for
// `benchmark` (scripts/bench runs the windowed benchmarks on a display of its own).
bool HaveDisplay(const char* benchmark);

}  // namespace bench
