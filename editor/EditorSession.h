#pragma once
// The level being made, kept by the engine while the editor's scene comes and goes (a test
// drive loads the level scene and comes back to the editor as it was: the level, its undo
// history, the view and the tool). Levels are saved in the player's levels folder, and the
// level being made is saved beside them as it changes (the autosave), so a closed game or a
// crash loses no work: the editor opens it again when it starts with no level of its own.
#include <filesystem>
#include <optional>
#include <string>

#include "editor/FinishCheck.h"
#include "editor/LevelEditing.h"
#include "engine/core/System.h"
#include "engine/core/Vec2.h"

namespace engine {
class Engine;
}

namespace editor {

class EditorSession final : public engine::System {
  public:
    // Without a folder (a bare test engine) nothing is written. `program` is the game's own,
    // which "Can it be finished?" runs; none: it cannot be asked.
    explicit EditorSession(std::filesystem::path levelsFolder, std::filesystem::path program = {});

    // The engine's, or null when it has none.
    static EditorSession* Of(engine::Engine& engine);

    const std::filesystem::path& LevelsFolder() const { return folder_; }
    std::filesystem::path AutosaveFile() const { return folder_ / "autosave.json"; }

    // Whether a level is being made; the editor starts one when not.
    bool HasLevel() const { return editing_.has_value(); }
    LevelEditing& Editing() { return *editing_; }
    // Where Save writes the level.
    const std::filesystem::path& File() const { return file_; }

    // Edits `level`, saved to `file`.
    void Open(std::filesystem::path file, game::LevelDocument level);
    // A level of the starter's, saved to the first free "level-N.json" of the levels folder.
    void OpenNew(game::LevelDocument level = LevelEditing::Starter());

    // False with `why` naming the file when it could not be written.
    bool Save(std::string& why);
    bool Autosave(std::string& why);
    // The level has changed since it was last saved to its file.
    bool Unsaved() const { return editing_ && editing_->Revision() != savedRevision_; }
    bool AutosaveDue() const { return editing_ && editing_->Revision() != autosavedRevision_; }

    // What the editor's scene shows, kept for when it comes back.
    struct View {
        engine::Vec2 center{38.f, 8.f};
        float halfHeight = 22.f;
        int tool = 0;
        int pieceKind = 0;
        bool snap = false;
    };
    View view;
    bool viewKept = false;  // `view` is one the editor left, not the first

    // "Can it be finished?", running on while the editor's scene comes and goes.
    const std::filesystem::path& Program() const { return program_; }
    FinishCheck check;
    int checkedRevision = -1;  // of the level the check drives
    std::optional<FinishCheck::Result> checked;

  private:
    // The level into `file`, noting its revision in `writtenRevision` when it is written.
    bool WriteTo(const std::filesystem::path& file, int& writtenRevision, std::string& why);

    std::filesystem::path folder_;
    std::filesystem::path program_;
    std::optional<LevelEditing> editing_;
    std::filesystem::path file_;
    int savedRevision_ = 0;
    int autosavedRevision_ = 0;
};

}  // namespace editor
