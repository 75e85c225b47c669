#pragma once
// The level the level scene plays when it is none of its own: a level document (made in the
// editor, or a level file of the player's), chosen before the level scene loads and kept by
// the engine across the scene's restarts until another is chosen or it is let go. A test drive
// from the editor goes back to the editor.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/System.h"
#include "game/LevelDocument.h"

namespace engine {
class Engine;
}

namespace game {

class LevelToPlay final : public engine::System {
  public:
    struct Choice {
        LevelDocument level;
        std::string shownName;  // of its file, for messages
        // Tells this level's runs apart from every other's (records, replays): the file's
        // content hash.
        std::string key;
        std::optional<float> driveFrom;  // an x to start at rather than the start
        bool testDrive = false;          // from the editor, which it goes back to
    };

    // The engine's, or null when it has none (a bare engine in a test).
    static LevelToPlay* Of(engine::Engine& engine);

    void Choose(Choice choice) { chosen_ = std::make_shared<const Choice>(std::move(choice)); }
    void LetGo() { chosen_.reset(); }
    const Choice* Chosen() const { return chosen_.get(); }

  private:
    std::shared_ptr<const Choice> chosen_;
};

// The content hash a level file's runs are told apart by: FNV-1a of its text, in hex.
std::string LevelKey(const std::string& text);

}  // namespace game
