// The real menu and level scenes played without a pointer: the keyboard, an injected game
// controller, and a virtual one that SDL itself drives.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "game/GameManager.h"
#include "menus/VehicleSelection.h"
#include "shared/GlobalConstant.h"

namespace menustest {
namespace {

using engine::Key;
using engine::PadControl;

constexpr int kMenu = 1;
constexpr int kLevel = 2;
const std::string kGarage = "Canvas/vehicleSelection";

class KeysAndPadsTest : public gametest::GameFixture {
  protected:
    // The flag is static and so outlives the engine. Clearing it on both sides keeps a test from
    // inheriting it or passing it on.
    void SetUp() override { shared::GlobalConstant::nextbtn = false; }
    void TearDown() override { shared::GlobalConstant::nextbtn = false; }

    // Consent is filled in only when the test has not stored its own value, since try_emplace
    // leaves an existing key alone. The override makes the network count as reachable whatever the
    // machine has.
    void BootMenu(std::map<std::string, int> profile = {}) {
        profile.try_emplace("PrivacyPolicy", 1);
        Boot(kMenu, profile);
        Engine().App().SetReachabilityOverride(true);
        RunFrames(2);
    }
    // The path of the focused control below the canvas, "" for none.
    std::string Focused() {
        const auto* focused = Engine().GetSystem<engine::FocusNavigator>()->Focused();
        return focused ? focused->GetObject().Path() : "";
    }
};

TEST_F(KeysAndPadsTest, ReturnAloneWalksFromTheMainPanelIntoALevel) {
    // Vehicle 2 is both owned and current, so the garage opens on it and Return continues with it
    // instead of trying to buy.
    BootMenu({{"Vehicle2", 1}, {"CurrentVehicle", 2}});
    const char* steps[] = {"Canvas/vehicleSelection", "Canvas/ModePanel", "Canvas/LevelSelection",
                           "Canvas/Loading"};
    for (const char* next : steps) {
        // No panel is touched in between: each Return must find the right button focused on the
        // panel that the previous one opened.
        Press(Key::Return);
        RunFrames(1);
        EXPECT_TRUE(Shown(next)) << next;
    }
    // The loading screen stays for about three seconds, so the limit leaves one to spare.
    ASSERT_TRUE(RunUntilScene(kLevel, 4.0));
    EXPECT_EQ(Profile().GetInt("CurrentVehicle"), 2) << "Continue kept the stored vehicle";
    EXPECT_EQ(Profile().GetInt("Mode"), 0);
    EXPECT_EQ(Profile().GetInt("LevelNo"), 0);
}

TEST_F(KeysAndPadsTest, TheLevelSelectionStartsOnTheLevelToPlay) {
    // Levels count from 0. A stored level within the unlocked ones is kept, as 3 with 5 unlocked;
    // one beyond them falls back to the last open level, so 9 with 2 unlocked gives 2.
    const struct {
        int levelNo, unlocked;
        int chosen;
    } cases[] = {{3, 5, 3}, {9, 2, 2}, {0, 0, 0}};
    for (const auto& c : cases) {
        BootMenu({{"LevelNo", c.levelNo}, {"Mode0LevelsUnlocked", c.unlocked}});
        // Swaps the panels directly, without the walk through garage and modes. The frame after it
        // lets the focus settle on the new panel before Return is pressed.
        Get("Canvas/MainPanel").SetActive(false);
        Get("Canvas/LevelSelection").SetActive(true);
        RunFrames(1);
        Press(Key::Return);
        EXPECT_TRUE(Shown("Canvas/Loading"));
        EXPECT_EQ(Profile().GetInt("LevelNo"), c.chosen) << "stored " << c.levelNo;
    }
}

TEST_F(KeysAndPadsTest, EscapeLeavesEachPanelAsItsBackButtonDoes) {
    BootMenu({{"Coins", 10}});
    Press(Key::Escape);
    EXPECT_TRUE(Shown("Canvas/ExitPanel")) << "the main panel asks before quitting";
    // The second Escape must only close the question; it does not count as a yes to quitting.
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Canvas/ExitPanel"));
    EXPECT_FALSE(Engine().App().QuitRequested());

    for (const char* opens : {"Canvas/MainPanel/Settings", "Canvas/MainPanel/Store"}) {
        Tap(opens);
        Press(Key::Escape);
        EXPECT_TRUE(Shown("Canvas/MainPanel")) << opens;
        EXPECT_FALSE(Shown("Canvas/Settings")) << opens;
        EXPECT_FALSE(Shown("Canvas/Store")) << opens;
    }

    // Not enough coins for the next vehicle: Escape closes the message and stays in the garage.
    Press(Key::Return);
    ASSERT_TRUE(Shown(kGarage));
    // With 10 coins the next vehicle is out of reach, so Return on it brings up the message
    // instead of a purchase.
    Find<menus::VehicleSelection>(kGarage).Next();
    Press(Key::Return);
    ASSERT_TRUE(Shown(kGarage + "/NotEnoughCash"));
    // Escape peels off one layer per press: first the message, then the garage, and only then is
    // the main panel back.
    Press(Key::Escape);
    EXPECT_FALSE(Shown(kGarage + "/NotEnoughCash"));
    EXPECT_TRUE(Shown(kGarage));
    Press(Key::Escape);
    EXPECT_FALSE(Shown(kGarage));
    EXPECT_TRUE(Shown("Canvas/MainPanel"));
}

TEST_F(KeysAndPadsTest, EscapeLeavesTheConsentQuestionOpen) {
    // Booted with no stored consent, unlike BootMenu, so the question is up and has the keys.
    Boot(kMenu);
    RunFrames(2);
    Press(Key::Escape);
    EXPECT_TRUE(Shown("Canvas/PrivacyPolicy"));
    EXPECT_FALSE(Shown("Canvas/ExitPanel"));
    Press(Key::Return);
    EXPECT_FALSE(Shown("Canvas/PrivacyPolicy")) << "Return accepts";
    EXPECT_EQ(Profile().GetInt("PrivacyPolicy"), 1);
}

TEST_F(KeysAndPadsTest, TheLevelsPanelsTakeTheKeysOnlyOnceARunIsOver) {
    Boot(kLevel);
    // Lets the countdown run out before the level is paused.
    RunFor(4.0);
    auto& gm = *game::GameManager::instance;
    Press(Key::Escape);
    ASSERT_TRUE(Shown("Canvas/PausePanel"));
    Press(Key::Left);
    // The pause panel focuses Resume at first, so a single Left ends on Restart.
    EXPECT_EQ(Focused(), "Canvas/PausePanel/Window/Restart") << "left of Resume";
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Canvas/PausePanel")) << "Escape resumes, and does not pause again";
    // Pausing stops the clock of the game, so resuming has to bring the scale back to 1 as well as
    // hide the panel.
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);

