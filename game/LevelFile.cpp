/*
 * Moves a level between disk and LevelDocument: the text is read under a byte limit, then parsed,
 * and both are kept.
 */
#include "game/LevelFile.h"

#include "engine/core/DataError.h"
#include "engine/core/InputFile.h"
#include "engine/core/SafeOutput.h"
#include "engine/core/UserDataDir.h"

namespace game {

LevelFile ReadLevelFile(const std::filesystem::path& file, const SetPieceCatalog& catalog) {
    LevelFile read;
    engine::InputFailure failure;
    // The added words go only with a Size failure; other failures keep the engine's own text.
    if (!engine::ReadInputFile(file, LevelFile::kMaxBytes, read.text, failure))
        throw engine::DataError(file.string(), "",
                                failure.Text("") + (failure.step == engine::InputFailure::Step::Size
                                                        ? ", more than a level file may"
                                                        : ""));
    read.level = ReadLevelDocument(read.text, file.string(), catalog);
    return read;
}

bool WriteLevelFile(const std::filesystem::path& file, const LevelDocument& level,
                    std::string& why) {
    if (!engine::WriteOutputFile(file, WriteLevelDocument(level), why))
        return false;
    // Reached only after a successful write, so a failed save persists nothing.
    engine::PersistUserData();
    return true;
}

}  // namespace game
