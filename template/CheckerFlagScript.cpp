/*
 * Runs the finish from the trigger callback: it looks up the bicycle and the scene controller by
 * tag, silences the one and stops the clock of the other, swings the flag and starts a routine
 * that ends the ride. The controller is kept in a field because the routine needs it again after
 * the wait.
 */
#include "template/CheckerFlagScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "engine/render/FollowCamera.h"
#include "template/BikeController.h"
#include "template/Scene.h"
#include "template/SceneConrtoller.h"

namespace bikeflow {
namespace {

constexpr double kGameOverDelay = 2.0;

}  // namespace

void CheckerFlagScript::Describe(engine::TypeBuilder<CheckerFlagScript>& t) {
    t.Field("animator", &CheckerFlagScript::animator);
}

void CheckerFlagScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("player"))
        return;
    engine::Engine& world = GetEngine();
    bikeController = FindTagged<BikeController>(world, "bikebody");
    // A rider who came off and tumbles over the line has not finished.
    if (bikeController && bikeController->Crashed())
        return;
    if (bikeController)
        bikeController->stopSounds();
    sceneController = FindTagged<SceneConrtoller>(world, "gamemnu");
    if (sceneController)
        sceneController->stopTimer();
    Swing();
    if (auto* cheer = GetComponent<engine::AudioSource>())
        cheer->Play();
    StartRoutine(GameOverSoon());
    // Written at once, not after the delay. The level menu looks for this key by presence alone,
    // under "level" + n, so the scene's name has to follow that pattern to open a level.
    world.Profile().SetInt(world.ActiveSceneName(), 1);
}

// A solid contact swings the flag and moves the camera, but neither ends the ride nor marks the
// level.
void CheckerFlagScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("player"))
        Swing();
}

void CheckerFlagScript::Swing() {
    if (animator)
        animator->SetBool("touched", true);
    cam = FindTagged<engine::FollowCamera>(GetEngine(), "cameholder");
    if (cam)
        cam->SetTarget(&GetObject());
}

engine::Routine CheckerFlagScript::GameOverSoon() {
    co_await engine::Wait(kGameOverDelay);
    if (sceneController)
        sceneController->showGameOver(false);
}

}  // namespace bikeflow
