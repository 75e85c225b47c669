#pragma once
// The progress of an asynchronous scene load: the data is read off the frame thread, then the
// scene switches at the end of a frame, unless the switch is held.
#include <atomic>
#include <future>
#include <optional>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/FieldCodec.h"

namespace engine {

class SceneLoad {
  public:
    // 0 while reading, 0.9 once read, 1 once the scene is active (or failed).
    float Progress() const { return progress_.load(); }
    bool IsDone() const { return done_.load(); }
    const std::optional<DataError>& Error() const { return error_; }
    // While held, the scene does not switch even once read; it switches at the end of the
    // first frame after it is let go.
    void HoldSwitch(bool hold) { held_ = hold; }
    bool SwitchHeld() const { return held_; }

  private:
    friend class Engine;
    std::future<Json> data_;
    std::atomic<float> progress_{0.f};
    std::atomic<bool> done_{false};
    std::optional<DataError> error_;
    bool held_ = false;
};

}  // namespace engine
