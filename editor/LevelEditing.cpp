/*
 * Changes a level document in steps that can be undone by keeping whole copies of it. A change
 * first checks that it is possible, then calls Step, which stores the level as it was, and then
 * edits the level in place. Undo and redo move whole documents between the two stacks. A drag
 * takes its one step in BeginDrag, and the moves after it change the level without storing more.
 * The revision goes up on every path, which is how users of the class notice a change.
 */
#include "editor/LevelEditing.h"

#include <algorithm>

namespace editor {

using game::LevelDocument;

engine::Vec2 KeptPlace(engine::Vec2 at) {
    return {game::RoundToCentimetre(
                std::clamp(at.x, LevelDocument::kLowestX, LevelDocument::kHighestX)),
            game::RoundToCentimetre(
                std::clamp(at.y, -LevelDocument::kHeightRange, LevelDocument::kHeightRange))};
}

LevelEditing::LevelEditing(LevelDocument level) : level_(std::move(level)) {}

LevelDocument LevelEditing::Starter() {
    LevelDocument level;
    level.start = 0.f;
    level.finish = 100.f;
    // Thirteen points from 0 to 120, so the ground runs on 20 m past the finish.
    for (float x = 0.f; x <= 120.f; x += 10.f)
        level.ground.push_back({x, 0.f});
    return level;
}

// Must run before the level is touched and after the checks that can refuse, or undo would gain a
// step that does nothing. Past 200 steps the oldest is dropped. Redo is cleared because its levels
// followed from a state that is now left behind.
void LevelEditing::Step() {
    undo_.push_back(level_);
    if (undo_.size() > kHistory)
        undo_.erase(undo_.begin());
    redo_.clear();
    Changed();
}

void LevelEditing::Undo() {
    Travel(undo_, redo_);
}

void LevelEditing::Redo() {
    Travel(redo_, undo_);
}

void LevelEditing::Travel(std::vector<game::LevelDocument>& from,
                          std::vector<game::LevelDocument>& to) {
    // Swapping the level in the middle of a drag could leave the dragged index pointing at another
    // item.
    if (from.empty() || dragged_)
        return;
    to.push_back(std::move(level_));
    level_ = std::move(from.back());
    from.pop_back();
    // The revision goes up here too. Saved at 3, edited to 4 and undone to 5, the level counts as
    // unsaved although it matches the file.
    Changed();
}

Item LevelEditing::AddGroundPoint(engine::Vec2 at) {
    at = KeptPlace(at);
    auto& ground = level_.ground;
    // Finds the first point at or right of the new one, which is where it goes in. With points at
    // 0 and 10, a new x of 9.4 gets index 1, while 9.7 is refused for being 0.3 from its
    // neighbour.
    const auto after = std::lower_bound(ground.begin(), ground.end(), at.x,
                                        [](engine::Vec2 p, float x) { return p.x < x; });
    const int index = static_cast<int>(after - ground.begin());
    const bool crowded = (after != ground.end() && after->x - at.x < kPointGap) ||
                         (after != ground.begin() && at.x - (after - 1)->x < kPointGap);
    if (crowded || ground.size() >= LevelDocument::kMaxGroundPoints)
        return {Item::Kind::GroundPoint, -1};
    // Step copies the level and leaves its ground alone, so the iterator found above still holds.
    Step();
    ground.insert(after, at);
    return {Item::Kind::GroundPoint, index};
}

Item LevelEditing::AddCoin(engine::Vec2 at, int value) {
    if (level_.coins.size() >= LevelDocument::kMaxCoins)
        return {Item::Kind::Coin, -1};
    Step();
    level_.coins.push_back({KeptPlace(at), value});
    return {Item::Kind::Coin, static_cast<int>(level_.coins.size()) - 1};
}

Item LevelEditing::AddFuel(engine::Vec2 at) {
    if (level_.fuel.size() >= LevelDocument::kMaxFuelCans)
        return {Item::Kind::Fuel, -1};
    Step();
    level_.fuel.push_back(KeptPlace(at));
    return {Item::Kind::Fuel, static_cast<int>(level_.fuel.size()) - 1};
}

Item LevelEditing::AddPiece(const std::string& kind, const std::vector<float>& size, float x) {
    if (level_.pieces.size() >= LevelDocument::kMaxPieces)
        return {Item::Kind::Piece, -1};
    Step();
    level_.pieces.push_back({kind, size, KeptPlace({x, 0.f}).x});
    return {Item::Kind::Piece, static_cast<int>(level_.pieces.size()) - 1};
}

void LevelEditing::SetTheme(const std::string& theme) {
    Step();
    level_.theme = theme;
}

void LevelEditing::SetStart(float x) {
    Step();
    level_.start = KeptPlace({x, 0.f}).x;
}

void LevelEditing::SetFinish(float x) {
    Step();
    level_.finish = KeptPlace({x, 0.f}).x;
}

bool LevelEditing::Remove(Item item) {
    const auto erase = [this](auto& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            return false;
        Step();
        // Later items move down by one, so an index kept from before may now mean another item.
        list.erase(list.begin() + index);
        return true;
    };
    switch (item.kind) {
        case Item::Kind::GroundPoint:
            return level_.ground.size() > 2 && erase(level_.ground, item.index);
        case Item::Kind::Coin:
            return erase(level_.coins, item.index);
        case Item::Kind::Fuel:
            return erase(level_.fuel, item.index);
        case Item::Kind::Piece:
            return erase(level_.pieces, item.index);
        case Item::Kind::Start:
        case Item::Kind::Finish:
            return false;
    }
    return false;
}

void LevelEditing::BeginDrag(Item item) {
    if (dragged_)
        EndDrag();
    // The index is not checked here: MoveTo ignores one that is out of range.
    Step();
    dragged_ = item;
}

void LevelEditing::DragTo(engine::Vec2 at) {
    if (!dragged_)
        return;
    MoveTo(*dragged_, KeptPlace(at));
    Changed();
}

void LevelEditing::EndDrag() {
    dragged_.reset();
}

void LevelEditing::MoveTo(Item item, engine::Vec2 at) {
    const auto valid = [](const auto& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size();
    };
    switch (item.kind) {
        case Item::Kind::GroundPoint: {
            auto& ground = level_.ground;
            if (!valid(ground, item.index))
                return;
            const auto i = static_cast<std::size_t>(item.index);
            // A point stays between its neighbours, so the line still runs left to right.
            float low = LevelDocument::kLowestX, high = LevelDocument::kHighestX;
            if (i > 0)
                low = ground[i - 1].x + kPointGap;
            if (i + 1 < ground.size())
                high = ground[i + 1].x - kPointGap;
            // Between neighbours at 10 and 30 the point can go from 10.5 to 29.5. Neighbours less
            // than a metre apart would put low above high, which std::clamp does not allow, so
            // high is raised to low: at 10 and 10.6 the point goes to 10.5.
            ground[i] = KeptPlace({std::clamp(at.x, low, std::max(low, high)), at.y});
            return;
        }
        // The start, the finish and the pieces have just an x, so the height of the drag is
        // dropped.
        case Item::Kind::Start:
            level_.start = at.x;
            return;
        case Item::Kind::Finish:
            level_.finish = at.x;
            return;
        case Item::Kind::Coin:
            if (valid(level_.coins, item.index))
                level_.coins[static_cast<std::size_t>(item.index)].at = at;
            return;
        case Item::Kind::Fuel:
            if (valid(level_.fuel, item.index))
                level_.fuel[static_cast<std::size_t>(item.index)] = at;
            return;
        case Item::Kind::Piece:
            if (valid(level_.pieces, item.index))
                level_.pieces[static_cast<std::size_t>(item.index)].x = at.x;
            return;
    }
}

void LevelEditing::Replace(LevelDocument level) {
    Step();
    level_ = std::move(level);
}

}  // namespace editor
