/*
 * Holds the level under edit and writes it to two places, its own file and the autosave, through
 * one shared write. Each place has the revision it last got, and comparing that with the level's
 * revision tells whether a write is due.
 */
#include "editor/EditorSession.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "game/LevelFile.h"

namespace editor {

EditorSession::EditorSession(std::filesystem::path levelsFolder, std::filesystem::path program)
    : folder_(std::move(levelsFolder)), program_(std::move(program)) {}

EditorSession* EditorSession::Of(engine::Engine& engine) {
    return engine.GetSystem<EditorSession>();
}

void EditorSession::Open(std::filesystem::path file, game::LevelDocument level) {
    editing_.emplace(std::move(level));
    file_ = std::move(file);
    savedRevision_ = autosavedRevision_ = editing_->Revision();
    viewKept = false;
    checked.reset();
}

void EditorSession::OpenNew(game::LevelDocument level) {
    std::error_code ignored;
    std::filesystem::path file;
    // With level-1 and level-2 on disk, level-3 is taken.
    for (int n = 1; !folder_.empty(); ++n) {
        file = folder_ / ("level-" + std::to_string(n) + ".json");
        if (!std::filesystem::exists(file, ignored))
            break;
    }
    // Open marks the level as saved, so the mark below has to come after it.
    Open(file, std::move(level));
    // Not on disk yet: the first save writes it.
    savedRevision_ = -1;
}

bool EditorSession::WriteTo(const std::filesystem::path& file, int& writtenRevision,
                            std::string& why) {
    if (!editing_)
        return true;
    // Without a folder AutosaveFile is still a bare "autosave.json", so the folder is checked as
    // well.
    if (file.empty() || folder_.empty()) {
        why = "there is no folder for the player's levels";
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!game::WriteLevelFile(file, editing_->Level(), why))
        return false;
    // Noted after the write, so a failed one stays due.
    writtenRevision = editing_->Revision();
    return true;
}

bool EditorSession::Save(std::string& why) {
    return WriteTo(file_, savedRevision_, why);
}

bool EditorSession::Autosave(std::string& why) {
    return WriteTo(AutosaveFile(), autosavedRevision_, why);
}

}  // namespace editor
