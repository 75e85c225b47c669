#pragma once
// Every file the game reads (data, timelines, art, sounds, fonts) is read here, so that nothing
// put where a file belongs can stall it: the file is opened without blocking and read only when
// it is a regular file; a pipe, a device or a folder is refused at once.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct InputFailure {
    // Opening it (missing, no permission, not a regular file), reading it, or its size.
    enum class Step { Open, Read, Size };
    Step step = Step::Open;
    std::string reason;  // "No such file or directory", "it is a folder, not a file", ...

    // "cannot open file <name>: <reason>", and the like; `name` may be empty.
    std::string Text(const std::string& name) const;
};

// What to do with the bytes past `maxBytes`: refuse the file (Size), or stop reading there.
enum class BeyondLimit { Refuse, Stop };

// The bytes of `file` into `bytes`; false with `failure` set when they cannot be had.
bool ReadInputFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
                   InputFailure& failure, BeyondLimit beyond = BeyondLimit::Refuse);

}  // namespace engine
