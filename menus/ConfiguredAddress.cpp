/*
 * Turns a setting's name into an opened page: the address is looked up in the project at each
 * call, so callers carry only the name.
 */
#include "menus/ConfiguredAddress.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"

namespace menus {

void OpenConfiguredAddress(engine::Engine& engine, std::string_view settingName) {
    if (const auto address = engine.Project().Setting(settingName))
        engine.App().OpenURL(*address);
    else
        engine::Log::ErrorLine("project.json: no address configured under settings/", settingName);
}

}  // namespace menus
