#pragma once
// The whole program behind main(): options, project settings, the engine and its systems,
// the first scene and the frame loop. Returns the process exit status.
#include <string>
#include <vector>

namespace app {
int RunGame(const std::vector<std::string>& args);
}
