#pragma once
// A recorded run: which level it was (and with which vehicle), what it needs to be played again
// the same (the game's version, the level data's fingerprint, the random seed), what it claims
// happened (outcome, run clock, coins or score) and the controls of every physics step from the
// level start. The simulation is deterministic, so the controls alone replay the run exactly.
// docs/REPLAYS.md describes the file.
#include <cstdint>
#include <string>
#include <vector>

namespace replay {

// Which of the game's two flows the level belongs to.
enum class Flow : std::uint8_t {
    Career = 0,  // the main game: a mode, a level of it and one of the four vehicles
    Bike = 1,    // the bike flow: a level scene "level<n>" and one of the three bicycles
};

// How the run ended; None for a run left before it was decided.
enum class Outcome : std::uint8_t { None = 0, Finish = 1, Wreck = 2, OutOfFuel = 3, Fall = 4 };

// The controls of one physics step, as bits.
namespace controls {
constexpr std::uint8_t kGas = 1;
constexpr std::uint8_t kBrake = 2;
constexpr std::uint8_t kLeanBack = 4;
constexpr std::uint8_t kLeanForward = 8;
constexpr std::uint8_t kJump = 16;  // a jump asked for in this step
constexpr std::uint8_t kAll = 31;
}  // namespace controls

struct LevelId {
    Flow flow = Flow::Career;
    int mode = 0;     // Career: 0 to 2; Bike: 0
    int level = 0;    // Career: the level within the mode, 0 to 14; Bike: n of "level<n>"
    int vehicle = 0;  // Career: 0 to 3; Bike: the bicycle, 1 to 3
    bool operator==(const LevelId&) const = default;
};

struct Replay {
    LevelId level;
    std::string gameVersion;
    std::uint64_t fingerprint = 0;
    std::uint64_t seed = 0;
    std::int64_t recordedAt = 0;  // seconds since 1970, UTC
    Outcome outcome = Outcome::None;
    int runSteps = 0;  // the run clock at the outcome, in physics steps
    int coins = 0;     // Career: coins picked up on the course; Bike: the ride's score
    std::vector<std::uint8_t> steps;  // the controls of each physics step from the level start

    // The controls of step `index` (from 0); nothing held past the end.
    std::uint8_t ControlsAt(std::size_t index) const {
        return index < steps.size() ? steps[index] : 0;
    }
};

// The level as a player names it: "level 7", "Hill Course level 3", "the Long Run",
// "bike level 12".
std::string LevelName(const LevelId& level);
const char* OutcomeName(Outcome outcome);  // "finish", "wreck", "fuel", "fall" or "none"

}  // namespace replay
