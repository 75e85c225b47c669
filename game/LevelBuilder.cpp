/*
 * Turns a level document into the JSON descriptions of its parts and scenery, plus start and
 * finish points. BuildLevel lays the line, refuses a level with faults, and hands the rest to a
 * Builder. The Builder first gathers the pieces' objects and all pickups into two shared lists,
 * then cuts the x axis into parts and lets each part take what falls in its range. The lists must
 * be complete before the first part is made, since parts only read them.
 */
#include "game/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/Asset.h"
#include "engine/core/DataError.h"
#include "engine/core/Prefab.h"
#include "game/LevelChecks.h"
#include "game/LevelDocument.h"
#include "game/LevelLine.h"
#include "game/SetPieceCatalog.h"

namespace game {
namespace {

using engine::Json;

// Serves both as the open end of the first and last part and as the starting value when searching
// for the lowest point.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Below the lowest ground, the ground's fill reaches this far down.
constexpr float kFillBelow = 30.f;
constexpr float kSceneryStep = 5.f;  // between the heights the scenery is placed by

// Works in double so that scaling costs no float precision; with 3 places, 1.23456 becomes 1.235.
float Round(float v, float places) {
    const double scale = std::pow(10.0, places);
    return static_cast<float>(std::round(static_cast<double>(v) * scale) / scale);
}

Json At(engine::Vec2 p) {
    return Json::array({Round(p.x, 3), Round(p.y, 3)});
}

Json Placed(const std::string& name, const std::string& prefab, engine::Vec2 position) {
    return {{"name", name}, {"prefab", prefab}, {"position", At(position)}};
}

Json Still() {
    return {{"type", "Rigidbody2D"}, {"bodyType", "Static"}};
}

// Gives the fault's place in the document as a path, so a fault in the fourth coin (index 3) reads
// "/coins/3". A subject outside the enum falls through to an empty path.
std::string Pointer(const LevelFault& fault) {
    switch (fault.subject) {
        case LevelFault::Subject::Start:
            return "/start";
        case LevelFault::Subject::Finish:
            return "/finish";
        case LevelFault::Subject::Piece:
            return "/pieces/" + std::to_string(fault.index);
        case LevelFault::Subject::Coin:
            return "/coins/" + std::to_string(fault.index);
        case LevelFault::Subject::Fuel:
            return "/fuel/" + std::to_string(fault.index);
    }
    return "";
}

// One pickup in level coordinates, whether it came from a piece or from the document; the fuel
// flag chooses which name and counter it gets.
struct Pickup {
    engine::Vec2 at;
    std::string prefab;
    bool fuel = false;
};

// A piece's objects as the level places them, in its part.
struct PlacedPiece {
    // The left edge of the piece's span. It alone decides which part receives all the objects, so
    // a piece is never split between two parts.
    float from = 0.f;
    std::vector<Json> objects;
};

class Builder {
  public:
    // Keeps references to all four arguments, so they must outlive the builder.
    Builder(const LevelDocument& level, const SetPieceCatalog& catalog, engine::Assets& assets,
            const LevelLine& line)
        : level_(level), catalog_(catalog), assets_(assets), line_(line) {
        // An unknown theme name falls back to the catalogue's first theme. With no themes at all
        // theme_ stays null, which is why later uses test it.
        theme_ = catalog.FindTheme(level.theme);
        if (!theme_ && !catalog.Themes().empty())
            theme_ = &catalog.Themes().front();
    }

    // Meant to run once per builder: a second call would append the same pieces and pickups to the
    // member lists again.
    BuiltLevel Build(std::optional<float> driveFrom) {
        BuiltLevel built;
        const LevelLine::Span& start = line_.Spans()[0];
        // A given driveFrom moves only the vehicle's start, to the driven height at that x plus
        // the same lift; finish, parts and scenery still follow the document.
        built.start = {level_.start, start.origin.y + catalog_.StartLift()};
        if (driveFrom)
            built.start = {*driveFrom, line_.DrivenAt(*driveFrom) + catalog_.StartLift()};
        built.finish = {level_.finish, line_.DrivenAt(level_.finish)};
        built.picture = theme_ ? theme_->picture : 0;
        PlacePieces();
        CollectPickups();
        for (const auto& [from, to] : Cuts())
            built.parts.push_back({from, to, Part(from, to)});
        built.scenery = Scenery();
        return built;
    }

