/*
 * Keeps a table of game screens and brings one up on a freshly booted game. An entry pairs a scene
 * index and stored profile values with a recipe that taps buttons or calls the game manager. Show
 * boots the scene, lets it settle, runs the recipe and closes a full-screen ad, after which
 * Reachable asks the UI's hit test which controls a finger would get. Reachable looks at the
 * running engine, so a screen must be up first, and the pointers it returns are of use only while
 * those objects live.
 */
#include "ScreenFixture.h"

#include <algorithm>

#include "ads/TestAdOverlay.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "shared/GlobalConstant.h"

namespace menustest {
namespace {

constexpr int kMenu = 1;
constexpr int kLevel = 2;
const std::string kGarage = "Canvas/vehicleSelection";

// Looks the instance up on every call, so a recipe in the shared table acts on the manager of the
// scene now running. A manager must exist by then; the recipes that use it all belong to level
// screens.
game::GameManager& Manager() {
    return *game::GameManager::instance;
}

}  // namespace

void ScreenFixture::SetUp() {
    // The flag is static and outlives the fixture. Clearing it before and after keeps a value left
    // by one test from steering the next.
    shared::GlobalConstant::nextbtn = false;
}

void ScreenFixture::TearDown() {
    shared::GlobalConstant::nextbtn = false;
}

const std::vector<ScreenFixture::Screen>& ScreenFixture::Screens() {
    using S = ScreenFixture;
    const std::map<std::string, int> consented = {{"PrivacyPolicy", 1}};
    // Built on the first call and shared by later ones. That works because the recipes capture
    // nothing and take the fixture as an argument, and because each entry holds its own copy of
    // the profile.
    static const std::vector<Screen> screens = {
        {"consent", kMenu, {}, [](S&) {}},
        {"main panel", kMenu, consented, [](S&) {}},
        {"exit question", kMenu, consented, [](S& t) { t.Tap("Canvas/MainPanel/Exit"); }},
        {"settings", kMenu, consented, [](S& t) { t.Tap("Canvas/MainPanel/Settings"); }},
        {"store", kMenu, consented, [](S& t) { t.Tap("Canvas/MainPanel/Store"); }},
        {"garage", kMenu, consented, [](S& t) { t.Tap("Canvas/MainPanel/Play"); }},
        {"garage, a vehicle to buy", kMenu, consented,
         [](S& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(kGarage + "/Next");
         }},
        {"not enough coins", kMenu, consented,
         [](S& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(kGarage + "/Next");
             // The profile has no Coins entry, so the purchase is refused and the message opens.
             t.Tap(kGarage + "/Buy");
         }},
        {"store over the garage", kMenu, consented,
         [](S& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(kGarage + "/Store");
         }},
        {"modes", kMenu, consented,
         [](S& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(kGarage + "/Continue");
         }},
        {"levels",
         kMenu,
         {{"PrivacyPolicy", 1}, {"Mode0LevelsUnlocked", 14}},
         [](S& t) {
             t.Tap("Canvas/MainPanel/Play");
             t.Tap(kGarage + "/Continue");
             t.Tap("Canvas/ModePanel/Mode0");
         }},
        {"offline", kMenu, consented,
         [](S& t) {
             // Show has already forced the network on and let the scene settle, so this is a
             // connection lost during play, not a start without one.
             t.Engine().App().SetReachabilityOverride(false);
             t.RunFor(2.5);
         }},
        {"driving", kLevel, {}, [](S& t) { t.RunFor(4.0); }},
        {"paused", kLevel, {}, [](S&) { Manager().Pause(); }},
        {"failed",
         kLevel,
         {},
         [](S& t) {
             Manager().MissionFail();
             t.RunFor(1.5);
         }},
        {"complete",
         kLevel,
         {},
         [](S& t) {
             Manager().MissionComplete();
             t.RunFor(4.0);
         }},
        {"complete, reward doubled",
         kLevel,
         {},
         [](S& t) {
             Manager().MissionComplete();
             t.RunFor(4.0);
             // Doubling follows the completed mission, so the first wait must come before it.
             Manager().DoubleRewardDone();
             t.RunFor(2.0);
         }},
        {"review question",
         kLevel,
         {{"RATEUSCONTER", 2}},
         [](S& t) {
             Manager().MissionComplete();
             t.RunFor(3.0);
         }},
    };
    return screens;
}

void ScreenFixture::Show(const Screen& screen, double settle) {
    Boot(screen.scene, screen.profile);
    Engine().App().SetReachabilityOverride(true);
    // A failed assertion returns from Show alone, so the recipe never runs in the wrong scene, but
    // the calling test carries on.
    ASSERT_TRUE(RunUntilScene(screen.scene));
    // kAdsIn: the ads have come in, and the menu's second look at them is over.
    RunFor(settle);
    screen.open(*this);
    // Gives the opened screen up to a second: the default 2.5 becomes 1.0, while a settle of 0.2
    // stays 0.2.
    RunFor(std::min(settle, 1.0));
    if (Engine().GetSystem<ads::TestAdOverlay>()->FullScreenUp())
        CloseAd();
}

std::vector<engine::Object*> ScreenFixture::Reachable(bool windows) {
    const auto& ui = *Engine().GetSystem<engine::UiSystem>();
    std::vector<engine::Object*> out;
    auto add = [&](engine::Object& object) {
        const auto rect = ui.ScreenRect(object);
        if (!rect)
            return;
        // Probes the centre alone: a rect at x 100, y 20, 40 wide and 10 high is tested at (120,
        // 25).
        const engine::Graphic* hit = ui.GraphicAt({rect->x + rect->w / 2, rect->y + rect->h / 2});
        // The topmost graphic may be a label inside the button, so the walk goes up through the
        // parents. A hit on something outside the object's own subtree means it is covered.
        for (const engine::Object* o = hit ? &hit->GetObject() : nullptr; o; o = o->Parent()) {
            if (o == &object) {
                out.push_back(&object);
                return;
            }
        }
    };
    for (auto* s : Engine().FindObjectsOfType<engine::Selectable>())
        add(s->GetObject());
    for (auto* h : Engine().FindObjectsOfType<engine::HoldButton>())
        add(h->GetObject());
    if (windows)
        for (auto* g : Engine().FindObjectsOfType<engine::Graphic>())
            if (g->GetObject().Name() == "Window")
                add(g->GetObject());
    return out;
}

}  // namespace menustest
