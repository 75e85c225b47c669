// Every screen of the menu and level scenes with its ads up, on a 16:9 screen and on a phone
// held sideways (19.5:9): no button, pedal, switch or window lies under the banner strip or
// the rectangle ad. The bike flow shows no ads.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScreenFixture.h"
#include "ads/TestAdOverlay.h"
#include "engine/ui/UiSystem.h"

namespace menustest {
namespace {

class AdsClearOfControlsTest : public ScreenFixture {
  protected:
    // What lies under an ad on screen now, one line each; empty when nothing does.
    std::string Overlaps() {
        const auto& ads = *Engine().GetSystem<ads::TestAdOverlay>();
        const auto& ui = *Engine().GetSystem<engine::UiSystem>();
        std::ostringstream out;
        for (engine::Object* object : Reachable(true)) {
            const auto rect = ui.ScreenRect(*object);
            for (const auto& banner : ads.Banners()) {
                const SDL_FRect ad = ads.BannerRect(banner);
                SDL_FRect both;
                if (SDL_IntersectFRect(&*rect, &ad, &both) && both.w > 0.5f && both.h > 0.5f)
                    out << object->Path() << " under the ad " << banner.slot.unit << " by "
                        << both.w << "x" << both.h << " px\n";
            }
        }
        return out.str();
    }
};

TEST_F(AdsClearOfControlsTest, NoControlOrWindowLiesUnderAnAdAt16By9OrOnAPhone) {
    const struct {
        const char* name;
        int width, height;
    } sizes[] = {{"16:9", 320, 180}, {"19.5:9", 390, 180}};
    for (const auto& size : sizes) {
        screen.width = size.width;
        screen.height = size.height;
        for (const Screen& s : Screens()) {
            SCOPED_TRACE(std::string(s.name) + " at " + size.name);
            Show(s);
            EXPECT_FALSE(Engine().GetSystem<ads::TestAdOverlay>()->Banners().empty())
                << "the banner is up";
            EXPECT_EQ(Overlaps(), "");
        }
    }
}

}  // namespace
}  // namespace menustest