  private:
    void PlacePieces() {
        std::map<std::string, int> counts;
        std::vector<const LevelLine::Span*> spans;
        for (const LevelLine::Span& span : line_.Spans())
            if (span.laid && span.piece >= 0)
                spans.push_back(&span);
        // Sorting by left edge makes the numbers in the names run along the course rather than in
        // document order.
        std::sort(spans.begin(), spans.end(),
                  [](const auto* a, const auto* b) { return a->from < b->from; });
        for (const LevelLine::Span* span : spans) {
            const LevelDocument::Piece& p = level_.pieces[static_cast<std::size_t>(span->piece)];
            // Both lookups are dereferenced unchecked, so each laid piece's kind and size must
            // exist in the catalogue. BuildLevel runs its checks before this point.
            const PieceKind& kind = *catalog_.Kind(p.kind);
            const PieceSize& size = *kind.Size(p.size);
            // Numbers count per kind from 0, so two pieces of a kind with stem "Ramp" become Ramp0
            // and Ramp1. The object's suffix then tells apart the objects within one piece.
            const std::string name = kind.stem + std::to_string(counts[kind.kind]++);
            PlacedPiece placed{span->from, {}};
            for (const PieceObject& o : size.objects) {
                Json object = Placed(name + o.suffix, o.prefab, span->origin + o.position);
                if (!o.active)
                    object["active"] = false;
                // Theme-specific changes are attached only if the object lists the chosen theme;
                // otherwise the prefab is placed as it is.
                if (theme_ && o.themes.is_object() && o.themes.contains(theme_->name))
                    object["override"] = o.themes[theme_->name];
                placed.objects.push_back(std::move(object));
                // The moving range is relative to the piece, so the span's origin is added. The
                // plates join the same object list and so land in the same part as the piece they
                // switch.
                if (o.moving)
                    AddSwitches(name + o.suffix, span->origin.x + o.moving->first,
                                span->origin.x + o.moving->second, placed.objects);
            }
            for (const CatalogCoin& c : size.coins)
                pickups_.push_back({span->origin + c.at, catalog_.CoinPrefab(c.value)});
            pieces_.push_back(std::move(placed));
        }
    }

    // A moving piece is switched on by a hidden plate the wheels pass on the way in and off by
    // one on the way out, both out of sight of the vehicle.
    void AddSwitches(const std::string& name, float from, float to, std::vector<Json>& out) {
        // For a range from 40 to 60 and a reach of 15, ground is sought from x 25 for the "On"
        // plate and from x 75 for the "Off" plate.
        const float reach = catalog_.MovingReach();
        for (const auto& [suffix, x, on] :
             {std::tuple{"On", line_.OnGround(from - reach, -1), true},
              std::tuple{"Off", line_.OnGround(to + reach, +1), false}}) {
            Json plate = Placed(name + suffix, catalog_.MovingSwitch(),
                                {x, line_.GroundAt(x).value_or(0.f)});
            // The path starts with the "SetPieces" node that Part creates and ends with the moving
            // object's own name; renaming either one breaks the link.
            plate["override"] = {
                {"ActivateDeactivateObject", {{"obj", "SetPieces/" + name}, {"activate", on}}}};
            out.push_back(std::move(plate));
        }
    }

    void CollectPickups() {
        for (const LevelDocument::Coin& c : level_.coins)
            pickups_.push_back({c.at, catalog_.CoinPrefab(c.value)});
        for (const engine::Vec2 f : level_.fuel)
            pickups_.push_back({f, catalog_.FuelPrefab(), true});
        // Pickups at the same x keep their insertion order: coins of pieces, then the document's
        // coins, then fuel. The names given later therefore come out the same on each build.
        std::stable_sort(pickups_.begin(), pickups_.end(),
                         [](const Pickup& a, const Pickup& b) { return a.at.x < b.at.x; });
    }

