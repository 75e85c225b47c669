#pragma once
// What each vehicle can do, measured by driving its prefab on test grounds headless: top speed,
// launch, braking, the steepest climb it takes from a standstill, how quickly the rider turns it
// in the air and how long a tank lasts. The garage's bars are worked out from these figures.
#include <string>
#include <vector>

namespace leveltools {

struct VehicleFigures {
    int vehicle = 0;
    float mass = 0.f;          // kg, every body of the vehicle and its rider
    float topSpeed = 0.f;      // m/s on the flat with the gas held
    float toTen = 0.f;         // seconds from a standstill to 10 m/s (or to its top speed)
    float stopDistance = 0.f;  // metres to a stop, braking from 10 m/s (or its top speed)
    float climb = 0.f;         // degrees: the steepest slope it drives up from a standstill
    float leanRate = 0.f;      // degrees the rider turns it in the air in half a second
    float tankSeconds = 0.f;   // seconds of full gas on one tank
    float bounce = 0.f;        // Hz: how fast the chassis bounces on its springs
};

// The garage's three bars (0 to 1), from the figures: top speed, stopping distance and how
// quickly the rider turns the vehicle.
struct GarageBars {
    float speed = 0.f;
    float brakes = 0.f;
    float handling = 0.f;
};

// Measures the prefab of each vehicle (data/prefabs/vehicles/vehicle<N>.json). Empty, with `why`
// filled in, when the game's data cannot be loaded.
std::vector<VehicleFigures> MeasureVehicles(int count, std::string* why);

GarageBars BarsOf(const VehicleFigures& figures);

}  // namespace leveltools
