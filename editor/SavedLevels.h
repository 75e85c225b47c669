#pragma once
// The player's saved levels ("My levels"): the level files of the levels folder, by file name,
// with their names, or what is wrong with the ones that cannot be read. The autosave and the
// check's own copy are not among them.
#include <filesystem>
#include <string>
#include <vector>

namespace game {
class SetPieceCatalog;
}

namespace editor {

struct SavedLevel {
    std::filesystem::path file;
    std::string name;   // the level's, or empty when it cannot be read
    std::string fault;  // why it cannot be read
};

std::vector<SavedLevel> ListSavedLevels(const std::filesystem::path& folder,
                                        const game::SetPieceCatalog& catalog);

}  // namespace editor
