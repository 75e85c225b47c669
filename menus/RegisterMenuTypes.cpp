/*
 * Enters the components of the menu scenes in the engine's registry, pairing each class with a
 * text name. A new component needs both its include and its own line here.
 */
#include "menus/RegisterMenuTypes.h"

#include "engine/core/Registry.h"
#include "menus/BackHome.h"
#include "menus/CoinBalance.h"
#include "menus/DemoManager.h"
#include "menus/GarageShowcase.h"
#include "menus/IAPPanel.h"
#include "menus/IntroManager.h"
#include "menus/LevelSelection.h"
#include "menus/LevelSelector.h"
#include "menus/MainMenu.h"
#include "menus/Sceneswitch.h"
#include "menus/SelectionCamMovemoment.h"
#include "menus/Settings.h"
#include "menus/VehicleSelection.h"

namespace menus {

void RegisterMenuTypes(engine::Registry& registry) {
    // The text is the name the registry is given for the type, so it is separate from the C++
    // class name. Renaming a class leaves the text as it is, unless the data that refers to it
    // changes too.
    registry.Add<MainMenu>("MainMenu");
    registry.Add<Settings>("Settings");
    registry.Add<IAPPanel>("IAPPanel");
    registry.Add<Sceneswitch>("Sceneswitch");
    registry.Add<IntroManager>("IntroManager");
    registry.Add<BackHome>("BackHome");
    registry.Add<DemoManager>("DemoManager");
    registry.Add<VehicleSelection>("VehicleSelection");
    registry.Add<SelectionCamMovemoment>("SelectionCamMovemoment");
    registry.Add<GarageShowcase>("GarageShowcase");
    registry.Add<CoinBalance>("CoinBalance");
    registry.Add<LevelSelection>("LevelSelection");
    registry.Add<LevelSelector>("LevelSelector");
}

}  // namespace menus
