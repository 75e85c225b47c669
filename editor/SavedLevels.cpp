/*
 * Scans one folder, without its subfolders, and reads each candidate level in full to get its
 * name. A file that fails with DataError stays in the list with the message as its fault.
 */
#include "editor/SavedLevels.h"

#include <algorithm>
#include <system_error>

#include "engine/core/DataError.h"
#include "game/LevelFile.h"

namespace editor {

std::vector<SavedLevel> ListSavedLevels(const std::filesystem::path& folder,
                                        const game::SetPieceCatalog& catalog) {
    std::vector<SavedLevel> levels;
    std::error_code error;
    // The error_code overloads do not throw: a missing folder gives an empty list, and a failed
    // step keeps what was found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        const std::string name = file.filename().string();
        if (file.extension() != ".json" || name == "autosave.json" || name == "check.json" ||
            name == "check-report.json" || !it->is_regular_file(error))
            continue;
        SavedLevel level{file, "", ""};
        try {
            level.name = game::ReadLevelFile(file, catalog).level.name;
        } catch (const engine::DataError& e) {
            level.fault = e.what();
        }
        levels.push_back(std::move(level));
    }
    // Directory iteration has no set order, so sorting keeps the list stable.
    std::sort(levels.begin(), levels.end(),
              [](const SavedLevel& a, const SavedLevel& b) { return a.file < b.file; });
    return levels;
}

}  // namespace editor
