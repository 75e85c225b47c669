#pragma once
// A bindable operation of a particular component, with its optional int argument, as scene
// data wires it to a button: {"object": "Canvas/Pause", "component": "GameManager",
// "operation": "Restart", "argument": 2}.
#include <string>

#include "engine/core/Weak.h"

namespace engine {

class Component;
struct OperationInfo;

struct OperationBinding {
    Weak<Component> target;
    const OperationInfo* operation = nullptr;
    int argument = 0;

    // Calls the operation when its component is still there; false when it is gone.
    bool Call() const;
    std::string Describe() const;
};

}  // namespace engine
