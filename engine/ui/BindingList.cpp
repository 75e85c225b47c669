/*
 * Walks the bindings by index and rereads the size on each pass, so an operation that grows or
 * shrinks the list leaves the loop valid.
 */
#include "engine/ui/BindingList.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void CallBindings(const std::vector<OperationBinding>& bindings, const Object& owner) {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const OperationBinding binding = bindings[i];
        if (!binding.Call())
            Log::ErrorLine("ui: ", owner.Path(), ": the target of binding ", i, " is gone");
    }
}

}  // namespace engine