    // Where the level is cut into parts: at the end of a piece, or along the drawn ground
    // between pieces, once a part is as long as the catalogue's part length.
    std::vector<std::pair<float, float>> Cuts() const {
        std::vector<float> candidates;
        std::vector<const LevelLine::Span*> laid;
        for (const LevelLine::Span& span : line_.Spans())
            if (span.laid)
                laid.push_back(&span);
        std::sort(laid.begin(), laid.end(),
                  [](const auto* a, const auto* b) { return a->from < b->from; });
        // Must be above zero, or the stepping loop below would never reach the next piece.
        const float length = catalog_.PartLength();
        for (std::size_t i = 0; i < laid.size(); ++i) {
            candidates.push_back(laid[i]->to);
            const float next = i + 1 < laid.size() ? laid[i + 1]->from : line_.EndX();
            // Adds cuts inside a long gap. With length 100, a piece ending at 30 and the next
            // starting at 350, the candidates are 30, 130, 230 and 330.
            for (float x = laid[i]->to + length; x < next; x += length)
                candidates.push_back(x);
        }
        std::vector<std::pair<float, float>> cuts;
        float from = line_.StartX();
        for (const float x : candidates)
            if (x - from >= length && x < line_.EndX()) {
                // Candidates too close to the last cut are passed over. With the line starting at
                // 0 and length 100, 30 is skipped and 130, 230 and 330 each close a part. A
                // candidate at or past the line's end is ignored, since the closing entry covers
                // the rest.
                cuts.emplace_back(from, x);
                from = x;
            }
        cuts.emplace_back(from, line_.EndX());
        // Opening the outer ends lets the first and last part take whatever lies beyond the line.
        // With no cut made, the single part gets both infinities.
        cuts.front().first = -kInfinity;
        cuts.back().second = kInfinity;
        return cuts;
    }

    // Ranges include `from` and exclude `to`, so a piece or pickup standing exactly on a cut goes
    // to the right-hand part and is never placed twice. The names "Ground" and "Pickups" given to
    // LevelLayout must match the child objects.
    Json Part(float from, float to) {
        Json children = Json::array({Ground(from, to), Pickups(from, to)});
        Json pieces = Json::array();
        for (const PlacedPiece& p : pieces_)
            if (p.from >= from && p.from < to)
                for (const Json& o : p.objects)
                    pieces.push_back(o);
        children.push_back({{"name", "SetPieces"}, {"children", pieces}});
        // Only the last part reaches to infinity, so the end piece is placed once.
        if (to == kInfinity) {
            const PlacedPrefab& end = catalog_.End();
            children.push_back(Placed("End", end.prefab, line_.Spans()[1].origin + end.position));
        }
        return {{"name", "Content"},
                {"components",
                 Json::array(
                     {Still(),
                      {{"type", "LevelLayout"}, {"ground", "Ground"}, {"pickups", "Pickups"}}})},
                {"children", children}};
    }

    // The ground from `from` to `to`, reaching one point past each end so that neighbouring
    // parts' grounds overlap.
    Json Ground(float from, float to) const {
        const auto& points = line_.Points();
        std::size_t first = 0;
        while (first < points.size() && points[first].x < from)
            ++first;
        std::size_t last = first;
        while (last < points.size() && points[last].x <= to)
            ++last;
        // For points at 0, 10, 20, 30 and 40 and a part from 15 to 25, the scan finds just 20;
        // widening adds 10 and 30. Without it the ground would stop short of the cut. Both ends
        // are clamped to the list.
        first = first > 0 ? first - 1 : 0;
        last = std::min(last + 1, points.size());
        Json surface = Json::array();
        float lowest = kInfinity;
        // Looks at the whole line, not just this part, so the fill of neighbouring parts ends at
        // the same depth. A lowest point of -4 puts the bottom at -34.
        for (const engine::Vec2 p : points)
            lowest = std::min(lowest, p.y);
        for (std::size_t i = first; i < last; ++i)
            surface.push_back(Json::array({Round(points[i].x, 2), Round(points[i].y, 2)}));
        Json strip = {{"type", "TerrainStrip"},
                      {"bottom", Round(lowest - kFillBelow, 3)},
                      {"sortingLayer", "Default"},
                      {"orderInLayer", 0}};
        if (theme_) {
            strip["topColor"] = theme_->top;
            strip["bottomColor"] = theme_->bottom;
            strip["edgeColor"] = theme_->edge;
            strip["edgeWidth"] = theme_->edgeWidth;
        }
        return {{"name", "Ground"},
                {"tag", "ground"},
                {"components", Json::array({{{"type", "Ground"}, {"surface", surface}},
                                            strip,
                                            {{"type", "EdgeCollider2D"}, {"oneSided", true}}})}};
    }

    Json Pickups(float from, float to) const {
        Json out = Json::array();
        int coin = 0, fuel = 0;
        for (const Pickup& p : pickups_) {
            // The counters advance for pickups outside the range too, so each name is unique
            // across the level and does not depend on where the cuts fall.
            const std::string name =
                p.fuel ? "Fuel" + std::to_string(fuel++) : "Coin" + std::to_string(coin++);
            if (p.at.x >= from && p.at.x < to)
                out.push_back(Placed(name, p.prefab, p.at));
        }
        return {{"name", "Pickups"}, {"children", out}};
    }

