#pragma once
// The --autopilot driver: plays the running level as a player would, watching the vehicle's
// speed, tilt and spin and the road ahead, and holding the same gas, brake and lean controls the
// on-screen buttons and arrow keys work. It never moves a body or edits physics.
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace game {
class MotorController;
class MotorInput;
}  // namespace game

namespace app {

class Autopilot final : public engine::System {
  public:
    // How to take a stretch of road.
    enum class Pace {
        Cruise,   // steady speed
        Charge,   // fast, braking only well past the charge speed: the run-up to a loop
        Loop,     // round the loop: gas, hands off the leaning
        Careful,  // slowly, wheels down: over the crest under saw blades
    };
    struct Stretch {
        float from = 0.f;
        float to = 0.f;
        Pace pace = Pace::Cruise;
    };
    // What the driver sees of the vehicle in play.
    struct View {
        float tilt = 0.f;   // degrees, counter-clockwise (nose up) positive, within -180..180
        float spin = 0.f;   // degrees per second, counter-clockwise positive
        float speed = 0.f;  // metres per second toward the finish (+x)
        bool onGround = false;
        Pace pace = Pace::Cruise;
        float slope = 0.f;  // degrees of the road under the vehicle, uphill positive
    };
    struct Controls {
        bool gas = false;
        bool brake = false;
        bool leanBack = false;
        bool leanForward = false;
        bool operator==(const Controls&) const = default;
    };

    // How a driver rides: how far ahead it reads the spin (seconds), the speeds it keeps
    // (m/s), and the tilts (degrees) it corrects on the ground and levels out in the air.
    struct Style {
        float lookAhead;
        float cruiseSpeed;
        float brakeSpeed;
        float groundNoseUp;
        float groundNoseDown;
        float flipRisk;
        float airLevel;
        float carefulSpeed;  // over a crest under saw blades
    };
    // Tuned on the mode-0 courses with all four vehicles.
    static constexpr Style kVehicleStyle = {0.4f, 12.f, 16.f, 25.f, -30.f, 45.f, 8.f, 6.5f};
    // A careful driver keeps under a vehicle's top speed; a bold one, as a good player, drives
    // it flat out and brakes later (how the levels' gold times are measured).
    enum class Driver { Careful, Bold };
    // The style for a vehicle whose rear wheel tops out at `topSpeed` m/s: the careful driver
    // cruises a little under that, so a fast vehicle is driven fast and a slow one flat out; and
    // it takes a crest under saw blades the faster the lower its roof stands above its wheels
    // (`height`).
    static Style StyleFor(float topSpeed, float height, Driver driver = Driver::Careful);

    explicit Autopilot(Driver driver = Driver::Careful) : driver_(driver) {}

    // The controls to hold for what the driver sees.
    static Controls Decide(const View& view, const Style& style = kVehicleStyle);
    // The stretches of the level in play that call for something other than cruising, as a
    // player learns them by looking: loops and their run-ups, saw blades over the road.
    static std::vector<Stretch> ReadRoad(engine::Engine& engine);

    // A vehicle's press and release of each control.
    template <class T>
    struct Pedals {
        void (T::*gas)();
        void (T::*gasOff)();
        void (T::*brake)();
        void (T::*brakeOff)();
        void (T::*leanBack)();
        void (T::*leanBackOff)();
        void (T::*leanForward)();
        void (T::*leanForwardOff)();
    };
    // Presses on `target` what newly needs holding and releases what no longer does; `held`
    // becomes `wanted`.
    template <class T>
    static void Hold(T& target, const Pedals<T>& pedals, Controls& held, const Controls& wanted) {
        auto change = [&target](bool now, bool before, void (T::*press)(), void (T::*release)()) {
            if (now != before)
                (target.*(now ? press : release))();
        };
        change(wanted.gas, held.gas, pedals.gas, pedals.gasOff);
        change(wanted.brake, held.brake, pedals.brake, pedals.brakeOff);
        change(wanted.leanBack, held.leanBack, pedals.leanBack, pedals.leanBackOff);
        change(wanted.leanForward, held.leanForward, pedals.leanForward, pedals.leanForwardOff);
        held = wanted;
    }

    void BeginFrame(engine::Engine& engine) override;
    // The input bridge is looked up once a scene.
    void SceneLoaded(engine::Engine&) override { lookUp_ = true; }

  private:
    void Apply(game::MotorInput& input, const Controls& wanted);
    Pace PaceAt(float x) const;
    // The road's slope at world x, from the ground lines built so far.
    float SlopeAt(float x) const;

    bool lookUp_ = true;
    engine::Weak<game::MotorInput> input_;
    // The motor the style was worked out for (compared, never followed).
    const game::MotorController* styledFor_ = nullptr;
    Driver driver_;
    Style style_ = kVehicleStyle;
    Controls held_;
    std::vector<Stretch> road_;
    std::vector<engine::Vec2> ground_;  // the ground lines built so far, left to right
    int roadRead_ = -1;                 // the parts built when the road was last read
};

}  // namespace app
