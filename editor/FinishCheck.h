#pragma once
// "Can it be finished?": the game's own program plays the level headless with the autopilot,
// in a process of its own, so the editor goes on while it drives; the run's report tells
// whether it reached the finish, in what time and with how much fuel left, or how and where it
// stopped. A run still going when the check is dropped is ended.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "game/LevelDocument.h"

namespace editor {

class FinishCheck {
  public:
    // The longest the check waits for its drive, in seconds of real time.
    static constexpr int kLongestWait = 30;

    struct Result {
        bool finished = false;
        std::string cause;  // "finish", "wreck", "fuel", or "time" when it was given up
        double seconds = 0.0;
        float fuelLeft = 0.f;  // 0 to 1
        float reachedX = 0.f;
    };

    FinishCheck() = default;
    FinishCheck(const FinishCheck&) = delete;
    FinishCheck& operator=(const FinishCheck&) = delete;
    ~FinishCheck();

    // Writes `level` into `folder` and starts `program` on it with `vehicle`; false with `why`
    // when it cannot.
    bool Start(const std::filesystem::path& program, const game::LevelDocument& level,
               const std::filesystem::path& folder, int vehicle, std::string& why);
    bool Running() const { return child_ > 0; }
    // Once the run has ended: its result, or nullopt with `why` when it left no report. Nullopt
    // with `why` empty while it runs.
    std::optional<Result> Poll(std::string& why);

  private:
    pid_t child_ = -1;
    std::chrono::steady_clock::time_point startedAt_;
    std::filesystem::path report_;
};

// What the editor says of a result: "Yes: finished in 14.2 s with 91% of the fuel left".
std::string Describe(const FinishCheck::Result& result);

}  // namespace editor
