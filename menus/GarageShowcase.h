#pragma once
// The garage's stage, on the turntable under the garage camera: the vehicle on display stands
// there whole, its wheels rolling as the turntable turns and its body riding gently on its
// springs; a vehicle chosen with the arrows rolls in from the side it comes from and settles;
// and its name and price (or "Owned") are shown with it. Which vehicle is on display, its
// price and whether it is owned are the vehicle selection's; this only presents them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

namespace engine {
class Text;
}

namespace menus {

class VehicleSelection;

class GarageShowcase : public engine::Component {
  public:
    engine::Weak<VehicleSelection> selection;
    // Per vehicle, by index: the part that rides on the springs (body, lights, driver).
    std::vector<engine::Weak<engine::Object>> bodies;
    // Every wheel of every vehicle, and each one's radius in metres.
    std::vector<engine::Weak<engine::Object>> wheels;
    std::vector<float> wheelRadii;
    std::vector<std::string> names;  // per vehicle
    engine::Weak<engine::Text> nameText;
    engine::Weak<engine::Text> priceText;
    float wheelRollPerDegree = 8.f;  // wheel degrees per degree the turntable turns
    float bounceHeight = 0.035f;     // metres
    float bouncePeriod = 1.4f;       // seconds
    float slideDistance = 7.f;       // metres a new vehicle rolls in from
    float slideTime = 0.6f;          // seconds

    static void Describe(engine::TypeBuilder<GarageShowcase>& t);

    // The turntable's turn in degrees, as the garage camera's drag and idle spin set it.
    void Turn(float degrees) { turn_ = degrees; }
    // The displayed vehicle's offset from its place while it rolls in, metres; 0 at rest.
    float SlideOffset() const;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Object* Model(int index) const;
    void StartSlide(int from, int to);
    void PlaceModel();
    void RollWheels();
    void BounceBody();
    void ShowNameplate();

    int shown_ = -1;  // the vehicle the stage last presented
    float turn_ = 0.f;
    float slideLeft_ = 0.f;  // seconds of the roll-in still to go
    float slideFrom_ = 0.f;  // signed start offset of the roll-in, metres
    double clock_ = 0.0;
    std::vector<engine::Vec2> modelPlaces_;  // where each vehicle stands at rest
    std::vector<engine::Vec2> bodyPlaces_;
};

}  // namespace menus
