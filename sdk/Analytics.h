#pragma once
// Stand-in for the analytics service: progression events (start, complete, fail) with their
// progression text. The local backend appends each event as one JSON object a line to a file;
// every event is also kept in memory, which is what tests read. The file is bounded: once it
// holds kFileLimit bytes it becomes "<file>.1" (replacing the one before) and a new one starts,
// so the latest events are kept in at most twice that, and a browser, which saves a changed
// file whole, never saves much.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"

namespace engine {
class AppendFile;
}

namespace sdk {

enum class ProgressionStatus { Start, Complete, Fail };

std::string_view ToString(ProgressionStatus status);

struct ProgressionEvent {
    ProgressionStatus status;
    std::string progression;
    double gameTime;  // seconds of game time when it was sent
};

class Analytics final : public engine::System {
  public:
    static constexpr std::uintmax_t kFileLimit = 64 * 1024;

    // `file` empty: keep the events in memory only.
    explicit Analytics(std::filesystem::path file);
    ~Analytics() override;

    void Initialize(const engine::Engine& engine);
    bool IsInitialized() const { return initialized_; }
    // Fire and forget: a failing file is reported once and the event still kept in memory.
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression);
    const std::vector<ProgressionEvent>& Events() const { return events_; }

    void BeginFrame(engine::Engine& engine) override;

  private:
    // Opens the file for appending, moving a full one aside first.
    void Open();

    std::filesystem::path file_;
    std::unique_ptr<engine::AppendFile> out_;
    std::uintmax_t fileBytes_ = 0;
    bool initialized_ = false;
    bool fileFailed_ = false;
    double gameTime_ = 0.0;
    std::vector<ProgressionEvent> events_;
};

}  // namespace sdk
