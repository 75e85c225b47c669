#pragma once
// The bicycle: swaps itself for the model the player chose, drives the rear wheel and turns the
// pedal crank (the rider's feet are jointed to it) while on the ground, brakes by raising the
// frame's drag, leans the frame, and plays the riding sounds. It sits on the frame, tagged
// "bikebody", beside the audio source of those sounds.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioClip;
class FollowCamera;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace bikeflow {

class CheckForGround;
class SceneConrtoller;

class BikeController : public engine::Component {
  public:
    // Degrees per second, clockwise negative: the rear wheel gets no drive torque once it turns
    // forward faster than this.
    int maxBackTireTorque = -1500;
    int maxPiderSpeed = 400;  // degrees per second of the crank
    float BackTireTorqueStep = -50.f;
    int speedStepMinus = 100;      // crank speed lost per second when not driving
    int piderSpeedStepPlus = 800;  // crank speed gained per second while driving
    int brakeStep = 10;            // frame drag gained per second while braking
    float torqgueForce = 4000.f;
    // The rear wheel's joint on the frame (its connected body is the wheel) and the crank's.
    engine::Weak<engine::HingeJoint2D> backTire;
    engine::Weak<engine::HingeJoint2D> pider;
    engine::Weak<engine::Rigidbody2D> bikeBody;
    engine::Weak<CheckForGround> groundChecker;
    // The three models the player can choose from, and which of them this one is.
    std::shared_ptr<engine::Prefab> bike1;
    std::shared_ptr<engine::Prefab> bike2;
    std::shared_ptr<engine::Prefab> bike3;
    int myBikeNumber = 1;
    std::shared_ptr<engine::AudioClip> freeSpinSound;
    std::shared_ptr<engine::AudioClip> ridingSound;
    std::shared_ptr<engine::AudioClip> fallingSound;

    static void Describe(engine::TypeBuilder<BikeController>& t);

    void doAccelerate() { accelerate = true; }
    void stopAccelerate() { accelerate = false; }
    void doBrake() { brake = true; }
    void stopBrake() { brake = false; }
    void doLeanBack() { leanBack = true; }
    void stopLeanBack() { leanBack = false; }
    void doLeanForward() { leanForward = true; }
    void stopLeanForward() { leanForward = false; }
    // Crashed, all control stops for good.
    void setCrashed(bool isCrashed) { crashed = isCrashed; }
    // The finish: the sounds stop and stay stopped.
    void stopSounds();
    // Replaces this object by the chosen model unless it is that model.
    void showSelectedBike();

    bool Crashed() const { return crashed; }
    bool PlayerStarted() const { return playerStarted; }
    bool LevelFinished() const { return levelFinished; }
    bool BrakeOn() const { return brakeOn; }
    bool Accelerating() const { return accelerate; }
    bool Braking() const { return brake; }
    bool LeaningBack() const { return leanBack; }
    bool LeaningForward() const { return leanForward; }
    // The body of the wheel the drive turns; null without one.
    engine::Rigidbody2D* RearWheel() const;

    // An arch platform met by the frame pulls the bicycle to its x.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Drive(float step, bool grounded);
    void Brake(float step, bool grounded);
    void UpdateSound();
    engine::Routine SoundLoop();
    void SnapToArch(const engine::Object& platform);

    bool crashed = false;
    bool playerStarted = false;
    engine::Weak<SceneConrtoller> sceneController;
    engine::Weak<engine::FollowCamera> followCamera;
    bool freeSpinSoundIsPlaying = false;
    bool ridingSoundIsPlaying = false;
    bool crashedSoundPlaying = false;
    bool levelFinished = false;
    bool brakeOn = false;
    bool leanBack = false;
    bool leanForward = false;
    bool brake = false;
    bool accelerate = false;
};

}  // namespace bikeflow
