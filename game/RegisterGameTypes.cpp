/*
 * Registers the level's component classes with the engine's registry, pairing each with a string
 * name.
 */
#include "game/RegisterGameTypes.h"

#include "engine/core/Registry.h"
#include "game/ActivateDeactivateObject.h"
#include "game/AnimationTrigger.h"
#include "game/BackgroundParallax.h"
#include "game/BrokenBike.h"
#include "game/CameraController.h"
#include "game/CameraZone.h"
#include "game/CheckGround.h"
#include "game/DisableLoopParts.h"
#include "game/Drift.h"
#include "game/GameManager.h"
#include "game/Ground.h"
#include "game/HideOnceDriving.h"
#include "game/LevelContent.h"
#include "game/LevelLayout.h"
#include "game/LevelRoute.h"
#include "game/MotorController.h"
#include "game/MotorInput.h"
#include "game/MoveWheelTest.h"
#include "game/MovingArchScript.h"
#include "game/PlayedLevel.h"
#include "game/PlayerBody.h"
#include "game/RaceHud.h"
#include "game/RunSummary.h"
#include "game/Shatter.h"
#include "game/ShownWithin.h"
#include "game/SkyByPlace.h"
#include "game/SnowFallScript.h"
#include "game/SwitchInView.h"
#include "game/TNTScript.h"
#include "game/Target.h"
#include "game/Target1.h"
#include "game/TheEnd.h"
#include "game/UIManager.h"
#include "game/WeatherWithin.h"
#include "game/WrecksOnTouch.h"
#include "game/anim.h"
#include "game/fuel.h"
#include "game/handdisable.h"
#include "game/piderrotatetest.h"
#include "game/rotation.h"
#include "game/textfasl.h"

namespace game {

// Each component header included above has its Add line here, and each string repeats its class
// name exactly, lower-case ones such as "fuel" and "textfasl" included. A new component needs both
// its include and its line.
void RegisterGameTypes(engine::Registry& registry) {
    registry.Add<GameManager>("GameManager");
    registry.Add<UIManager>("UIManager");
    registry.Add<MotorController>("MotorController");
    // The operation names a component offers come from its own Describe, not from here;
    // MotorInput's "DoForWard", for one, is spelled differently from the motor's DoForward.
    registry.Add<MotorInput>("MotorInput");
    registry.Add<CheckGround>("CheckGround");
    registry.Add<PlayerBody>("PlayerBody");
    registry.Add<fuel>("fuel");
    registry.Add<anim>("anim");
    registry.Add<TNTScript>("TNTScript");
    // This is the component class; PlayerBody has a method of the same name, which is what wrecks
    // the vehicle.
    registry.Add<BrokenBike>("BrokenBike");
    registry.Add<Target>("Target");
    registry.Add<Target1>("Target1");
    registry.Add<TheEnd>("TheEnd");
    registry.Add<CameraController>("CameraController");
    registry.Add<CameraZone>("CameraZone");
    registry.Add<BackgroundParallax>("BackgroundParallax");
    registry.Add<Drift>("Drift");
    registry.Add<SnowFallScript>("SnowFallScript");
    registry.Add<Shatter>("Shatter");
    registry.Add<ShownWithin>("ShownWithin");
    registry.Add<SkyByPlace>("SkyByPlace");
    registry.Add<WeatherWithin>("WeatherWithin");
    registry.Add<WrecksOnTouch>("WrecksOnTouch");
    registry.Add<ActivateDeactivateObject>("ActivateDeactivateObject");
    registry.Add<SwitchInView>("SwitchInView");
    registry.Add<AnimationTrigger>("AnimationTrigger");
    registry.Add<MovingArchScript>("MovingArchScript");
    registry.Add<DisableLoopParts>("DisableLoopParts");
    registry.Add<rotation>("rotation");
    registry.Add<piderrotatetest>("piderrotatetest");
    registry.Add<MoveWheelTest>("MoveWheelTest");
    registry.Add<handdisable>("handdisable");
    registry.Add<HideOnceDriving>("HideOnceDriving");
    registry.Add<textfasl>("textfasl");
    // RunRecord, which this panel reads, has no line here because it is an engine system, created
    // on first use through RunRecord::Of, and not a component.
    registry.Add<RunSummary>("RunSummary");
    registry.Add<RaceHud>("RaceHud");
    registry.Add<LevelLayout>("LevelLayout");
    registry.Add<LevelRoute>("LevelRoute");
    registry.Add<Ground>("Ground");
    // PlayedLevel also attaches this type directly from code, once for the scenery and once for
    // each part of a level it builds.
    registry.Add<LevelContent>("LevelContent");
    registry.Add<PlayedLevel>("PlayedLevel");
}

}  // namespace game
