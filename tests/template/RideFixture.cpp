/*
 * Puts a test on one of the game's scenes and advances it frame by frame. Start comes first, since
 * it makes the engine that RunUntil, Bike and Race work on. Bike and Race search by tag on each
 * call, so after a scene switch they give the objects of the new scene. A missing object throws,
 * which ends the test with a message.
 */
#include "RideFixture.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/Button.h"
#include "template/BikeController.h"
#include "template/Scene.h"
#include "template/SceneConrtoller.h"

namespace ridetest {

void RideFixture::Start(const std::string& scene, const std::map<std::string, int>& profile) {
    engine::ProjectSettings project = gametest::GameProject();
    project.headlessFrameSeconds = project.fixedStep;
    const engine::SceneEntry* entry = project.FindScene(scene);
    ASSERT_TRUE(entry) << "no scene " << scene << " in the build table";
    // Copied out now because entry points into project, which is moved away on the next line.
    const int index = entry->index;
    engine_ = gametest::MakeGameEngine(std::move(project));
    // Written before the scene loads, so its scripts find these values when they start.
    for (const auto& [key, value] : profile)
        engine_->Profile().SetInt(key, value);
    const auto error = engine_->LoadSceneNow(index);
    ASSERT_FALSE(error) << error->what();
    RunFrames(1);
}

bool RideFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    // A part of a frame is dropped: 0.05 seconds at 0.02 a frame gives 2 frames. The condition is
    // tested before each frame and once after the last, so even zero frames test it.
    const int frames = static_cast<int>(seconds / engine_->Project().headlessFrameSeconds);
    for (int i = 0; i < frames; ++i) {
        if (done())
            return true;
        engine_->Frame();
    }
    return done();
}

bikeflow::BikeController& RideFixture::Bike() {
    auto* bike = bikeflow::FindTagged<bikeflow::BikeController>(*engine_, "bikebody");
    if (!bike)
        throw std::runtime_error("no bicycle in " + engine_->ActiveSceneName());
    return *bike;
}

bikeflow::SceneConrtoller& RideFixture::Race() {
    auto* race = bikeflow::FindTagged<bikeflow::SceneConrtoller>(*engine_, "gamemnu");
    if (!race)
        throw std::runtime_error("no race controller in " + engine_->ActiveSceneName());
    return *race;
}

void RideFixture::Click(const std::string& path) {
    engine::Button& button = Find<engine::Button>(path);
    // Click on the button object would skip this question, and a test could then press something
    // the player cannot see.
    if (!button.GetObject().ActiveInHierarchy())
        throw std::runtime_error(path + " is not on screen");
    button.Click();
}

}  // namespace ridetest
