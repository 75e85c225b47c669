/*
 * Each frame reads the bicycle's motion into a View, lets Autopilot::Decide choose the controls
 * under a fixed style, and hands them to Autopilot::Hold, which calls the bicycle only for
 * controls that changed. held_ carries what is pressed from one frame to the next. A scene load,
 * or the loss of a bicycle once found, starts a new search.
 */
#include "app/BikeAutopilot.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "template/BikeController.h"
#include "template/CheckForGround.h"
#include "template/Scene.h"
#include "template/SceneConrtoller.h"

namespace app {
namespace {

// Tuned on the bike flow's levels with all three bicycles.
constexpr Autopilot::Style kBicycleStyle = {0.4f, 12.f, 16.f, 25.f, -30.f, 45.f, 8.f, 6.5f};

}  // namespace

void BikeAutopilot::BeginFrame(engine::Engine& engine) {
    // The model swap replaces the bicycle in the first frame; a new one starts with nothing held.
    if (lookUp_ || (foundOne_ && !bike_.Get())) {
        if (lookUp_)
            foundOne_ = false;
        lookUp_ = false;
        bikeflow::BikeController* bike =
            bikeflow::FindTagged<bikeflow::BikeController>(engine, "bikebody");
        // Hold acts only on changes, so a stale held_ would leave the new bicycle's gas unpressed.
        if (bike != bike_.Get())
            held_ = {};
        bike_ = bike;
        // Stays true while a replacement is awaited, so the search repeats each frame until one
        // appears.
        foundOne_ = foundOne_ || bike;
        race_ = bikeflow::FindTagged<bikeflow::SceneConrtoller>(engine, "gamemnu");
    }
    bikeflow::BikeController* bike = bike_.Get();
    if (!bike)
        return;
    const bikeflow::SceneConrtoller* race = race_.Get();
    // Past the finish it brakes to a stop, as a player would.
    if (bike->LevelFinished()) {
        Apply(*bike, {.brake = true});
        return;
    }
    if (bike->Crashed() || (race && race->GameOver()) || !bike->bikeBody) {
        Apply(*bike, {});
        return;
    }
    const engine::Rigidbody2D& frame = *bike->bikeBody;
    // Pace and slope keep their defaults, Cruise and 0, so even on the ground the nose is judged
    // against the horizon.
    Autopilot::View view;
    view.tilt = std::remainder(frame.GetObject().Rotation(), 360.f);
    view.spin = frame.AngularVelocity();
    view.speed = frame.Velocity().x;
    view.onGround = bike->groundChecker && bike->groundChecker->isOnGround;
    Apply(*bike, Autopilot::Decide(view, kBicycleStyle));
}

void BikeAutopilot::Apply(bikeflow::BikeController& bike, const Autopilot::Controls& wanted) {
    using bikeflow::BikeController;
    Autopilot::Hold(bike,
                    Autopilot::Pedals<BikeController>{
                        &BikeController::doAccelerate, &BikeController::stopAccelerate,
                        &BikeController::doBrake, &BikeController::stopBrake,
                        &BikeController::doLeanBack, &BikeController::stopLeanBack,
                        &BikeController::doLeanForward, &BikeController::stopLeanForward},
                    held_, wanted);
}

}  // namespace app