    Json Scenery() {
        const float sx = level_.start;
        const float fx = level_.finish;
        Json children = Json::array();
        const PlacedPrefab& arch = catalog_.FinishArch();
        children.push_back(
            Placed("FinishArch", arch.prefab, line_.Spans()[1].origin + arch.position));
        // CheckpointAt is a fraction of the way from start to finish: with 0.5, a start at 10 and
        // a finish at 210, the marker stands at 110. The flag is offset from the marker, and each
        // takes the driven height at its own x.
        const float marker = sx + catalog_.CheckpointAt() * (fx - sx);
        const float flag = marker + catalog_.CheckpointFlag();
        children.push_back(
            Placed("Checkpoint", catalog_.FlagPrefab(), {flag, line_.DrivenAt(flag)}));
        Json markerObject = Placed("Marker", catalog_.MarkerPrefab(),
                                   {marker, line_.DrivenAt(marker) + catalog_.MarkerLift()});
        // Refers to the flag object by name, so it must match the name "Checkpoint" given above.
        markerObject["override"] = {{"Target1", {{"nextp", "Checkpoint"}}}};
        children.push_back(std::move(markerObject));
        for (Json& layer : Layers(sx, fx + 10.f))
            children.push_back(std::move(layer));
        return {
            {"name", "Content"}, {"components", Json::array({Still()})}, {"children", children}};
    }

    // The theme's background layers, laid out for a level from x 0 with its ground at 0, moved
    // to this one. A layer moves by its gain times the camera's moves, so it stands where it
    // should for a level from `from` at height h once moved by (1 - gain) times the way from
    // there to (from, h).
    std::vector<Json> Layers(float from, float to) {
        if (!theme_)
            return {};
        std::string why;
        const auto scenery = assets_.Load<engine::Prefab>(theme_->scenery, &why);
        // Scenery that fails to load stops the build with the loader's reason, rather than giving
        // a level without a background.
        if (!scenery)
            throw engine::DataError(theme_->scenery, "", why);
        std::vector<float> heights;
        for (float x = from; x < to; x += kSceneryStep)
            heights.push_back(line_.DrivenAt(x));
        std::sort(heights.begin(), heights.end());
        // Takes the median height, so a few deep pits or tall jumps don't shift the background: 0,
        // 0, 1, 2 and 30 give 1, where the mean would be 6.6.
        const float ground = heights.empty() ? 0.f : heights[heights.size() / 2];
        std::vector<Json> out;
        // Each layer is a copy, so the moves below leave the loaded prefab's description
        // unchanged.
        for (Json layer : scenery->Description().value("children", Json::array())) {
            // A layer without a parallax component keeps gain 1 and so is not moved at all.
            float gain = 1.f;
            for (const Json& c : layer.value("components", Json::array()))
                if (c.value("type", "") == "BackgroundParallax")
                    gain = c.value("parallaxScale", 1.f);
            auto position = layer.value("position", std::vector<float>{0.f, 0.f});
            if (position.size() != 2)
                position = {0.f, 0.f};
            // With gain 0.4 and a level starting at x 50, the layer shifts by 0.6 times 50, which
            // is 30.
            position[0] += (1.f - gain) * from;
            position[1] += (1.f - gain) * ground;
            layer["position"] = At({position[0], position[1]});
            out.push_back(std::move(layer));
        }
        return out;
    }

    const LevelDocument& level_;
    const SetPieceCatalog& catalog_;
    engine::Assets& assets_;
    const LevelLine& line_;
    const Theme* theme_ = nullptr;
    std::vector<PlacedPiece> pieces_;
    std::vector<Pickup> pickups_;
};

}  // namespace

// Throws DataError for the first fault found, naming the level as shownName and pointing to the
// entry at fault; nothing is built in that case. The line is laid before the checks because they
// examine it, and the same line then serves the builder.
BuiltLevel BuildLevel(const LevelDocument& level, const std::string& shownName,
                      const SetPieceCatalog& catalog, engine::Assets& assets,
                      std::optional<float> driveFrom) {
    const LevelLine line(level, catalog);
    const auto faults = CheckLevel(level, catalog, line, PickupBoxes::Read(assets, catalog));
    if (!faults.empty())
        throw engine::DataError(shownName, Pointer(faults.front()), faults.front().what);
    return Builder(level, catalog, assets, line).Build(driveFrom);
}

}  // namespace game
