#include "engine/core/OperationBinding.h"

#include "engine/core/Object.h"
#include "engine/core/Registry.h"

namespace engine {

bool OperationBinding::Call() const {
    Component* c = target.Get();
    if (!c || !operation || c->IsDestroyed())
        return false;
    operation->call(*c, argument);
    return true;
}

std::string OperationBinding::Describe() const {
    const Component* c = target.Get();
    if (!c || !operation)
        return "(nothing)";
    std::string text =
        c->GetObject().Path() + ":" + std::string(c->TypeName()) + "." + operation->name;
    if (operation->takesInt)
        text += "(" + std::to_string(argument) + ")";
    return text;
}

}  // namespace engine
