// Every screen of the menu and level scenes with its ads up, on a 16:9 screen and on a phone
// held sideways (19.5:9): no button, pedal, switch or window lies under the banner strip or
// the rectangle ad. The bike flow shows no ads.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ads/TestAdOverlay.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "menus/VehicleSelection.h"
#include "shared/GlobalConstant.h"

namespace menustest {
namespace {

constexpr int kMenu = 1;
constexpr int kLevel = 2;

class AdsClearOfControlsTest : public gametest::GameFixture {
  protected:
    void SetUp() override { shared::GlobalConstant::nextbtn = false; }
    void TearDown() override { shared::GlobalConstant::nextbtn = false; }

  public:
    struct Screen {
        const char* name;
        int scene;
        std::map<std::string, int> profile;
        std::function<void(AdsClearOfControlsTest&)> open;
    };

    game::GameManager& Manager() { return *game::GameManager::instance; }
    static const std::vector<Screen>& Screens();

    // What overlaps an ad on screen now, one line each; empty when nothing does.
    std::string Overlaps() {
        const auto& ads = *Engine().GetSystem<ads::TestAdOverlay>();
        const auto& ui = *Engine().GetSystem<engine::UiSystem>();
        std::vector<std::pair<std::string, SDL_FRect>> shown;
        for (const auto& banner : ads.Banners())
            shown.emplace_back(banner.slot.unit, ads.BannerRect(banner));
        std::ostringstream out;
        for (engine::Object* object : Controls()) {
            const auto rect = ui.ScreenRect(*object);
            if (!rect)
                continue;
            for (const auto& [unit, ad] : shown) {
                SDL_FRect both;
                if (SDL_IntersectFRect(&*rect, &ad, &both) && both.w > 0.5f && both.h > 0.5f)
                    out << object->Path() << " under the ad " << unit << " by " << both.w << "x"
                        << both.h << " px\n";
            }
        }
        return out.str();
    }

    std::size_t BannersUp() { return Engine().GetSystem<ads::TestAdOverlay>()->Banners().size(); }

  private:
    // The buttons, pedals, switches and windows a finger can reach: a dialog's dimmed
    // backdrop hides what it covers.
    std::vector<engine::Object*> Controls() {
        std::vector<engine::Object*> out;
        auto add = [&](engine::Object& object) {
            if (Reachable(object))
                out.push_back(&object);
        };
        for (auto* s : Engine().FindObjectsOfType<engine::Selectable>())
            add(s->GetObject());
        for (auto* h : Engine().FindObjectsOfType<engine::HoldButton>())
            add(h->GetObject());
        for (auto* g : Engine().FindObjectsOfType<engine::Graphic>())
            if (g->GetObject().Name() == "Window")
                add(g->GetObject());
        return out;
    }

    bool Reachable(const engine::Object& object) {
        const auto& ui = *Engine().GetSystem<engine::UiSystem>();
        const auto rect = ui.ScreenRect(object);
        if (!rect)
            return false;
        const engine::Graphic* hit = ui.GraphicAt({rect->x + rect->w / 2, rect->y + rect->h / 2});
        for (const engine::Object* o = hit ? &hit->GetObject() : nullptr; o; o = o->Parent())
            if (o == &object)
                return true;
        return false;
    }
};

using Checked = AdsClearOfControlsTest;

const std::vector<Checked::Screen>& Checked::Screens() {
    const std::string garage = "Canvas/vehicleSelection";
    static const std::vector<Checked::Screen> screens = {
        {"consent", kMenu, {}, [](Test&) {}},
        {"main panel", kMenu, {{"PrivacyPolicy", 1}}, [](Test&) {}},
        {"exit question",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [](Checked& t) { t.Tap("Canvas/MainPanel/Exit"); }},
        {"settings",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [](Checked& t) { t.Tap("Canvas/MainPanel/Settings"); }},
        {"store",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [](Checked& t) { t.Tap("Canvas/MainPanel/Store"); }},
        {"garage",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [](Checked& t) { t.Tap("Canvas/MainPanel/Play"); }},
        {"garage, a vehicle to buy",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [garage](Checked& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(garage + "/Next");
         }},
        {"not enough coins",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [garage](Checked& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(garage + "/Next");
             t.Tap(garage + "/Buy");
         }},
        {"store over the garage",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [garage](Checked& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(garage + "/Store");
         }},
        {"modes",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [garage](Checked& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(garage + "/Continue");
         }},
        {"levels",
         kMenu,
         {{"PrivacyPolicy", 1}, {"Mode0LevelsUnlocked", 14}},
         [garage](Checked& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(garage + "/Continue");
             t.Tap("Canvas/ModePanel/Mode0");
         }},
        {"offline",
         kMenu,
         {{"PrivacyPolicy", 1}},
         [](Checked& t) {
             t.Engine().App().SetReachabilityOverride(false);
             t.RunFor(2.5);
         }},
        {"driving", kLevel, {}, [](Checked& t) { t.RunFor(4.0); }},
        {"paused", kLevel, {}, [](Checked& t) { t.Manager().Pause(); }},
        {"failed",
         kLevel,
         {},
         [](Checked& t) {
             t.Manager().MissionFail();
             t.RunFor(1.5);
         }},
        {"complete",
         kLevel,
         {},
         [](Checked& t) {
             t.Manager().MissionComplete();
             t.RunFor(4.0);
         }},
        {"complete, reward doubled",
         kLevel,
         {},
         [](Checked& t) {
             t.Manager().MissionComplete();
             t.RunFor(4.0);
             t.Manager().DoubleRewardDone();
             t.RunFor(2.0);
         }},
        {"review question",
         kLevel,
         {{"RATEUSCONTER", 2}},
         [](Checked& t) {
             t.Manager().MissionComplete();
             t.RunFor(3.0);
         }},
    };
    return screens;
}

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
            Boot(s.scene, s.profile);
            Engine().App().SetReachabilityOverride(true);
            ASSERT_TRUE(RunUntilScene(s.scene));
            RunFor(2.5);  // the ads have come in, and the menu's second look at them is over
            s.open(*this);
            RunFor(1.0);
            if (Engine().GetSystem<ads::TestAdOverlay>()->FullScreenUp())
                CloseAd();
            EXPECT_GE(BannersUp(), 1u) << "the banner is up";
            EXPECT_EQ(Overlaps(), "");
        }
    }
}

}  // namespace
}  // namespace menustest
