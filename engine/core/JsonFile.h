#pragma once
// The one way the game reads JSON: every file (project, scenes, prefabs, timelines, art
// manifests) and every fault in it, of the file or of its text, comes back as a DataError
// naming the file, the JSON pointer of the place and the problem.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/DataError.h"

namespace engine {

using Json = nlohmann::json;

// Far above what any of our data needs (the largest scene is a few hundred kilobytes and
// nests 16 levels), low enough that a damaged or hostile file cannot exhaust memory or the
// stack of the code that walks it.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 16u << 20;
inline constexpr std::size_t kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonArrayLength = 100000;

// Parses `text`; throws DataError(shownName, pointer, problem) on bad syntax, a number that
// does not fit a double, nesting deeper than kMaxJsonDepth or an array longer than
// kMaxJsonArrayLength.
Json ParseJson(std::string_view text, const std::string& shownName);

// Reads and parses a file; throws DataError as ParseJson does, and when the file is missing,
// is a folder or anything else that is not a plain file, cannot be read, or holds more than
// kMaxJsonFileBytes.
Json ReadJsonFile(const std::filesystem::path& file, const std::string& shownName);

}  // namespace engine
