#include "game/PlayerBody.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/CameraController.h"
#include "game/GameManager.h"
#include "game/MotorController.h"
#include "shared/AudioManager.h"

namespace game {

void PlayerBody::Describe(engine::TypeBuilder<PlayerBody>& t) {
    t.Field("ExplosionObj", &PlayerBody::ExplosionObj);
    t.Field("BikeBroken", &PlayerBody::BikeBroken);
    t.Field("Bike", &PlayerBody::Bike);
    t.Field("Player", &PlayerBody::Player);
    t.Field("head", &PlayerBody::head);
    t.Field("body", &PlayerBody::body);
    t.Field("arm1", &PlayerBody::arm1);
    t.Field("arm2", &PlayerBody::arm2);
    t.Field("arm3", &PlayerBody::arm3);
    t.Field("leg1", &PlayerBody::leg1);
    t.Field("leg2", &PlayerBody::leg2);
    t.Operation("Finish", &PlayerBody::Finish);
}

// The frame rate belongs to the whole application, not to this rider.
void PlayerBody::Awake() {
    GetEngine().App().SetTargetFrameRate(60);
}

void PlayerBody::Start() {
    _playerbody = this;
    isGameOver = false;
}

void PlayerBody::BrokenBike(engine::Object& _transform) {
    // Past the finish line the run is won: whatever the vehicle rolls into there is no wreck.
    const GameManager* level = GameManager::instance.Get();
    if (isGameOver || (level && level->win))
        return;
    isGameOver = true;

    engine::Engine& world = GetEngine();
    const engine::Object* chassis = _transform.Parent() ? _transform.Parent() : &_transform;
    const engine::Vec2 p = chassis->Position();
    const float r = chassis->Rotation();
    if (ExplosionObj)
        world.Instantiate(ExplosionObj, p, r);
    if (BikeBroken)
        world.Instantiate(BikeBroken, p, r);

    if (Player)
        Player->SetParent(nullptr);
    const engine::Weak<engine::HingeJoint2D>* joints[] = {&head, &body, &arm1, &arm2,
                                                          &arm3, &leg1, &leg2};
    for (const auto* joint : joints)
        if (*joint)
            (*joint)->SetEnabled(false);
    // While riding, the rider's parts touch nothing: their shapes are switched off (their bodies
    // carry the mass spread the shapes give) or share the vehicle's group, so the physics never
    // pairs them with each other or the vehicle. Thrown off, they tumble against everything.
    for (const auto* joint : joints)
        if (*joint)
            if (auto* part = (*joint)->GetObject().GetComponent<engine::Collider2D>()) {
                part->isTrigger = false;
                part->collisionGroup = 0;
                part->SetEnabled(true);
                part->Reshape();
            }
    if (Bike)
        Bike->SetActive(false);

    if (GameManager* manager = GameManager::instance.Get()) {
        manager->gameover = true;
        if (!manager->win)
            manager->MissionFail();
    }
    if (shared::AudioManager* audio = shared::AudioManager::Instance())
        audio->PlayExplosion();
}

void PlayerBody::Finish() {
    if (CameraController* camera = CameraController::_camera.Get())
        camera->followPlayer = false;
    if (GameManager* manager = GameManager::instance.Get())
        manager->win = true;
    if (Bike) {
        if (auto* sound = Bike->GetComponent<engine::AudioSource>())
            sound->mute = true;
        if (auto* motor = Bike->GetComponent<MotorController>())
            motor->Finish();
    }
}

}  // namespace game
