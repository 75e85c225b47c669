#pragma once
// The program's options, read from its command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::string> scene;  // build index or name
    std::optional<std::int64_t> frames;
    std::string profile;
    std::optional<std::uint64_t> seed;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
