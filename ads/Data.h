#pragma once
// The reward router: a rewarded video watched to its end pays whatever the route in
// `watchvideo` of GlobalConstant names: the doubled mission reward, the garage's coins or the
// reward store's packs. The screens that pay sit above the ads, so each names itself here for
// its route when it wakes, as the level controller sets `instance`; an entry goes with its
// screen. The router's object lives for the whole run.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class Data : public engine::Component {
  public:
    // Grants once per call; a route whose screen is not in the loaded scene grants nothing.
    static void RewardedAdWatched(engine::Engine& engine);

    // From now on `screen` pays the reward of `route` (a value of `watchvideo`) through `pay`;
    // `pending`, where the screen has one, is its own mark of a video it waits for.
    template <class Screen>
    static void PaysRoute(int route, Screen& screen, void (Screen::*pay)(),
                          bool Screen::*pending = nullptr) {
        Payee& payee = PayeeFor(route, screen.GetEngine());
        payee.screen = &screen;
        payee.pay = [pay](engine::Component& c) { (static_cast<Screen&>(c).*pay)(); };
        payee.pending = [pending](const engine::Component& c) {
            return pending && static_cast<const Screen&>(c).*pending;
        };
    }

    // Pays `route` only while its screen waits for a video; true when it paid.
    static bool PayWhilePending(engine::Engine& engine, int route);

  protected:
    void OnEnable() override;

  private:
    struct Payee {
        int route = 0;
        engine::Weak<engine::Component> screen;
        std::function<void(engine::Component&)> pay;
        std::function<bool(const engine::Component&)> pending;
    };

    // The entry of `route` in `engine`, made when there is none; entries of screens that are
    // gone make room first.
    static Payee& PayeeFor(int route, const engine::Engine& engine);
    // The payee of `route` whose screen is alive in `engine`, or null.
    static Payee* Find(int route, const engine::Engine& engine);
    static void Pay(const Payee& payee);

    // Several engines may run in one process (tools, tests); each screen pays in its own.
    inline static std::vector<Payee> payees_;
    bool kept_ = false;
};

}  // namespace ads
