// libFuzzer program for replay files; see FuzzTargets.h and scripts/fuzz.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadReplay(data, size);
    return 0;
}
