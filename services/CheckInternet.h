#pragma once
// The connectivity gate: checks the network shortly after it starts and then every 10 s while
// online; when a check finds the device offline it shows its panel and stops until Retry.
// The waits count real time, so the gate keeps checking while the game is paused. It survives
// scene loads; its panel should sit under the same top-level object so it survives with it.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace services {

class CheckInternet : public engine::Component {
  public:
    engine::Weak<engine::Object> PanelToShow;
    float waitTime = 5.f;
    bool Running = false;

    static void Describe(engine::TypeBuilder<CheckInternet>& t);

    void Retry();

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Finishes at the first frame whose real time is at least `time` seconds past now; at once
    // for 0 or less.
    struct RealSecondsWait {
        double seconds;
        bool await_ready() const noexcept { return seconds <= 0.0; }
        void await_suspend(engine::Routine::Handle h) const noexcept {
            engine::WaitRealtime(seconds).await_suspend(h);
        }
        void await_resume() const noexcept {}
    };
    static RealSecondsWait WaitForRealSeconds(float time) { return {time}; }

    engine::Routine CheckInternetConnection();

    // The first gate of the run; a later copy (its scene loaded again) removes itself.
    inline static engine::Weak<CheckInternet> first_;
    bool duplicate_ = false;
};

}  // namespace services
