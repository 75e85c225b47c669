#pragma once
// A folder of the process's own under the temporary directory, "<prefix>-XXXXXX": made fresh
// (mode 0700, never an existing folder or a link), removed with all it holds when it goes.
// While it lives the process holds a flock(2) lock on it, which the kernel lets go however the
// process ends; a folder whose lock is free belongs to a process that was killed, and making a
// folder first clears away such folders of the same prefix.
#include <filesystem>
#include <string>

namespace engine {

class ScratchFolder {
  public:
    // Throws std::runtime_error naming the temporary directory when no folder can be made.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    // Removes this user's folders "<prefix>-XXXXXX" in the temporary directory that no running
    // process holds.
    static void RemoveStale(const std::string& prefix);

    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace engine
