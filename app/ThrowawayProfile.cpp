/*
 * Makes the folder on construction and removes it with its contents on destruction.
 */
#include "app/ThrowawayProfile.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace app {

ThrowawayProfile::ThrowawayProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "torquetrail-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so `pattern` then holds the real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(
            pattern + ": cannot make a folder for the throwaway profile: " + std::strerror(errno));
    folder_ = pattern;
}

ThrowawayProfile::~ThrowawayProfile() {
    // The error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace app
