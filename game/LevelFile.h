#pragma once
// A level file on disk (the level format of LevelDocument): read as a plain file of bounded
// size, never a pipe or a device, and written through the safe outputs: whole or not at all,
// never through a link and never onto the profile.
#include <filesystem>
#include <string>

#include "game/LevelDocument.h"

namespace game {

class SetPieceCatalog;

struct LevelFile {
    // Far above what a level of the format's limits takes.
    static constexpr std::uintmax_t kMaxBytes = 1u << 20;

    LevelDocument level;
    std::string text;  // as read, for its key (LevelKey)
};

// Throws engine::DataError naming the file, the place in it and what is wrong.
LevelFile ReadLevelFile(const std::filesystem::path& file, const SetPieceCatalog& catalog);

// False with `why` (naming the file) when it could not be written; the file is then as it was.
bool WriteLevelFile(const std::filesystem::path& file, const LevelDocument& level,
                    std::string& why);

}  // namespace game
