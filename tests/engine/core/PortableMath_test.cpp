/*
 * Holds the single-precision sine, cosine, arc tangent and exponential to within one representable
 * float of the right answer. The reference is the double-precision function rounded to float, and
 * UlpsApart measures the distance. Sweeps cover the ordinary range and a table covers zeros,
 * infinities and subnormal values. The last test checks that a dynamic lookup of these names leads
 * to the same functions this program calls directly.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// How many floats lie between a and b.
std::int64_t UlpsApart(float a, float b) {
    // The bits of positive floats rise with their value, but those of negative ones run the other
    // way. Subtracting them from INT32_MIN turns them round: -0 maps to 0 like +0, and the next
    // float below maps to -1, so neighbours differ by one across zero as well.
    auto ordered = [](float f) {
        std::int32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return bits < 0 ? static_cast<std::int64_t>(INT32_MIN) - bits : bits;
    };
    return std::llabs(ordered(a) - ordered(b));
}

// Angles as the physics meets them: small, near the quarter turns, and a wheel's after many turns.
std::vector<float> Angles() {
    std::vector<float> angles = {0.f,       -0.f,      1e-30f,     1e-7f,     0.5f,
                                 0.785398f, 1.570796f, 3.141593f,  4.712389f, 6.283185f,
                                 100.f,     1000.5f,   12345.678f, 1e6f};
    // Reaches about 742 radians on both sides, some 118 full turns, so the reduction to one turn
    // is tested too.
    for (int i = -20000; i <= 20000; ++i)
        angles.push_back(static_cast<float>(i) * 0.0371f);
    return angles;
}

TEST(PortableMath, SineCosineAndArcTangentAreWithinAUnitOfTheLastPlace) {
    for (const float x : Angles()) {
        SCOPED_TRACE(x);
        EXPECT_LE(UlpsApart(std::sin(x), static_cast<float>(std::sin(static_cast<double>(x)))), 1);
        EXPECT_LE(UlpsApart(std::cos(x), static_cast<float>(std::cos(static_cast<double>(x)))), 1);
        float s = 0, c = 0;
        ::sincosf(x, &s, &c);
        // Equal, not merely close: code that asks for both values at once must get the same bits
        // as code that asks for each.
        EXPECT_EQ(s, std::sin(x));
        EXPECT_EQ(c, std::cos(x));
        // The point lies on a circle of radius 3 and, as x sweeps, passes through all four
        // quadrants.
        const float y = std::sin(x) * 3.f, z = std::cos(x) * 3.f;
        EXPECT_LE(UlpsApart(std::atan2(y, z), static_cast<float>(std::atan2(double{y}, double{z}))),
                  1);
    }
}

TEST(PortableMath, ExponentialIsWithinAUnitOfTheLastPlaceAndSaturates) {
    // From -103 to 88: at the low end the result is close to the smallest subnormal float, and at
    // the high end it is just short of overflow, which comes near 88.7.
    for (int i = -10300; i <= 8800; ++i) {
        const float x = static_cast<float>(i) * 0.01f;
        SCOPED_TRACE(x);
        EXPECT_LE(UlpsApart(std::exp(x), static_cast<float>(std::exp(static_cast<double>(x)))), 1);
    }
    EXPECT_EQ(std::exp(100.f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(std::exp(-200.f), 0.f);
    EXPECT_TRUE(std::isnan(std::exp(std::numeric_limits<float>::quiet_NaN())));
}

TEST(PortableMath, EdgesAreTheCLibrarys) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(std::sin(inf)));
    EXPECT_TRUE(std::isnan(std::cos(nan)));
    EXPECT_TRUE(std::isnan(std::atan2(nan, 1.f)));
    // The signs of zeros choose the result: (0, 0) gives 0 but (0, -0) gives pi, and (-0, -0)
    // gives -pi. Two infinities count as a diagonal, pi/4 for the positive pair.
    const struct {
        float y, x;
    } cases[] = {{0.f, 0.f},   {-0.f, 0.f},  {0.f, -0.f},   {-0.f, -0.f}, {1.f, inf},
                 {1.f, -inf},  {inf, 1.f},   {-inf, 1.f},   {inf, inf},   {inf, -inf},
                 {-inf, -inf}, {-1.f, -0.f}, {1e-40f, 1.f}, {1.f, 1e-40f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << ", " << c.x);
        const float ours = std::atan2(c.y, c.x);
        const float reference = static_cast<float>(std::atan2(double{c.y}, double{c.x}));
        EXPECT_LE(UlpsApart(ours, reference), 1);
        // UlpsApart sees +0 and -0 as the same number, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(ours), std::signbit(reference));
    }
}

// The physics library calls whatever the program's dynamic symbols name first: ours must be.
TEST(PortableMath, EveryLibraryOfTheProgramCallsOurs) {
    // RTLD_DEFAULT searches in the order the dynamic linker uses, the program first and then its
    // libraries. If another library's function were found, the addresses would differ.
    const struct {
        const char* name;
        void* ours;
    } functions[] = {{"sinf", reinterpret_cast<void*>(&::sinf)},
                     {"cosf", reinterpret_cast<void*>(&::cosf)},
                     {"sincosf", reinterpret_cast<void*>(&::sincosf)},
                     {"atan2f", reinterpret_cast<void*>(&::atan2f)},
                     {"expf", reinterpret_cast<void*>(&::expf)}};
    for (const auto& f : functions)
        EXPECT_EQ(dlsym(RTLD_DEFAULT, f.name), f.ours) << f.name;
}

}  // namespace
