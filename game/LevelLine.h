#pragma once
// The ground a level document lays: the drawn line, a smooth curve through its points, with
// the start pad, the finish and every set piece laying their own ground over it where they
// stand (the bank behind the start, a ravine under a bridge, a kicker and its landing, a crate
// pit). A piece stands at the drawn line's height where it starts; after it, the line eases
// back from where the piece ends (a jump lands lower) onto the drawn curve before the next one.
// A piece that would start inside the one before it (or the start's or finish's stretch) lays
// no ground: the level's checks tell of it.
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/GroundSurface.h"
#include "game/SetPieceCatalog.h"

namespace game {

struct LevelDocument;

class LevelLine {
  public:
    // What lays its own ground.
    struct Span {
        static constexpr int kStart = -1;
        static constexpr int kFinish = -2;
        int piece = kStart;  // index into the document's pieces, or kStart, kFinish
        float from = 0.f;
        float to = 0.f;
        engine::Vec2 origin;  // where the piece's own ground begins: its (0, 0)
        bool laid = false;    // false: it would start inside what comes before it
    };

    // Takes points of the drawn curve no further apart than this, and closer where it bends:
    // the curve lies within `kTolerance` of the line between them.
    static constexpr float kTolerance = 0.05f;
    static constexpr float kLongestStep = 4.f;

    LevelLine(const LevelDocument& level, const SetPieceCatalog& catalog);

    // The ground, left to right, from the bank behind the start to the one behind the finish.
    const std::vector<engine::Vec2>& Points() const { return surface_.Points(); }
    const GroundSurface& Surface() const { return surface_; }
    const std::vector<Ravine>& Ravines() const { return ravines_; }
    // In document order: the start, the finish, then the pieces.
    const std::vector<Span>& Spans() const { return spans_; }
    const Span* SpanOfPiece(int piece) const;

    // The drawn curve alone at x: through the document's ground points, level beyond the first
    // and the last, 0 without any.
    float DrawnAt(float x) const;
    // The ground's height at x (its upper surface where it doubles back); nullopt off its ends.
    std::optional<float> GroundAt(float x) const { return surface_.HeightAt(x); }
    // Where a wheel runs at x: the ground, or straight across a ravine.
    float DrivenAt(float x) const;
    // x, or the nearest place on solid ground before it (`away` < 0) or after it (> 0) when it
    // lies over a ravine, where a wheel could not reach a switch.
    float OnGround(float x, int away) const;

    float StartX() const { return Points().empty() ? 0.f : Points().front().x; }
    float EndX() const { return Points().empty() ? 0.f : Points().back().x; }

  private:
    // From the end of the line to `to` along the drawn curve, eased from the one onto the other.
    void LayEased(engine::Vec2 from, engine::Vec2 to);
    void Lay(const std::vector<engine::Vec2>& ground, engine::Vec2 origin);

    std::vector<engine::Vec2> drawn_;
    std::vector<float> slopes_;         // of the drawn curve at each of its points
    std::vector<engine::Vec2> points_;  // while it is laid
    GroundSurface surface_;
    std::vector<Ravine> ravines_;
    std::vector<Span> spans_;
};

}  // namespace game
