#pragma once
// Calling the operations scene data binds to a UI event, in order, each with its argument.
#include <vector>

#include "engine/core/OperationBinding.h"

namespace engine {

class Object;

// A binding whose component is gone is logged, naming `owner`, and skipped. A called operation
// may change the list; each call works on its own copy of the binding.
void CallBindings(const std::vector<OperationBinding>& bindings, const Object& owner);

}  // namespace engine
