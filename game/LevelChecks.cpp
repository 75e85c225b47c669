/*
 * Tests a level document against the line laid through it and gives back its faults as sentences
 * with a place. CheckLevel works through the finish, then the stretches that could not be laid,
 * then the coins, then the fuel cans, so the order of the list is fixed and a caller that reports
 * the first fault gets the finish's before a pickup's. The line has to come from the same
 * document, since piece numbers in its spans index the document's pieces. Pickup boxes are read
 * beforehand, so checking itself loads no prefab.
 */
#include "game/LevelChecks.h"

#include <cctype>
#include <cmath>

#include "engine/core/Asset.h"
#include "engine/core/DataError.h"
#include "engine/core/Prefab.h"
#include "game/LevelDocument.h"
#include "game/LevelLine.h"
#include "game/LevelRoute.h"
#include "game/Metres.h"
#include "game/SetPieceCatalog.h"

namespace game {
namespace {

// The box collider of a pickup's prefab: its offset and half its size.
std::pair<engine::Vec2, engine::Vec2> BoxOf(engine::Assets& assets, const std::string& path) {
    // Takes the first box collider whose size and offset both have two numbers. A missing size
    // counts as 1 by 1 and a missing offset as 0, 0; a size of 0.8 by 0.6 comes back as the half
    // size 0.4, 0.3.
    std::string why;
    const auto prefab = assets.Load<engine::Prefab>(path, &why);
    if (!prefab)
        throw engine::DataError(path, "", why);
    for (const engine::Json& c : prefab->Description().value("components", engine::Json::array()))
        if (c.value("type", "") == "BoxCollider2D") {
            const auto size = c.value("size", std::vector<float>{1.f, 1.f});
            const auto offset = c.value("offset", std::vector<float>{0.f, 0.f});
            if (size.size() == 2 && offset.size() == 2)
                return {{offset[0], offset[1]}, engine::Vec2{size[0], size[1]} * 0.5f};
        }
    throw engine::DataError(path, "/components", "a pickup needs a box collider");
}

// Changes the first letter only, for a name used in mid-sentence. The cast to unsigned char is
// needed because tolower is undefined for negative values, which a plain char can hold.
std::string Lower(std::string name) {
    if (!name.empty())
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::string Capital(std::string sentence) {
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence;
}

// The two markers have to be sorted out before PieceName, which uses the number as an index into
// the document's pieces.
std::string SpanName(const LevelDocument& level, const SetPieceCatalog& catalog,
                     const LevelLine::Span& span) {
    if (span.piece == LevelLine::Span::kStart)
        return "the start";
    if (span.piece == LevelLine::Span::kFinish)
        return "the finish";
    return PieceName(level, catalog, span.piece);
}

}  // namespace

// The box of the 25 coin stands for coins of both values, so the two coin prefabs need the same
// collider for the check to hold for each.
PickupBoxes PickupBoxes::Read(engine::Assets& assets, const SetPieceCatalog& catalog) {
    PickupBoxes boxes;
    std::tie(boxes.coinOffset, boxes.coinHalf) = BoxOf(assets, catalog.CoinPrefab(25));
    std::tie(boxes.fuelOffset, boxes.fuelHalf) = BoxOf(assets, catalog.FuelPrefab());
    return boxes;
}

// An index outside the document's pieces throws from at(). A kind the catalogue does not know is
// shown by the document's own word for it.
std::string PieceName(const LevelDocument& level, const SetPieceCatalog& catalog, int piece) {
    const LevelDocument::Piece& p = level.pieces.at(static_cast<std::size_t>(piece));
    const PieceKind* kind = catalog.Kind(p.kind);
    return "the " + Lower(kind ? kind->name : p.kind) + " at " + Metres(p.x) + " m";
}

std::vector<LevelFault> CheckLevel(const LevelDocument& level, const SetPieceCatalog& catalog,
                                   const LevelLine& line, const PickupBoxes& boxes) {
    std::vector<LevelFault> faults;
    // For faults that belong to a place along the road: the height is taken from the driven line
    // at x.
    const auto fault = [&](LevelFault::Subject subject, int index, float x, std::string what) {
        faults.push_back({subject, index, {x, line.DrivenAt(x)}, Capital(std::move(what))});
    };
    // Also used further down: a finish behind the start is reported here once, and its span is
    // then passed over. A level of exactly the longest length is accepted.
    const bool ahead = LevelRoute::FinishAhead(level.start, level.finish);
    if (!ahead)
        fault(LevelFault::Subject::Finish, -1, level.finish, "the finish lies before the start");
    else if (level.finish - level.start > catalog.LongestLevel())
        fault(LevelFault::Subject::Finish, -1, level.finish,
              "the level is " + Metres(level.finish - level.start) + " m long; it may be " +
                  Metres(catalog.LongestLevel()) + " m at the most");

    // Relies on the line listing the start's span first and the finish's second, whatever else
    // follows.
    const auto& spans = line.Spans();
    const LevelLine::Span& start = spans[0];
    const LevelLine::Span& finish = spans[1];
    for (const LevelLine::Span& span : spans) {
        if (span.laid || (span.piece == LevelLine::Span::kFinish && !ahead))
            continue;
        // The stretch is half open: with a laid piece from 100 to 130, one starting at 100 or 129
        // is inside it, one starting at 130 is not. If several match, the last is named.
        const LevelLine::Span* inside = nullptr;
        for (const LevelLine::Span& other : spans)
            if (&other != &span && other.laid && span.from >= other.from && span.from < other.to)
                inside = &other;
        const std::string name = SpanName(level, catalog, span);
        const auto subject = span.piece == LevelLine::Span::kFinish ? LevelFault::Subject::Finish
                                                                    : LevelFault::Subject::Piece;
        const float x = span.piece == LevelLine::Span::kFinish ? level.finish : span.from;
        // The most telling reason comes first, and each span gets one fault. A piece that starts
        // in free ground but runs into a later stretch matches none of the first three and ends at
        // the plain "has no room".
        if (inside)
            fault(subject, span.piece, x,
                  name + " has no room: it starts inside " + SpanName(level, catalog, *inside));
        else if (span.from < start.from)
            fault(subject, span.piece, x, name + " stands before the start");
        else if (finish.laid && span.from >= finish.from)
            fault(subject, span.piece, x, name + " stands past the finish");
        else
            fault(subject, span.piece, x, name + " has no room");
    }

    // Adds at most one fault for a pickup, placed at the pickup itself and not on the road, which
    // is why it does not go through `fault`. Only the centre of the box is held against the
    // level's ends; the whole box is held against the ground. The test is whether a height came
    // back, so a surface at 0 m counts too.
    const auto pickup = [&](LevelFault::Subject subject, int index, engine::Vec2 at,
                            engine::Vec2 offset, engine::Vec2 half, const char* what) {
        const engine::Vec2 centre = at + offset;
        if (centre.x < line.StartX() || centre.x > line.EndX())
            faults.push_back(
                {subject, index, at, Capital(std::string(what) + " lies off the level")});
        else if (const auto height = line.Surface().Under(centre, half))
            faults.push_back(
                {subject, index, at,
                 Capital(std::string(what) + " lies inside the ground (its surface is at " +
                         Metres(*height) + " m)")});
    };
    for (std::size_t i = 0; i < level.coins.size(); ++i)
        pickup(LevelFault::Subject::Coin, static_cast<int>(i), level.coins[i].at, boxes.coinOffset,
               boxes.coinHalf, "this coin");
    for (std::size_t i = 0; i < level.fuel.size(); ++i)
        pickup(LevelFault::Subject::Fuel, static_cast<int>(i), level.fuel[i], boxes.fuelOffset,
               boxes.fuelHalf, "this fuel can");
    return faults;
}

}  // namespace game
