#pragma once
// A button's way to hide one object, `ads`.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class adsoff : public engine::Component {
  public:
    engine::Weak<engine::Object> ads;

    static void Describe(engine::TypeBuilder<adsoff>& t) {
        t.Field("ads", &adsoff::ads);
        t.Operation("adsfalse", &adsoff::adsfalse);
    }

    void adsfalse() {
        if (ads)
            ads->SetActive(false);
    }
};

}  // namespace ads
