/*
 * Turns button flags into forces on the bicycle. The do and stop operations only set flags;
 * FixedUpdate reads them with the ground checker's state and passes them through Drive, then
 * Brake, then the lean torques. Start may first replace the whole object by another model, and
 * only the bicycle that stays starts the sound routine. That routine runs on its own slower beat
 * and follows the crash, start and finish flags.
 */
#include "template/BikeController.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FollowCamera.h"
#include "template/CheckForGround.h"
#include "template/Scene.h"
#include "template/SceneConrtoller.h"

namespace bikeflow {
namespace {

constexpr int kTargetFrameRate = 300;
// Sounds are checked five times a second, so a crash or a change of ground contact can be heard up
// to 0.2 seconds late.
constexpr double kSoundUpdateSeconds = 0.2;
// The rear wheel rolls slower than this (m/s): the riding sounds stop.
constexpr float kSilentSpeed = 10.f;
constexpr float kFallingVolume = 10.f;

}  // namespace

void BikeController::Describe(engine::TypeBuilder<BikeController>& t) {
    t.Field("maxBackTireTorque", &BikeController::maxBackTireTorque);
    t.Field("maxPiderSpeed", &BikeController::maxPiderSpeed);
    t.Field("BackTireTorqueStep", &BikeController::BackTireTorqueStep);
    t.Field("speedStepMinus", &BikeController::speedStepMinus);
    t.Field("piderSpeedStepPlus", &BikeController::piderSpeedStepPlus);
    t.Field("brakeStep", &BikeController::brakeStep);
    t.Field("torqgueForce", &BikeController::torqgueForce);
    t.Field("backTire", &BikeController::backTire);
    t.Field("pider", &BikeController::pider);
    t.Field("bikeBody", &BikeController::bikeBody);
    t.Field("groundChecker", &BikeController::groundChecker);
    t.Field("bike1", &BikeController::bike1);
    t.Field("bike2", &BikeController::bike2);
    t.Field("bike3", &BikeController::bike3);
    t.Field("myBikeNumber", &BikeController::myBikeNumber);
    t.Field("freeSpinSound", &BikeController::freeSpinSound);
    t.Field("ridingSound", &BikeController::ridingSound);
    t.Field("fallingSound", &BikeController::fallingSound);
    t.Operation("doAccelerate", &BikeController::doAccelerate);
    t.Operation("stopAccelerate", &BikeController::stopAccelerate);
    t.Operation("doBrake", &BikeController::doBrake);
    t.Operation("stopBrake", &BikeController::stopBrake);
    t.Operation("doLeanBack", &BikeController::doLeanBack);
    t.Operation("stopLeanBack", &BikeController::stopLeanBack);
    t.Operation("doLeanForward", &BikeController::doLeanForward);
    t.Operation("stopLeanForward", &BikeController::stopLeanForward);
    t.Operation("stopSounds", &BikeController::stopSounds);
}

void BikeController::Start() {
    engine::Engine& world = GetEngine();
    world.App().SetTargetFrameRate(kTargetFrameRate);
    sceneController = FindTagged<SceneConrtoller>(world, "gamemnu");
    followCamera = FindTagged<engine::FollowCamera>(world, "cameholder");
    if (!sceneController || !followCamera)
        engine::Log::ErrorLine("BikeController on '", GetObject().Path(), "': no ",
                               !sceneController ? "SceneConrtoller on an object tagged 'gamemnu'"
                                                : "FollowCamera on an object tagged 'cameholder'");
    // The camera is set before the swap: the copy's own Start points it at the copy, and this
    // object must not take it back afterwards.
    if (followCamera)
        followCamera->SetTarget(&GetObject());
    showSelectedBike();
    // The swap clears the active flag at once, which is how a replacement is noticed here. After a
    // failed swap the object is still active and goes on to start its sounds.
    if (!GetObject().ActiveSelf())
        return;  // replaced by the chosen model
    StartRoutine(SoundLoop());
}

void BikeController::showSelectedBike() {
    engine::Engine& world = GetEngine();
    const engine::ProfileStore& profile = world.Profile();
    const int chosen = profile.HasKey("selectedBike") ? profile.GetInt("selectedBike") : 1;
    // This also ends the chain of swaps, because the copy runs the same test in its Start. A
    // prefab in slot bike2 therefore needs myBikeNumber 2, or its copy would try to swap again.
    if (chosen == myBikeNumber)
        return;
    const std::shared_ptr<engine::Prefab>* models[] = {&bike1, &bike2, &bike3};
    // Models count from 1 and the array from 0, so choice 3 reads models[2]. The range is tested
    // first to keep 0 or 4 from indexing the array.
    if (chosen < 1 || chosen > 3 || !*models[chosen - 1]) {
        engine::Log::ErrorLine("BikeController on '", GetObject().Path(), "': no model ", chosen,
                               " to swap in; riding model ", myBikeNumber);
        return;
    }
    engine::Object* copy = world.Instantiate(*models[chosen - 1], GetObject().Position(), 0.f);
    BikeController* model = copy ? copy->GetComponent<BikeController>() : nullptr;
    if (!model) {
        engine::Log::ErrorLine("BikeController on '", GetObject().Path(), "': model ", chosen,
                               " has no BikeController; riding model ", myBikeNumber);
        // A copy without a controller is removed so that only this bicycle remains in the scene.
        if (copy)
            world.Destroy(*copy);
        return;
    }
    // The copy rides with the tuning of the bicycle it replaces, not its prefab's numbers; its
    // joints, body and clips stay its own. A new tuning field has to be added here too.
    model->maxBackTireTorque = maxBackTireTorque;
    model->maxPiderSpeed = maxPiderSpeed;
    model->BackTireTorqueStep = BackTireTorqueStep;
    model->speedStepMinus = speedStepMinus;
    model->piderSpeedStepPlus = piderSpeedStepPlus;
    model->brakeStep = brakeStep;
    model->torqgueForce = torqgueForce;
    // Out of sight at once, so that lookups by tag find only the copy from now on.
    GetObject().SetActive(false);
    world.Destroy(GetObject());
}

engine::Rigidbody2D* BikeController::RearWheel() const {
    return backTire ? backTire->connectedBody.Get() : nullptr;
}

void BikeController::FixedUpdate() {
    // After a crash no more torque is added, and drag and motor settings stay as the last step
    // left them.
    if (crashed)
        return;
    const float step = GetTime().fixedDeltaTime;
    const bool grounded = groundChecker && groundChecker->isOnGround;
    // Drive runs before Brake and so sees brakeOn from the previous step. With both buttons held,
    // the first braking step still drives and the next one does not.
    Drive(step, grounded);
    Brake(step, grounded);
    // Leaning does not depend on ground contact, so it works in the air. Holding both directions
    // adds 4000 and -4000, which cancel out.
    if (bikeBody && leanBack)
        bikeBody->AddTorque(torqgueForce);
    if (bikeBody && leanForward)
        bikeBody->AddTorque(-torqgueForce);
}

void BikeController::Drive(float step, bool grounded) {
    if (accelerate && !brakeOn && grounded) {
        // The timer starts on the first step that really drives, not on the button press:
        // accelerating in the air does not count.
        if (!playerStarted) {
            playerStarted = true;
            if (sceneController)
                sceneController->startTimer();
        }
        engine::Rigidbody2D* wheel = RearWheel();
        // Forward spin is negative, so the limit reads upside down: at -1000 the wheel is above
        // -1500 and gets torque, at -1600 it gets none.
        if (wheel && wheel->AngularVelocity() > static_cast<float>(maxBackTireTorque))
            wheel->AddTorque(BackTireTorqueStep);
        if (pider) {
            pider->useMotor = true;
            // With a step of 0.02 seconds the crank gains 800 * 0.02 = 16 per step and reaches 400
            // from rest after 25 steps.
            pider->motorSpeed = std::min(pider->motorSpeed + piderSpeedStepPlus * step,
                                         static_cast<float>(maxPiderSpeed));
        }
        return;
    }
    if (pider) {
        // The speed runs down by 100 per second even with the motor off, so driving again after
        // one second resumes from 300, not from 0.
        pider->motorSpeed = std::max(pider->motorSpeed - speedStepMinus * step, 0.f);
        pider->useMotor = false;
    }
    if (backTire)
        backTire->useMotor = false;
}

void BikeController::Brake(float step, bool grounded) {
    if (brake && grounded) {
        if (backTire)
            backTire->useMotor = false;
        brakeOn = true;
        // Drag builds up the longer the brake is held: half a second adds 5. Releasing the brake
        // or leaving the ground drops it to 0 in one step.
        if (bikeBody)
            bikeBody->drag += brakeStep * step;
        return;
    }
    brakeOn = false;
    // This runs on every step without braking, so a drag set on the frame from elsewhere does not
    // last.
    if (bikeBody)
        bikeBody->drag = 0.f;
}

void BikeController::stopSounds() {
    // The routine keeps running after the finish, but UpdateSound returns early on this flag and
    // starts nothing new.
    levelFinished = true;
    if (auto* source = GetComponent<engine::AudioSource>())
        source->Stop();
}

engine::Routine BikeController::SoundLoop() {
    for (;;) {
        UpdateSound();
        co_await engine::Wait(kSoundUpdateSeconds);
    }
}

void BikeController::UpdateSound() {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source || crashedSoundPlaying || levelFinished)
        return;
    if (crashed) {
        source->Stop();
        source->volume = kFallingVolume;
        source->PlayOneShot(fallingSound);
        // The flag lets the crash sound start once; without it each pass would stop and restart
        // it.
        crashedSoundPlaying = true;
        return;
    }
    const engine::Rigidbody2D* wheel = RearWheel();
    if (!playerStarted || !wheel)
        return;
    if (wheel->Velocity().Length() <= kSilentSpeed) {
        source->Stop();
        return;
    }
    const bool grounded = groundChecker && groundChecker->isOnGround;
    // A clip is started only when its own flag is clear, and starting it clears the other's.
    // Restarting on every pass would cut the clip off each 0.2 seconds.
    if (!grounded && !freeSpinSoundIsPlaying) {
        source->Stop();
        source->clip = freeSpinSound;
        source->Play();
        freeSpinSoundIsPlaying = true;
        ridingSoundIsPlaying = false;
    } else if (grounded && !ridingSoundIsPlaying) {
        source->Stop();
        source->clip = ridingSound;
        source->Play();
        ridingSoundIsPlaying = true;
        freeSpinSoundIsPlaying = false;
    }
}

void BikeController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("archplatform"))
        SnapToArch(other.GetObject());
}

void BikeController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("archplatform"))
        SnapToArch(*collision.object);
}

void BikeController::SnapToArch(const engine::Object& platform) {
    engine::Object& self = GetObject();
    // Only x is taken from the platform; the bicycle keeps its height.
    self.SetPosition({platform.Position().x, self.Position().y});
    engine::Log::Line("arch triggered");
}

}  // namespace bikeflow
