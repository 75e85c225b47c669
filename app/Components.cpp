#include "app/Components.h"

#include "app/DemoSpinner.h"
#include "engine/core/Registry.h"

namespace app {

void RegisterComponents(engine::Registry& registry) {
    registry.Add<DemoSpinner>("DemoSpinner");
}

}  // namespace app
