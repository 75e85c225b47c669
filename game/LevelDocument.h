#pragma once
// A level as a player makes it in the editor and the level scene builds it: the level file
// (JSON, "format": "torquetrail-level", "version": 1; the README describes it). It holds the
// drawn ground line, the start and the finish, the set pieces by kind and size at the x each
// starts at, and the coins and fuel cans; the theme gives the ground's colours, the background
// picture, the set pieces' colours and the weather. Building it lays each piece's own ground
// (a ravine, a kicker, a pit) over the drawn line where the piece stands.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

namespace game {

class SetPieceCatalog;

struct LevelDocument {
    static constexpr std::string_view kFormat = "torquetrail-level";
    static constexpr int kVersion = 1;
    // What a file may hold: far more than a level needs, little enough that a hostile file
    // cannot make the game build without end.
    static constexpr std::size_t kMaxNameLength = 40;
    static constexpr std::size_t kMaxGroundPoints = 2000;
    static constexpr std::size_t kMaxPieces = 500;
    static constexpr std::size_t kMaxCoins = 2000;
    static constexpr std::size_t kMaxFuelCans = 200;
    static constexpr float kLowestX = -100.f;
    static constexpr float kHighestX = 5000.f;
    static constexpr float kHeightRange = 500.f;  // either way from 0

    struct Piece {
        std::string kind;         // of the catalogue: "loop", "bridge"...
        std::vector<float> size;  // one of the kind's sizes: [4.5], [20, 2]
        float x = 0.f;            // where it starts
        bool operator==(const Piece&) const = default;
    };
    struct Coin {
        engine::Vec2 at;
        int value = 25;  // 25 or 50
        bool operator==(const Coin&) const = default;
    };

    std::string name = "My level";
    std::string theme = "meadow";
    float start = 0.f;                 // x the vehicle starts at
    float finish = 200.f;              // x of the finish line
    std::vector<engine::Vec2> ground;  // the drawn line's points, left to right
    std::vector<Piece> pieces;
    std::vector<Coin> coins;
    std::vector<engine::Vec2> fuel;

    bool operator==(const LevelDocument&) const = default;
};

// Reads a level file's text; throws engine::DataError naming `shownName`, the place in the file
// (a JSON pointer) and what is wrong: bad JSON, another format or a later version, a value of
// the wrong type or outside its range, too many of anything, ground points out of order, a theme,
// piece or size the catalogue has not.
LevelDocument ReadLevelDocument(std::string_view text, const std::string& shownName,
                                const SetPieceCatalog& catalog);

// The file's text. Places are kept to the centimetre, so what is read back is what was written.
std::string WriteLevelDocument(const LevelDocument& level);

// A place kept in a level file: to the centimetre.
float RoundToCentimetre(float v);

}  // namespace game
