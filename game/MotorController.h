#pragma once
// The motor of one vehicle: four held controls and a jump, turned into physics every step —
// torque on the rear wheel while on the ground, a drag brake, leaning torque on the body —
// while it burns fuel from the gauge and sets the engine's pitch. Every control, the jump too,
// acts in the physics step, so a run is its controls step by step. Until the level's countdown
// says "Go" the vehicle is held at the line: the controls may be held, but act only from then.
// Past the finish line the controls no longer act: the brake holds until the vehicle has rolled
// to a stop.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioSource;
class HingeJoint2D;
class Image;
class Rigidbody2D;
}  // namespace engine

namespace game {

class CheckGround;

class MotorController : public engine::Component {
  public:
    // Fuel burnt per physics step while driving the wheel, and while idle, braking or airborne.
    static constexpr float kDriveBurn = 0.00015f;
    static constexpr float kIdleBurn = 0.00025f;
    // What scene data may set as a vehicle's thirst.
    static constexpr engine::FieldRange kFuelUses{0, 10};

    // Degrees per second; the wheel is driven only while it turns slower than this.
    int maxBackTireTorque = -1500;
    float BackTireTorqueStep = -50.f;
    int brakeStep = 10;
    float torqgueForce = 4000.f;
    engine::Weak<engine::HingeJoint2D> backTire;
    engine::Weak<engine::Rigidbody2D> bikeBody;
    engine::Weak<CheckGround> groundChecker;
    float jumpForce = 0.f;
    bool brakeOn = false;
    bool crashed = false;
    bool leanBack = false;
    bool leanForward = false;
    bool brake = false;
    bool accelerate = false;
    // False holds the vehicle at the start line: held controls wait, a jump does nothing.
    bool engaged = true;
    // A jump asked for since the last physics step; the next step pushes once.
    bool jumpAsked = false;
    engine::Weak<engine::Image> fillingbar;
    engine::Weak<engine::AudioSource> EngineSoundS;
    // The vehicle's thirst: both burns above are multiplied by it.
    float fuelUse = 1.f;

    static void Describe(engine::TypeBuilder<MotorController>& t);

    void DoAccelerate() { accelerate = true; }
    void StopAccelerate() { accelerate = false; }
    void DoBrake() { brake = true; }
    void StopBrake() { brake = false; }
    void DoBack() { leanBack = true; }
    void StopBack() { leanBack = false; }
    void DoForward() { leanForward = true; }
    void StopForward() { leanForward = false; }
    void Jump() { jumpAsked = true; }
    void setCrashed(bool par) { crashed = par; }
    // The finish line is crossed: from the next step on the controls do nothing, no fuel burns
    // and the brake holds wherever the wheels are.
    void Finish() { finished_ = true; }
    bool Finished() const { return finished_; }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Rigidbody2D* WheelBody() const;
    void Burn(float amount);
    void SetEnginePitch(float step);
    void RollToAStop(float step);

    bool finished_ = false;
};

}  // namespace game