    gm.MissionFail();
    // The fail panel is not expected at once; the wait gives it time to open.
    RunFor(1.2);
    ASSERT_TRUE(Shown("Canvas/FailPanel"));
    Press(Key::Return);
    EXPECT_TRUE(RunUntilScene(kLevel)) << "Return restarts";
}

// SDL's own virtual game controller, seen by the game as any pad plugged in: the d-pad and A
// walk the menus into a level, the right trigger drives, the stick leans, B pauses.
TEST_F(KeysAndPadsTest, AVirtualPadWalksTheMenusAndDrivesTheLevel) {
    // By default SDL drops joystick input while the program has no focused window, and the virtual
    // pad's presses would then be lost.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The virtual buttons and axes are set through an opened joystick, so the device index alone
    // is not enough.
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    // One frame down and two up, so that pressing the same button twice in a row reads as two
    // presses and not as one long hold.
    auto button = [&](SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(pad, b, SDL_PRESSED);
        RunFrames(1);
        SDL_JoystickSetVirtualButton(pad, b, SDL_RELEASED);
        RunFrames(2);
    };

    // The presses below come from an SDL device and not through Press, so device reading has to be
    // on.
    screen.readDevices = true;
    BootMenu();
    button(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(Shown(kGarage));
    button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(Shown("Canvas/MainPanel")) << "B goes back";
    // A opens the garage, A continues to the modes, right moves to the second mode and A picks it,
    // which stores mode 1.
    for (auto b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_A,
                   SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A})
        button(b);
    ASSERT_TRUE(Shown("Canvas/LevelSelection"));
    EXPECT_EQ(Profile().GetInt("Mode"), 1) << "right of the first mode is the second";
    button(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(RunUntilScene(kLevel, 4.0));

    auto& gm = *game::GameManager::instance;
    RunFor(4.0);  // the countdown
    const float startX = gm.vehicleObj->Position().x;
    // Both axes go to their full travel: the trigger drives while the stick leans to the left, so
    // the two must work together.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    RunFor(2.0);
    EXPECT_GT(gm.vehicleObj->Position().x, startX + 3.f) << "the right trigger drives";
    // Both are let go before the pause, so that only the buttons act on the panel.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(Shown("Canvas/PausePanel"));
    button(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(Shown("Canvas/PausePanel")) << "A chose Resume";

    // Taken down in reverse order: the engine goes while the pad still exists, then the joystick
    // is closed, its device detached and the subsystem shut.
    engine_.reset();
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace menustest
