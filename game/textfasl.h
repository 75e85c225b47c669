#pragma once
// The out-of-fuel line of the fail panel: when the panel first shows after the fuel ran out, it
// appears (the scene keeps it at zero scale) and hides the text it replaces. A run that ended
// any other way leaves both as the scene has them.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class textfasl : public engine::Component {
  public:
    engine::Weak<engine::Object> text;

    static void Describe(engine::TypeBuilder<textfasl>& t) { t.Field("text", &textfasl::text); }

  protected:
    void Awake() override;
};

}  // namespace game
