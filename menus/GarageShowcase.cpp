#include "menus/GarageShowcase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/EntryAt.h"
#include "menus/VehicleSelection.h"

namespace menus {

namespace {

constexpr float kDegreesPerRadian = 180.f / std::numbers::pi_v<float>;
// How far a rolling-in vehicle runs past its place before settling, as a share of the way.
constexpr float kOvershoot = 1.2f;

// Eases from 0 to 1 over p = 0..1, running a little past 1 near the end and settling back.
float SettleCurve(float p) {
    const float q = p - 1.f;
    return 1.f + (kOvershoot + 1.f) * q * q * q + kOvershoot * q * q;
}

}  // namespace

void GarageShowcase::Describe(engine::TypeBuilder<GarageShowcase>& t) {
    t.Field("selection", &GarageShowcase::selection);
    t.Field("bodies", &GarageShowcase::bodies);
    t.Field("wheels", &GarageShowcase::wheels);
    t.Field("wheelRadii", &GarageShowcase::wheelRadii);
    t.Field("names", &GarageShowcase::names);
    t.Field("nameText", &GarageShowcase::nameText);
    t.Field("priceText", &GarageShowcase::priceText);
    t.Field("wheelRollPerDegree", &GarageShowcase::wheelRollPerDegree);
    t.Field("bounceHeight", &GarageShowcase::bounceHeight);
    t.Field("bouncePeriod", &GarageShowcase::bouncePeriod);
    t.Field("slideDistance", &GarageShowcase::slideDistance);
    t.Field("slideTime", &GarageShowcase::slideTime);
}

float GarageShowcase::SlideOffset() const {
    if (slideLeft_ <= 0.f || slideTime <= 0.f)
        return 0.f;
    return slideFrom_ * (1.f - SettleCurve(1.f - slideLeft_ / slideTime));
}

void GarageShowcase::Start() {
    if (auto* garage = selection.Get())
        for (const auto& model : garage->vehicles)
            modelPlaces_.push_back(model ? model->LocalPosition() : engine::Vec2{});
    for (const auto& body : bodies)
        bodyPlaces_.push_back(body ? body->LocalPosition() : engine::Vec2{});
}

void GarageShowcase::LateUpdate() {
    const auto* garage = selection.Get();
    if (!garage)
        return;
    const float dt = GetTime().deltaTime;
    clock_ += dt;
    slideLeft_ = std::max(0.f, slideLeft_ - dt);
    if (garage->currentVehicle != shown_)
        StartSlide(shown_, garage->currentVehicle);
    PlaceModel();
    RollWheels();
    BounceBody();
    ShowNameplate();
}

engine::Object* GarageShowcase::Model(int index) const {
    const auto* garage = selection.Get();
    if (!garage || index < 0 || static_cast<std::size_t>(index) >= modelPlaces_.size())
        return nullptr;
    return game::EntryAt(garage->vehicles, index);
}

// The first vehicle is simply there; every later one rolls in, from the right when it comes
// after the one it replaces and from the left when it comes before.
void GarageShowcase::StartSlide(int from, int to) {
    if (auto* previous = Model(from))
        previous->SetLocalPosition(modelPlaces_[static_cast<std::size_t>(from)]);
    shown_ = to;
    if (from < 0)
        return;
    slideFrom_ = to > from ? slideDistance : -slideDistance;
    slideLeft_ = slideTime;
}

void GarageShowcase::PlaceModel() {
    auto* model = Model(shown_);
    if (!model)
        return;
    const engine::Vec2 place = modelPlaces_[static_cast<std::size_t>(shown_)];
    model->SetLocalPosition({place.x + SlideOffset(), place.y});
}

// Wheels roll with the turntable's turn, and along the ground while their vehicle rolls in:
// moving right turns a wheel clockwise, which is a negative angle.
void GarageShowcase::RollWheels() {
    const float slide = SlideOffset();
    for (std::size_t k = 0; k < wheels.size(); ++k) {
        auto* wheel = wheels[k].Get();
        if (!wheel)
            continue;
        const float radius = k < wheelRadii.size() && wheelRadii[k] > 0.f ? wheelRadii[k] : 1.f;
        const float angle = -(turn_ * wheelRollPerDegree + slide / radius * kDegreesPerRadian);
        wheel->SetLocalRotation(std::fmod(angle, 360.f));
    }
}

void GarageShowcase::BounceBody() {
    auto* body = game::EntryAt(bodies, shown_);
    if (!body || static_cast<std::size_t>(shown_) >= bodyPlaces_.size())
        return;
    const float phase = bouncePeriod > 0.f ? static_cast<float>(clock_ / bouncePeriod) : 0.f;
    const engine::Vec2 place = bodyPlaces_[static_cast<std::size_t>(shown_)];
    body->SetLocalPosition(
        {place.x, place.y + bounceHeight * std::sin(2.f * std::numbers::pi_v<float> * phase)});
}

void GarageShowcase::ShowNameplate() {
    const auto* garage = selection.Get();
    const std::size_t index = static_cast<std::size_t>(shown_);
    if (auto* name = nameText.Get())
        name->text = shown_ >= 0 && index < names.size() ? names[index] : "";
    if (auto* price = priceText.Get()) {
        if (garage->Owned(shown_))
            price->text = "Owned";
        else if (shown_ >= 0 && index < garage->prices.size())
            price->text = std::to_string(garage->prices[index]) + " coins";
        else
            price->text.clear();
    }
}

}  // namespace menus
