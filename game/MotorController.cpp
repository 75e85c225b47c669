#include "game/MotorController.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/CheckGround.h"

namespace game {
namespace {

// The engine's note: forward speed (m/s) at which it has risen all the way, how far it rises
// (a share of the idle pitch), what the held gas adds on the ground and in the air, and how
// fast it eases toward where it should be (per second).
constexpr float kFullRevsSpeed = 16.f;
constexpr float kRevsRange = 0.5f;
constexpr float kThrottleRevs = 0.06f;
constexpr float kFreeSpinRevs = 0.2f;
constexpr float kRevsEasing = 3.f;

}  // namespace

void MotorController::Describe(engine::TypeBuilder<MotorController>& t) {
    t.Field("maxBackTireTorque", &MotorController::maxBackTireTorque);
    t.Field("BackTireTorqueStep", &MotorController::BackTireTorqueStep);
    t.Field("brakeStep", &MotorController::brakeStep);
    t.Field("torqgueForce", &MotorController::torqgueForce);
    t.Field("backTire", &MotorController::backTire);
    t.Field("bikeBody", &MotorController::bikeBody);
    t.Field("groundChecker", &MotorController::groundChecker);
    t.Field("jumpForce", &MotorController::jumpForce);
    t.Field("fillingbar", &MotorController::fillingbar);
    t.Field("EngineSoundS", &MotorController::EngineSoundS);
    t.Field("fuelUse", &MotorController::fuelUse, kFuelUses);
    t.Operation("DoAccelerate", &MotorController::DoAccelerate);
    t.Operation("StopAccelerate", &MotorController::StopAccelerate);
    t.Operation("DoBrake", &MotorController::DoBrake);
    t.Operation("StopBrake", &MotorController::StopBrake);
    t.Operation("DoBack", &MotorController::DoBack);
    t.Operation("StopBack", &MotorController::StopBack);
    t.Operation("DoForward", &MotorController::DoForward);
    t.Operation("StopForward", &MotorController::StopForward);
    t.Operation("Jump", &MotorController::Jump);
}

void MotorController::Start() {
    // The chain stops at the first part that is missing, so one error line names one part even
    // when several are absent.
    const char* missing = !backTire        ? "backTire"
                          : !WheelBody()   ? "a Rigidbody2D on backTire's object"
                          : !bikeBody      ? "bikeBody"
                          : !groundChecker ? "groundChecker"
                                           : nullptr;
    if (missing)
        engine::Log::ErrorLine("MotorController on '", GetObject().Path(), "': no ", missing,
                               "; the vehicle cannot drive");
}

// Looked up on each call rather than kept, so it gives null as soon as the joint is gone.
engine::Rigidbody2D* MotorController::WheelBody() const {
    return backTire ? backTire->GetObject().GetComponent<engine::Rigidbody2D>() : nullptr;
}

void MotorController::Burn(float amount) {
    if (fillingbar)
        fillingbar->SetFillAmount(fillingbar->FillAmount() - amount * fuelUse);
}

void MotorController::FixedUpdate() {
    const bool jumping = std::exchange(jumpAsked, false);
    if (crashed)
        return;
    const float step = GetTime().fixedDeltaTime;
    if (finished_) {
        RollToAStop(step);
        return;
    }
    const bool grounded = groundChecker && groundChecker->isOnGround;
    engine::Rigidbody2D* wheel = WheelBody();

    if (accelerate && engaged && !brakeOn && grounded) {
        if (wheel && wheel->AngularVelocity() > static_cast<float>(maxBackTireTorque)) {
            wheel->AddTorque(BackTireTorqueStep, engine::ForceMode2D::Force);
            Burn(kDriveBurn);
        }
    } else {
        Burn(kIdleBurn);
        if (backTire)
            backTire->useMotor = false;
    }

    if (brake && engaged && grounded) {
        if (backTire)
            backTire->useMotor = false;
        brakeOn = true;
        if (bikeBody)
            bikeBody->drag += step * static_cast<float>(brakeStep);
    } else {
        brakeOn = false;
        if (bikeBody)
            bikeBody->drag = 0.f;
    }

    if (bikeBody && engaged) {
        if (leanBack)
            bikeBody->AddTorque(torqgueForce, engine::ForceMode2D::Force);
        if (leanForward)
            bikeBody->AddTorque(-torqgueForce, engine::ForceMode2D::Force);
    }
    if (jumping && engaged && wheel)
        wheel->AddForce({0.f, jumpForce}, engine::ForceMode2D::Force);
    SetEnginePitch(step);
}

void MotorController::RollToAStop(float step) {
    brakeOn = true;
    if (backTire)
        backTire->useMotor = false;
    if (bikeBody)
        bikeBody->drag += step * static_cast<float>(brakeStep);
    // The note falls with the vehicle's speed rather than at once.
    SetEnginePitch(step);
}

// The engine's note follows the speed: the idle note at rest, rising smoothly with forward
// speed to half as high again at full speed, a little higher while the gas is held (a wheel in
// the air spins up more), and easing toward that so it never jumps. Going backward keeps the
// idle note.
void MotorController::SetEnginePitch(float step) {
    if (!bikeBody || !EngineSoundS)
        return;
    const float speed = std::clamp(bikeBody->Velocity().x / kFullRevsSpeed, 0.f, 1.f);
    float target = 1.f + kRevsRange * speed * speed * (3.f - 2.f * speed);
    if (accelerate)
        target += groundChecker && groundChecker->isOnGround ? kThrottleRevs : kFreeSpinRevs;
    float& pitch = EngineSoundS->pitch;
    pitch += (target - pitch) * std::min(1.f, step * kRevsEasing);
}

}  // namespace game
