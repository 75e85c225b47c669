/*
 * Stamps progression events with the game time cached at the start of the frame, keeps them in
 * memory and appends them as JSON lines to a file. The first event opens the file, not the
 * constructor, and a full one is reopened through Open.
 */
#include "sdk/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeOutput.h"

namespace sdk {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "unknown";
}

Analytics::Analytics(std::filesystem::path file) : file_(std::move(file)) {}

// Defined here because the unique_ptr needs the complete AppendFile type to delete it.
Analytics::~Analytics() = default;

void Analytics::Initialize(const engine::Engine& engine) {
    if (initialized_)
        return;
    initialized_ = true;
    gameTime_ = engine.GetTime().time;
    engine::Log::Line("Analytics initialised");
}

void Analytics::BeginFrame(engine::Engine& engine) {
    gameTime_ = engine.GetTime().time;
}

void Analytics::Open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    engine::RotateWhenFull(file_, kFileLimit);
    fileBytes_ = std::filesystem::file_size(file_, ec);
    if (ec)
        fileBytes_ = 0;
    out_ = std::make_unique<engine::AppendFile>(file_);
}

void Analytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression) {
    events_.push_back({status, std::string(progression), gameTime_});
    if (file_.empty() || fileFailed_)
        return;
    // The size is checked before the write, so one line may cross the limit: at 65,535 bytes it
    // still goes in, and the next event calls Open.
    if (!out_ || fileBytes_ >= kFileLimit)
        Open();
    // Invalid UTF-8 becomes a replacement character; the default handler would throw.
    const std::string line =
        nlohmann::json{
            {"status", ToString(status)}, {"progression", progression}, {"gameTime", gameTime_}}
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
        '\n';
    fileBytes_ += line.size();
    if (!out_->Write(line)) {
        // Never reset, so later events skip the file and the error is logged once.
        fileFailed_ = true;
        engine::Log::ErrorLine("Analytics: ", out_->Error(), "; events are kept in memory only");
    }
}

}  // namespace sdk
