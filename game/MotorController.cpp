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
    const char* missing = !backTire        ? "backTire"
                          : !WheelBody()   ? "a Rigidbody2D on backTire's object"
                          : !bikeBody      ? "bikeBody"
                          : !groundChecker ? "groundChecker"
                                           : nullptr;
    if (missing)
        engine::Log::ErrorLine("MotorController on '", GetObject().Path(), "': no ", missing,
                               "; the vehicle cannot drive");
}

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
    if (EngineSoundS)
        EngineSoundS->pitch = 1.f;
}

void MotorController::SetEnginePitch(float step) {
    if (!bikeBody || !EngineSoundS)
        return;
    float& pitch = EngineSoundS->pitch;
    if (bikeBody->Velocity().x < 10.f)
        pitch = 1.f;
    else
        pitch += (1.5f - pitch) * std::min(1.f, step * 1.5f);
}

}  // namespace game
