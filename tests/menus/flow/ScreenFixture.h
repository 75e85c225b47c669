#pragma once
// Every screen of the real menu and level scenes, each reached the way a player reaches it,
// with its ads in: for tests that look at every button of the game.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace engine {
class Object;
}

namespace menustest {

class ScreenFixture : public gametest::GameFixture {
  public:
    struct Screen {
        const char* name;
        int scene;
        std::map<std::string, int> profile;
        std::function<void(ScreenFixture&)> open;
    };
    static const std::vector<Screen>& Screens();

    // Boots the screen's scene online and opens it once it has settled for `settle` seconds
    // (by default long enough for its ads to come in); a full-screen ad over it is closed.
    void Show(const Screen& screen, double settle = kAdsIn);
    static constexpr double kAdsIn = 2.5;
    // The buttons, switches and pedals (and, with `windows`, the windows) a finger can reach
    // now: a dialog's dimmed backdrop hides what it covers.
    std::vector<engine::Object*> Reachable(bool windows = false);

    using GameFixture::Engine;
    using GameFixture::RunFor;
    using GameFixture::Tap;

  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace menustest
