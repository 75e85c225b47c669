/*
 * Converts between floating-point numbers and text through the C library: strtod reads, and
 * snprintf writes at growing precision until strtod returns the same value.
 */
#include "engine/core/StdCompat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

bool ParseDecimal(std::string_view text, double& out) {
    // strtod itself would skip leading spaces and take a sign, "inf" or "nan", so the first
    // character is checked here.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return false;
    // Without this, strtod would read "0x10" as 16.
    if (text.find_first_of("xX") != std::string_view::npos)
        return false;
    // strtod wants the end of the text marked.
    const std::string terminated(text);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    // "2.5m" leaves `end` at the m and "1e999" overflows to infinity; both fail with `out`
    // untouched.
    if (end != terminated.c_str() + terminated.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

namespace {

// The fewest significant digits that read back as the same number of type T.
template <class T>
char* FormatShortest(char* first, char* last, T value, int mostDigits) {
    int written = 0;
    for (int digits = 1; digits <= mostDigits; ++digits) {
        written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*g", digits,
                                static_cast<double>(value));
        // The comparison is made in T: 0.1f stops at one digit, though as a double it differs from
        // 0.1.
        if (static_cast<T>(std::strtod(first, nullptr)) == value)
            break;
    }
    return first + written;
}

}  // namespace

char* FormatDecimal(char* first, char* last, double value) {
    return FormatShortest(first, last, value, 17);
}

char* FormatDecimal(char* first, char* last, float value) {
    return FormatShortest(first, last, value, 9);
}

}  // namespace engine
