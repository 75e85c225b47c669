#pragma once
// A level document as the editor draws it: the ground the level scene will lay (LevelLine,
// with every piece's own ground), filled below its line, the drawn line's points over it, the
// start and finish posts, the coins and fuel cans, each set piece as a frame over the stretch it
// takes, and a ring at every fault the checks found. Made again when the level changes.
#include <optional>
#include <vector>

#include "editor/LevelEditing.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "game/LevelChecks.h"
#include "game/LevelLine.h"

namespace engine {
class Renderer;
struct RenderView;
}  // namespace engine

namespace editor {

class LevelPicture {
  public:
    // The ground in `theme`'s colours (when there is one).
    LevelPicture(const game::LevelDocument& level, const game::SetPieceCatalog& catalog,
                 const game::Theme* theme);

    const game::LevelLine& Line() const { return line_; }
    // Where an item stands in the world, to pick it and to draw it.
    engine::Vec2 PlaceOf(const game::LevelDocument& level, Item item) const;

    void Draw(engine::Renderer& renderer, const engine::RenderView& view,
              const game::LevelDocument& level, const std::vector<game::LevelFault>& faults,
              std::optional<Item> picked) const;

    // Where the check's drive stopped, at x on the driven line.
    void DrawStop(engine::Renderer& renderer, const engine::RenderView& view, float x) const;

  private:
    game::LevelLine line_;
    engine::Color earth_{0.42f, 0.30f, 0.18f, 1.f};
    engine::Color grass_{0.30f, 0.62f, 0.22f, 1.f};
};

}  // namespace editor
