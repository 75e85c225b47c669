#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault in a data file: which file, where in it (a JSON pointer) and what is wrong.
class DataError : public std::runtime_error {
  public:
    DataError(std::string file, std::string pointer, std::string problem)
        : std::runtime_error(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + problem),
          file_(std::move(file)),
          pointer_(std::move(pointer)),
          problem_(std::move(problem)) {}

    const std::string& File() const { return file_; }
    const std::string& Pointer() const { return pointer_; }
    const std::string& Problem() const { return problem_; }

  private:
    std::string file_;
    std::string pointer_;
    std::string problem_;
};

// A key of a JSON object as it stands in a JSON pointer: "~" as "~0", "/" as "~1".
inline std::string JsonPointerToken(const std::string& key) {
    std::string out;
    for (const char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace engine
