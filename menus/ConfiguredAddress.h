#pragma once
#include <string_view>

namespace engine {
class Engine;
}

namespace menus {

// Opens the address stored under `settingName` in the project settings; logs an error when the
// project has no such setting.
void OpenConfiguredAddress(engine::Engine& engine, std::string_view settingName);

}  // namespace menus
