#pragma once
// The engine's log: plain lines to standard output, errors to standard error, until the program
// sends them to a file. Tests install a LogCapture to read what was written instead.
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Error(std::string_view text);

// From now on every line goes into `file` (its folder made; written as an AppendFile, after a
// line that starts the run, so other running copies keep theirs; moved to "<file>.1" at the start
// once it passes a megabyte), errors go to standard error as well, and other lines to standard
// output only when `verbose`. Returns what kept the file from opening, empty when it is open;
// the terminals are served as said either way.
std::string ToFile(const std::filesystem::path& file, bool verbose);
// Closes the file; errors go to standard error, other lines to standard output when `verbose`
// (as at the start).
void ToTerminal(bool verbose = true);

// `text` from data (a stored key, a file) as a log line may show it: control characters and
// bytes that are not UTF-8 written as \xNN, so a damaged value cannot garble the terminal.
std::string Printable(std::string_view text);

// Streams all arguments into one line: Log::Line("coins ", 25).
template <class... Args>
std::string Format(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
template <class... Args>
void Line(const Args&... args) {
    Info(Format(args...));
}
template <class... Args>
void ErrorLine(const Args&... args) {
    Error(Format(args...));
}
}  // namespace Log

// While alive, every log line goes here (and not to the terminal). Captures nest.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    bool ContainsError(std::string_view fragment) const;
    void Clear();

  private:
    friend void Write(LogLevel, std::string_view);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    LogCapture* previous_;
};

}  // namespace engine
