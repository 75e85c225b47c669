#pragma once
// What keeps a level made in the editor from being played as it should, each fault at its
// place and saying what is wrong: a finish before the start, a set piece without room to work
// (starting inside another, or the start's or finish's stretch, or before the start or past
// the finish), a coin or fuel can inside the ground or off the level's ends, a level longer
// than the scenery reaches. The finish and the pickups are checked as the level scene's load
// checks them (LevelRoute, LevelLayout's ground surface); a level with a fault is not built.
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class Assets;
}

namespace game {

class LevelLine;
class SetPieceCatalog;
struct LevelDocument;

struct LevelFault {
    enum class Subject { Start, Finish, Piece, Coin, Fuel };
    Subject subject = Subject::Finish;
    int index = -1;  // of the piece, coin or fuel can
    engine::Vec2 at;
    std::string what;  // a sentence
};

// The pickups' boxes, as their prefabs' box colliders have them.
struct PickupBoxes {
    engine::Vec2 coinOffset, coinHalf{0.33f, 0.33f};
    engine::Vec2 fuelOffset, fuelHalf{0.4f, 0.4f};

    // Read from the prefabs the catalogue names; throws engine::DataError.
    static PickupBoxes Read(engine::Assets& assets, const SetPieceCatalog& catalog);
};

std::vector<LevelFault> CheckLevel(const LevelDocument& level, const SetPieceCatalog& catalog,
                                   const LevelLine& line, const PickupBoxes& boxes);

// What the editor and the level's messages call a piece of the document: "the loop".
std::string PieceName(const LevelDocument& level, const SetPieceCatalog& catalog, int piece);

}  // namespace game
