// libFuzzer program for level files; see FuzzTargets.h and scripts/fuzz.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadLevel(data, size);
    return 0;
}
