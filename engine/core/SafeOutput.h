#pragma once
// Every file the game writes goes through here, whatever path it was given, so that no output
// can destroy the player's progress or stall the game:
// - a target that is a symbolic link, or anything but a regular file (a FIFO, a device, a
//   folder), is refused: nothing is written through a link, nothing opened that could block;
// - a target that is a protected file is refused, whatever name, link or ".." reaches it: every
//   profile this process opens or names (the game names the player's default one too), and
//   their -wal, -shm, -journal and .lock files. Files are compared by device and inode, and a file
//   not there yet by the folder it would be in (device and inode) and its name;
// - an OutputFile is written under a nameless temporary file beside its target and renamed into
//   place only when whole: a killed run or a full disk leaves the old file as it was, and a
//   killed run leaves nothing. (It survives the process, not a power cut: nothing is synced.)
// - an AppendFile adds to what is there and never truncates it, so two running copies can share
//   one log.
// Refusals and failures come back as a sentence that names the file and says why.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// From now on no output may land on `profile` or its side files (the path as given and the file
// it resolves to). Process-wide, as the files are; the profile store adds each file it opens.
void ProtectFromOutputs(const std::filesystem::path& profile);

// Empty when `target` may be written; else why not. Also what a run checks before it starts.
std::string CheckOutput(const std::filesystem::path& target);
// The part of CheckOutput that is about safety alone: empty unless a link, something other than
// a regular file, or a protected file stands at `target`. The place may still refuse (no such
// folder, no permission), as for a log the game keeps only when it can.
std::string CheckOutputIsSafe(const std::filesystem::path& target);

// A file that replaces its target once Commit succeeds; until then, and when anything failed,
// the target stays as it was.
class OutputFile {
  public:
    explicit OutputFile(std::filesystem::path target);
    ~OutputFile();  // without a successful Commit, the written bytes are dropped
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Each returns false once anything has failed; the first failure is kept in Error().
    bool Write(std::string_view bytes);
    bool WriteAt(std::uint64_t offset, std::string_view bytes);  // over bytes already written
    bool Commit();

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Target() const { return target_; }

  private:
    bool Fail(std::string why);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path tempName_;  // empty while the temporary file has no name
    int fd_ = -1;
    std::string error_;
};

// `bytes` as the whole of `target`, as OutputFile writes it; false with `why` on failure.
bool WriteOutputFile(const std::filesystem::path& target, std::string_view bytes, std::string& why);

// Moves `file` to "<file>.1" (replacing the one before) once it holds `limit` bytes or more, so
// that a file written at its end stays bounded; a writer still holding it goes on writing there.
// Nothing is moved onto a file no output may replace.
void RotateWhenFull(const std::filesystem::path& file, std::uintmax_t limit);

// A file written at its end, created when missing.
class AppendFile {
  public:
    explicit AppendFile(std::filesystem::path target);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // One write per call, so that the lines of two writers interleave but never mix.
    bool Write(std::string_view bytes);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

  private:
    std::filesystem::path target_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
