// Every button a finger can reach on every screen of the menu and level scenes plays the
// sound manager's click, the ones whose own operation plays none included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "shared/SoundManager.h"

namespace menustest {
namespace {

class ButtonClicksTest : public ScreenFixture {
  protected:
    static engine::AudioSource& Effects() {
        return *shared::SoundManager::instance->soundsAudioSource;
    }
};

TEST_F(ButtonClicksTest, EveryReachableButtonClicks) {
    // Pause mutes the game at once: its click could not be heard.
    const std::string silent = "Canvas/Gameplay/Pause";
    int checked = 0;
    // The ads play no part: each screen is looked at as soon as it is open.
    constexpr double kSettle = 0.2;
    for (const Screen& s : Screens()) {
        Show(s, kSettle);
        std::vector<std::string> buttons;
        for (engine::Object* object : Reachable())
            if (object->GetComponent<engine::Button>() && object->Path() != silent)
                buttons.push_back(object->Path());
        for (const std::string& button : buttons) {
            SCOPED_TRACE(std::string(s.name) + ": " + button);
            Show(s, kSettle);
            Effects().Stop();  // the countdown's beeps
            Tap(button);
            EXPECT_GT(Effects().PlayingOneShots(), 0);
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace menustest
