/*
 * Routes each log line to one destination set: the innermost LogCapture if there is one, otherwise
 * the open file together with the terminal streams. The free function Write makes that choice
 * under gSinkMutex, which also guards every change of destination, so lines from several threads
 * come out whole and in one order. Printable stands apart from this: callers apply it themselves
 * to text from data, since Write passes text on as it is.
 */
#include "engine/core/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <system_error>

#include "engine/core/SafeOutput.h"

namespace engine {
namespace {
// Guards the three variables below. Write takes a capture's own mutex while holding this one, so
// code that holds a capture's mutex must not log, or the order of locking would turn round.
std::mutex gSinkMutex;
LogCapture* gCapture = nullptr;
std::unique_ptr<AppendFile> gFile;
bool gInfoToTerminal = true;

// A log that has grown past this at the start of a run is moved to "<name>.1" (replacing the
// one before) and started anew; a copy still writing to it goes on writing there.
constexpr std::uintmax_t kRotateAtBytes = 1 << 20;

void WriteLine(std::FILE* stream, std::string_view prefix, std::string_view text) {
    std::fwrite(prefix.data(), 1, prefix.size(), stream);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

std::string RunHeading() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp takes 23 characters with a four-digit year, and its terminator fits as well.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return std::string("--- process ") + std::to_string(getpid()) + " started at " + stamp + "\n";
}
}  // namespace

void Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gSinkMutex);
    // A capture takes the line alone: neither the file nor the terminals see it, errors included.
    if (gCapture) {
        std::lock_guard inner(gCapture->mutex_);
        gCapture->lines_.push_back({level, std::string(text)});
        return;
    }
    const bool error = level == LogLevel::Error;
    if (gFile) {
        // A line at a time: the log of a run that crashes ends where it did, and the lines of
        // two running copies do not mix.
        std::string line = error ? "error: " : "";
        line.append(text);
        line += '\n';
        gFile->Write(line);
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
    // The old file is closed and the terminal choice made before anything can fail, so after an
    // early return lines still reach the terminals as asked.
    gFile.reset();
    gInfoToTerminal = verbose;
    std::error_code ec;
    // A bare file name has no folder to make.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        return file.parent_path().string() + ": " + ec.message();
    // Done before the file is opened, so that this run's heading goes into the fresh file.
    RotateWhenFull(file, kRotateAtBytes);
    auto opened = std::make_unique<AppendFile>(file);
    // The heading doubles as a trial write. Only a file that took it becomes gFile; otherwise
    // gFile stays empty and the caller gets the reason.
    if (!opened->Write(RunHeading()))
        return opened->Error();
    gFile = std::move(opened);
    return {};
}

void Log::ToTerminal(bool verbose) {
    std::lock_guard lock(gSinkMutex);
    gFile.reset();
    gInfoToTerminal = verbose;
}

// Copies printable ASCII as it is, writes control bytes as escapes, and decodes longer sequences
// to check them before copying. Tab and newline count as control bytes, so a newline becomes \x0a
// and the result stays on one line.
std::string Log::Printable(std::string_view text) {
    std::string shown;
    const auto escape = [&shown](unsigned char byte) {
        static constexpr char kHex[] = "0123456789abcdef";
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xf];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7f)
                escape(byte);
            else
                shown += static_cast<char>(byte);
            ++i;
            continue;
        }
        // The length a lead byte announces, and the least code point that needs it.
        const std::size_t length = byte >= 0xf0 && byte < 0xf5   ? 4
                                   : byte >= 0xe0                ? 3
                                   : byte >= 0xc2 && byte < 0xe0 ? 2
                                                                 : 0;
        // The shift leaves just the payload bits of the lead byte. For e2 82 ac the length is 3
        // and the mask 0x0f, giving 2; the next bytes add six bits each, 0x82 and then 0x20ac.
        char32_t point = byte & (0x7f >> length);
        // The length test comes first, so a sequence cut off by the end of the text is never read
        // past it.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xc0) == 0x80;
            point = point << 6 | (next & 0x3f);
        }
        // Indexed by length. It rejects characters spelled with more bytes than they need: e0 80
        // af decodes to 0x2f, below the 0x800 that three bytes require. The surrogate range is
        // refused as well, as UTF-8 does not allow it.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && point >= kLeast[length] && point <= 0x10ffff &&
                (point < 0xd800 || point > 0xdfff);
        if (!valid) {
            // Only this one byte is escaped and the scan resumes at the next, so readable text
            // right after a broken sequence is kept.
            escape(byte);
            ++i;
            continue;
        }
        shown.append(text.substr(i, length));
        i += length;
    }
    return shown;
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

// Puts itself on top of the capture in force and remembers that one. The destructor restores it,
// so captures must end in the reverse order of their creation.
LogCapture::LogCapture() {
    std::lock_guard lock(gSinkMutex);
    previous_ = gCapture;
    gCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(gSinkMutex);
    gCapture = previous_;
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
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
