#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
std::mutex gSinkMutex;
LogCapture* gCapture = nullptr;
}  // namespace

void Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gSinkMutex);
    if (gCapture) {
        std::lock_guard inner(gCapture->mutex_);
        gCapture->lines_.push_back({level, std::string(text)});
        return;
    }
    std::FILE* stream = level == LogLevel::Error ? stderr : stdout;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    if (level == LogLevel::Error)
        std::fflush(stream);
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

LogCapture::LogCapture() {
    std::lock_guard lock(gSinkMutex);
    previous_ = gCapture;
    gCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(gSinkMutex);
    gCapture = previous_;
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
