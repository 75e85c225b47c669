/*
 * Makes the flow's components known to the engine's registry, each under a text name equal to its
 * class name. Each type is a template argument to Add, so its header is included above. RideRecord
 * has no entry because it is an engine system, not a component.
 */
#include "template/RegisterTemplateTypes.h"

#include "engine/core/Registry.h"
#include "template/BikeController.h"
#include "template/BikeSelectMenuScript.h"
#include "template/CameraFollow.h"
#include "template/CheckForGround.h"
#include "template/CheckerFlagScript.h"
#include "template/ControlButtonScript.h"
#include "template/GhostGap.h"
#include "template/LevelSelectMenu.h"
#include "template/MainMenuScript.h"
#include "template/PanelSlider.h"
#include "template/RiderFall.h"
#include "template/SceneConrtoller.h"
#include "template/ScoreKeeperScript.h"
#include "template/SlowOrSpeedTime.h"

namespace bikeflow {

void RegisterTemplateTypes(engine::Registry& registry) {
    // The compiler does not compare the text with the type, so a slip in a name would still build.
    // The spelling follows the class exactly, "SceneConrtoller" included; renaming a class does
    // not rename its entry.
    registry.Add<BikeController>("BikeController");
    registry.Add<ControlButtonScript>("ControlButtonScript");
    registry.Add<CheckForGround>("CheckForGround");
    registry.Add<RiderFall>("RiderFall");
    registry.Add<CheckerFlagScript>("CheckerFlagScript");
    registry.Add<SceneConrtoller>("SceneConrtoller");
    registry.Add<SlowOrSpeedTime>("SlowOrSpeedTime");
    registry.Add<CameraFollow>("CameraFollow");
    registry.Add<MainMenuScript>("MainMenuScript");
    registry.Add<BikeSelectMenuScript>("BikeSelectMenuScript");
    registry.Add<LevelSelectMenu>("LevelSelectMenu");
    registry.Add<PanelSlider>("PanelSlider");
    registry.Add<ScoreKeeperScript>("ScoreKeeperScript");
    registry.Add<GhostGap>("GhostGap");
}

}  // namespace bikeflow
