#include "editor/LevelEditing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using editor::Item;
using editor::LevelEditing;

struct Change {
    const char* name;
    std::function<void(LevelEditing&)> apply;
};

// Every change is one step: undo gives back the level as it was before it, redo the level as it
// was after, and a new change after an undo leaves nothing to redo.
TEST(LevelEditing, EveryChangeUndoesAndRedoesWhole) {
    const std::vector<Change> changes = {
        {"add a ground point",
         [](LevelEditing& e) {
             e.AddGroundPoint({25.f, 3.f});
         }},
        {"remove a ground point",
         [](LevelEditing& e) {
             e.Remove({Item::Kind::GroundPoint, 3});
         }},
        {"a drag of many moves",
         [](LevelEditing& e) {
             e.BeginDrag({Item::Kind::GroundPoint, 2});
             for (float y = 0.f; y < 5.f; y += 0.5f)
                 e.DragTo({20.f, y});
             e.EndDrag();
         }},
        {"move the start", [](LevelEditing& e) { e.SetStart(12.f); }},
        {"choose the theme", [](LevelEditing& e) { e.SetTheme("snow"); }},
        {"move the finish", [](LevelEditing& e) { e.SetFinish(80.f); }},
        {"add a coin",
         [](LevelEditing& e) {
             e.AddCoin({14.f, 2.f}, 50);
         }},
        {"add a fuel can",
         [](LevelEditing& e) {
             e.AddFuel({30.f, 2.f});
         }},
        {"add a set piece", [](LevelEditing& e) { e.AddPiece("bridge", {10.f}, 40.f); }},
    };
    for (const Change& change : changes) {
        LevelEditing editing;
        editing.AddCoin({5.f, 2.f});
        const game::LevelDocument before = editing.Level();
        change.apply(editing);
        const game::LevelDocument after = editing.Level();
        EXPECT_NE(after, before) << change.name;
        editing.Undo();
        EXPECT_EQ(editing.Level(), before) << change.name;
        editing.Redo();
        EXPECT_EQ(editing.Level(), after) << change.name;
        editing.Undo();
        editing.AddFuel({60.f, 1.f});
        EXPECT_FALSE(editing.CanRedo()) << change.name;
    }
}

// The level file keeps ground points left to right: a drag never carries a point past its
// neighbours, and a point is never added on top of another.
TEST(LevelEditing, GroundPointsStayInOrder) {
    LevelEditing editing;
    editing.BeginDrag({Item::Kind::GroundPoint, 2});
    editing.DragTo({95.f, 4.f});
    editing.EndDrag();
    const auto& ground = editing.Level().ground;
    for (std::size_t i = 1; i < ground.size(); ++i)
        EXPECT_GE(ground[i].x - ground[i - 1].x, LevelEditing::kPointGap - 1e-4f) << i;
    EXPECT_EQ(editing.AddGroundPoint({ground[4].x + 0.1f, 0.f}).index, -1);
    // Places are kept as the file keeps them, and inside its limits.
    editing.AddCoin({1.234567f, 1e6f});
    EXPECT_EQ(editing.Level().coins.back().at,
              (engine::Vec2{1.23f, game::LevelDocument::kHeightRange}));
}

}  // namespace
