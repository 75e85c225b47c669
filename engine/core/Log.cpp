/*
 * Every logged line goes through one function, which hands it to the newest capture alone or,
 * without one, to the open file and the terminals. Captures chain through previous_, so they have
 * to end in reverse order of creation. Where both locks are taken, the sink lock comes before a
 * capture's own; keep that order to avoid deadlock.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {
namespace {
// Guards the three variables below; the file must not be closed while another thread writes to it.
std::mutex gSinkMutex;
LogCapture* gCapture = nullptr;
std::FILE* gFile = nullptr;
bool gInfoToTerminal = true;

void WriteLine(std::FILE* stream, std::string_view prefix, std::string_view text) {
    std::fwrite(prefix.data(), 1, prefix.size(), stream);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

// The caller holds gSinkMutex, which is not recursive. Clearing the pointer keeps a second call
// from closing the file twice.
void CloseFileLocked() {
    if (gFile)
        std::fclose(gFile);
    gFile = nullptr;
}
}  // namespace

void Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gSinkMutex);
    if (gCapture) {
        // Readers of a capture take just this lock, not the sink's.
        std::lock_guard inner(gCapture->mutex_);
        gCapture->lines_.push_back({level, std::string(text)});
        return;
    }
    const bool error = level == LogLevel::Error;
    if (gFile) {
        // Flushed line by line: the log of a run that crashes ends where it did.
        WriteLine(gFile, error ? "error: " : "", text);
        std::fflush(gFile);
    }
    if (error) {
        WriteLine(stderr, "", text);
        std::fflush(stderr);
    } else if (gInfoToTerminal) {
        WriteLine(stdout, "", text);
    }
}

std::string Log::ToFile(const std::filesystem::path& file, bool verbose) {
    std::lock_guard lock(gSinkMutex);
    CloseFileLocked();
    // Set before anything can fail, so an early return leaves the terminals as asked and gFile
    // null.
    gInfoToTerminal = verbose;
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        return file.parent_path().string() + ": " + ec.message();
    gFile = std::fopen(file.c_str(), "w");
    if (!gFile)
        return file.string() + ": " + std::strerror(errno);
    return {};
}

void Log::ToTerminal() {
    std::lock_guard lock(gSinkMutex);
    CloseFileLocked();
    gInfoToTerminal = true;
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
    // Returns a copy, since other threads may append once the lock is released.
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
