#pragma once
// What the app's system tests start from: a headless engine with an in-memory profile and a
// build table of one scene, named after the test.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace apptest {

std::unique_ptr<engine::Engine> HeadlessEngine(const std::string& name);

}  // namespace apptest
