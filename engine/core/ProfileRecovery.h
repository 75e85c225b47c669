#pragma once
// What the profile store makes of a file before it uses it, and how it keeps a damaged one:
// moved aside unchanged, with its side files, for someone to look at or mend.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

inline constexpr int kProfileSchemaVersion = 1;
inline constexpr const char* kCreateProfileSchema =
    "BEGIN;"
    "CREATE TABLE profile(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Unusable: it cannot be opened for writing here (a read-only place, a full disk); Newer: a
// later version of the game wrote it, in a form this one may misread.
enum class ProfileVerdict { Fresh, Usable, Damaged, Unusable, Newer };

struct ProfileInspection {
    ProfileVerdict verdict;
    std::string reason;
};

// Looks at the file at `path` without changing it, since it may have to be moved aside as it is.
ProfileInspection InspectProfile(const std::filesystem::path& path);

// Renames the file and its -wal/-shm side files to "<path>.damaged-<UTC time>" (a counter added
// when that is taken); returns the new name, or nullopt with `error` set.
std::optional<std::filesystem::path> MoveProfileAside(const std::filesystem::path& path,
                                                      std::string& error);

}  // namespace engine
