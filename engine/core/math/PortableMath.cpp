// The float sine, cosine, arc tangent and exponential that the physics computes with (Box2D's
// rotations and sweeps, our transforms), defined here for every build of the game. The C
// libraries' differ in the last bit between the desktop and the browser, and a last bit is
// enough to make the same controls play into another run after a few seconds: with these, a
// replay plays the same everywhere. Defining them in the program puts them before the C
// library's for every caller, Box2D's shared library too.
//
// Each is worked out in double precision with only additions, multiplications, divisions and
// square roots, which IEEE 754 makes the same on every machine, and rounded once to float: within
// a unit of the last place of the true value, and the same bits everywhere.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
// pi/2 in three parts whose products with a whole number of quarter turns are exact, so that an
// angle of many turns (a wheel's, after a long run) keeps its fraction.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050650619224932e-11;
constexpr double kHalfPi3 = 2.02226624879595063154e-21;
constexpr double kTwoOverPi = 0.63661977236758134308;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLog2e = 1.44269504088896340736;

// The series of sin(r) / r and of cos(r) in r^2, to the terms below the last bit of a double for
// |r| <= pi/4.
constexpr double kSinSeries[] = {
    1.0,          -1.0 / 6,        1.0 / 120,        -1.0 / 5040,
    1.0 / 362880, -1.0 / 39916800, 1.0 / 6227020800, -1.0 / 1307674368000};
constexpr double kCosSeries[] = {1.0,
                                 -1.0 / 2,
                                 1.0 / 24,
                                 -1.0 / 720,
                                 1.0 / 40320,
                                 -1.0 / 3628800,
                                 1.0 / 479001600,
                                 -1.0 / 87178291200,
                                 1.0 / 20922789888000};

template <std::size_t N>
double Series(const double (&coefficients)[N], double z) {
    double sum = coefficients[N - 1];
    for (std::size_t i = N - 1; i-- > 0;)
        sum = coefficients[i] + z * sum;
    return sum;
}

double SinNear(double r) {
    return r * Series(kSinSeries, r * r);
}

double CosNear(double r) {
    return Series(kCosSeries, r * r);
}

// Which of the four quarter turns the whole number k of them ends in (k may be far past what an
// integer holds, after a spin gone wild).
int QuarterOf(double k) {
    if (std::fabs(k) < 0x1p62)
        return static_cast<int>(static_cast<std::int64_t>(k) & 3);
    return static_cast<int>(std::fmod(std::fmod(k, 4.0) + 4.0, 4.0));
}

// x reduced by whole quarter turns to |r| <= pi/4 (about), and how many quarter turns, mod 4.
double Reduce(double x, int& quarter) {
    const double k = std::nearbyint(x * kTwoOverPi);
    quarter = QuarterOf(k);
    return ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
}

void SinCos(float x, float& sine, float& cosine) {
    if (!std::isfinite(x)) {
        sine = cosine = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    int quarter = 0;
    const double r = Reduce(x, quarter);
    const double s = SinNear(r), c = CosNear(r);
    switch (quarter) {
        case 0:
            sine = static_cast<float>(s), cosine = static_cast<float>(c);
            break;
        case 1:
            sine = static_cast<float>(c), cosine = static_cast<float>(-s);
            break;
        case 2:
            sine = static_cast<float>(-s), cosine = static_cast<float>(-c);
            break;
        default:
            sine = static_cast<float>(-c), cosine = static_cast<float>(s);
            break;
    }
}

// atan of t, |t| <= 1: halved twice (atan t = 2 atan(t / (1 + sqrt(1 + t^2)))) to |t| <= 0.2,
// where its series is short.
double AtanUnit(double t) {
    for (int i = 0; i < 2; ++i)
        t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double z = t * t;
    double sum = 0.0;
    for (int n = 21; n >= 1; n -= 2)
        sum = (n % 4 == 1 ? 1.0 : -1.0) / n + z * sum;
    return 4.0 * t * sum;
}

}  // namespace

extern "C" {

float sinf(float x) {
    float s, c;
    SinCos(x, s, c);
    return s;
}

float cosf(float x) {
    float s, c;
    SinCos(x, s, c);
    return c;
}

void sincosf(float x, float* sine, float* cosine) {
    SinCos(x, *sine, *cosine);
}

float atan2f(float y, float x) {
    if (std::isnan(y) || std::isnan(x))
        return std::numeric_limits<float>::quiet_NaN();
    const double dy = y, dx = x;
    if (dx == 0.0 && dy == 0.0)
        return std::signbit(x) ? std::copysign(static_cast<float>(2 * kHalfPi), y) : y;
    if (std::isinf(dx) || std::isinf(dy)) {
        const double a = std::isinf(dx) && std::isinf(dy) ? kHalfPi / 2
                         : std::isinf(dx)                 ? 0.0
                                                          : kHalfPi;
        const double angle = dx < 0 ? 2 * kHalfPi - a : a;
        return static_cast<float>(std::copysign(angle, dy));
    }
    // The angle of the point seen from the nearer axis, then turned to its quadrant.
    const bool steep = std::fabs(dy) > std::fabs(dx);
    const double a = steep ? kHalfPi - AtanUnit(std::fabs(dx) / std::fabs(dy))
                           : AtanUnit(std::fabs(dy) / std::fabs(dx));
    const double angle = dx < 0 ? 2 * kHalfPi - a : a;
    return static_cast<float>(std::signbit(y) ? -angle : angle);
}

float expf(float x) {
    if (std::isnan(x))
        return x;
    if (x > 89.f)
        return std::numeric_limits<float>::infinity();
    if (x < -104.f)
        return 0.f;
    // e^x = 2^k e^r with |r| <= ln2 / 2, and e^r by its series.
    const double k = std::nearbyint(x * kLog2e);
    const double r = x - k * kLn2;
    double sum = 1.0;
    for (int n = 14; n >= 1; --n)
        sum = 1.0 + r * sum / n;
    return static_cast<float>(std::ldexp(sum, static_cast<int>(k)));
}

}  // extern "C"
