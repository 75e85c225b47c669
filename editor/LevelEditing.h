#pragma once
// A level being made: the document and what the editor does to it, each change one step that
// undo takes back whole (a drag is one step however far it goes). Places are kept to the
// centimetre, as the level file keeps them, and inside the level file's limits, so whatever the
// editor makes is a file the level scene reads back the same.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/LevelDocument.h"

namespace editor {

// What a tap or a drag lands on.
struct Item {
    enum class Kind { GroundPoint, Start, Finish, Coin, Fuel, Piece };
    Kind kind = Kind::GroundPoint;
    int index = 0;  // of the point, coin, fuel can or piece
    bool operator==(const Item&) const = default;
};

class LevelEditing {
  public:
    // Ground points never come closer than this in x: the file keeps them left to right.
    static constexpr float kPointGap = 0.5f;
    static constexpr std::size_t kHistory = 200;

    explicit LevelEditing(game::LevelDocument level = Starter());

    // A level to start from: flat ground with a few points to drag, the start and the finish.
    static game::LevelDocument Starter();

    const game::LevelDocument& Level() const { return level_; }
    // Goes up by one with every change, undone and redone ones too.
    int Revision() const { return revision_; }
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // Each a step of its own; the new item, where there is one.
    Item AddGroundPoint(engine::Vec2 at);
    Item AddCoin(engine::Vec2 at, int value = 25);
    Item AddFuel(engine::Vec2 at);
    Item AddPiece(const std::string& kind, const std::vector<float>& size, float x);
    void SetTheme(const std::string& theme);
    void SetStart(float x);
    void SetFinish(float x);
    // False when there is nothing to remove there (the start, the finish, the last two ground
    // points stay).
    bool Remove(Item item);

    // A drag: one step from Begin to End, whatever Move is called with between.
    void BeginDrag(Item item);
    void DragTo(engine::Vec2 at);
    void EndDrag();
    bool Dragging() const { return dragged_.has_value(); }

    // Replaces the whole level (a file opened): a step undo takes back.
    void Replace(game::LevelDocument level);

  private:
    // One step back or forward: the level now goes onto `to`, the last of `from` comes back.
    void Travel(std::vector<game::LevelDocument>& from, std::vector<game::LevelDocument>& to);
    void Step();  // keeps the level as it is now for undo
    void Changed() { ++revision_; }
    void MoveTo(Item item, engine::Vec2 at);

    game::LevelDocument level_;
    std::vector<game::LevelDocument> undo_;
    std::vector<game::LevelDocument> redo_;
    std::optional<Item> dragged_;
    int revision_ = 0;
};

// Inside the level file's limits and to the centimetre.
engine::Vec2 KeptPlace(engine::Vec2 at);

}  // namespace editor
