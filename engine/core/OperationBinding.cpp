/*
 * Runs a wired operation on its component if that is still there, and names the wiring as text.
 */
#include "engine/core/OperationBinding.h"

#include "engine/core/Object.h"
#include "engine/core/Registry.h"

namespace engine {

bool OperationBinding::Call() const {
    Component* c = target.Get();
    // A component may be marked destroyed while the weak reference still finds it.
    if (!c || !operation || c->IsDestroyed())
        return false;
    operation->call(*c, argument);
    return true;
}

std::string OperationBinding::Describe() const {
    const Component* c = target.Get();
    if (!c || !operation)
        return "(nothing)";
    std::string text = c->GetObject().Path();
    text += ':';
    text += c->TypeName();
    text += '.';
    text += operation->name;
    // With an argument the text reads like Canvas/Pause:GameManager.Restart(2).
    if (operation->takesInt) {
        text += '(';
        text += std::to_string(argument);
        text += ')';
    }
    return text;
}

}  // namespace engine
