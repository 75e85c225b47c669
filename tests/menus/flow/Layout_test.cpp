// How the screens are laid out as a player sees them: rows of buttons that stay centred.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreenFixture.h"
#include "engine/ui/UiSystem.h"

namespace menustest {
namespace {

class LayoutTest : public ScreenFixture {
  protected:
    // A missing rectangle fails the test but does not stop it; the empty one returned instead
    // avoids reading an optional without a value.
    SDL_FRect RectOf(const std::string& path) {
        const auto rect = Engine().GetSystem<engine::UiSystem>()->ScreenRect(Get(path));
        EXPECT_TRUE(rect) << path;
        return rect.value_or(SDL_FRect{});
    }
};

TEST_F(LayoutTest, TheCompletePanelsButtonsStayCentredWhenTheDoubledRewardGoes) {
    const std::string window = "Canvas/CompletePanel/Window";
    for (const Screen& s : Screens()) {
        const std::string name = s.name;
        // Keeps the screens whose name starts with "complete"; a match further in does not count.
        if (name.rfind("complete", 0) != 0)
            continue;
        SCOPED_TRACE(name);
        Show(s);
        // The extremes start inverted so the first shown button sets both. Buttons at 100 to 140
        // and 160 to 200 centre on 150, as does a window from 50 to 250.
        float left = 1e9f, right = -1e9f;
        for (const char* button : {"Home", "Next", "DoubleReward"}) {
            if (!Shown(window + "/" + button))
                continue;
            const SDL_FRect r = RectOf(window + "/" + button);
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.w);
        }
        const SDL_FRect w = RectOf(window);
        EXPECT_NEAR((left + right) / 2, w.x + w.w / 2, 0.5f);
    }
}

}  // namespace
}  // namespace menustest
