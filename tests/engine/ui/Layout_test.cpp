// The layout is found once and found again only after a change under a canvas: every kind of
// change must still show in the frame after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec2;

// Works on scene 0 of the UI fixture. A test changes something under a canvas, runs a frame and
// asks which graphic a point hits, so the layout is judged by its effect and no rectangle is read
// directly.
class LayoutTest : public ::testing::Test {
  protected:
    LayoutTest() : world_(uitest::MakeWorld()) {
        // EXPECT and not ASSERT: ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_FALSE(world_.engine->LoadSceneNow(0).has_value());
        world_.engine->Frame();
    }

    engine::Engine& E() { return *world_.engine; }
    std::string HitAt(Vec2 point) {
        const engine::Graphic* g = world_.ui->GraphicAt(point);
        // A miss gives an empty string, so a case can state "nothing there" like a name.
        return g ? g->GetObject().Name() : "";
    }
    // A square image of 100 canvas units at `offset` from the middle of a canvas.
    engine::Object& AddSquare(engine::Object& canvas, const std::string& name, Vec2 offset) {
        auto& o = E().CreateObject(name, &canvas);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.size = {100, 100};
        rect.offset = offset;
        o.AddComponent<engine::Image>();
        return o;
    }

    uitest::UiWorld world_;
};

TEST_F(LayoutTest, EveryChangeUnderACanvasShowsInTheNextFrame) {
    // The pause button covers x 1060..1260, y 20..120 of the 1280x720 output.
    engine::Object& canvas = *E().Find("Canvas");
    engine::Object& pause = *E().Find("Canvas/Pause");
    auto& pauseRect = *pause.GetComponent<engine::RectTransform>();
    engine::Object* added = nullptr;
    auto* overlay = &E().CreateObject("Overlay");
    overlay->AddComponent<engine::Canvas>().sortOrder = -1;
    engine::Object& cover = AddSquare(*overlay, "Cover", {0, 0});  // x 590..690, y 310..410
    const struct {
        const char* change;
        std::function<void()> apply;
        Vec2 at;
        const char* hit;
    } cases[] = {
        {"none", [] {}, {1160, 70}, "Pause"},
        {"hidden", [&] { pause.SetActive(false); }, {1160, 70}, ""},
        {"shown again", [&] { pause.SetActive(true); }, {1160, 70}, "Pause"},
        {"moved",
         [&] {
             // 200 units further down than before: the button now covers y 220..320, and (1160,
             // 270) is its middle.
             pauseRect.offset = {-20, -220};
         },
         {1160, 270},
         "Pause"},
        {"scaled",
         [&] {
             // Half of 200 by 100 leaves 100 by 50, so a point 10 pixels inside the old top left
             // corner is no longer covered.
             pause.SetLocalScale({0.5f, 0.5f});
         },
         {1070, 230},
         ""},
        {"added",
         [&] {
             added = &AddSquare(canvas, "Added", {0, 0});
         },
         {640, 360},
         "Added"},
        {"its image switched off",
         [&] { added->GetComponent<engine::Image>()->SetEnabled(false); },
         {640, 360},
         "Cover"},
        {"the canvas beneath drawn on top",
         [&] {
             // Both squares must cover the point again, so that the sort order alone decides
             // between them.
             added->GetComponent<engine::Image>()->SetEnabled(true);
             overlay->GetComponent<engine::Canvas>()->sortOrder = 1;
         },
         {640, 360},
         "Cover"},
        {"destroyed", [&] { E().Destroy(cover); }, {640, 360}, "Added"},
        {"its canvas switched off",
         [&] { canvas.GetComponent<engine::Canvas>()->SetEnabled(false); },
         {640, 360},
         ""},
    };
    // The cases run in order on one world and build on each other: "shown again" undoes "hidden",
    // and `added` stays null until "added" has run. Moving or dropping a case changes what the
    // later ones find.
    for (const auto& c : cases) {
        c.apply();
        E().Frame();
        EXPECT_EQ(HitAt(c.at), c.hit) << c.change;
    }
}

}  // namespace
