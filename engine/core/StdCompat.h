#pragma once
// What the browser build's standard library (libc++ 13) lacks, in forms both builds compile:
// the coroutine library under its experimental name, std::bit_cast, and reading and
// writing floating-point text (from_chars and to_chars have integers only there).
#include <cstring>
#include <string_view>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

namespace engine {

// std::bit_cast: the same bits seen as another type of the same size.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To BitCast(const From& from) {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// A finite decimal number that is the whole of `text`: digits with an optional point and
// exponent ("2", "2.5", ".5", "1e1"). No spaces, sign, hexadecimal, infinity or NaN.
bool ParseDecimal(std::string_view text, double& out);

// The shortest text that reads back as `value` of its type, written from `first`; returns its
// end. `last - first` must be at least 32.
char* FormatDecimal(char* first, char* last, double value);
char* FormatDecimal(char* first, char* last, float value);

}  // namespace engine
