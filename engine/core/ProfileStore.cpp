/*
 * Answers reads from memory and pushes changes to SQLite through one reused upsert statement.
 * SetInt changes the cached value first, then notes the key in unsaved_, and SaveUnsaved writes
 * the noted keys at once or when the last open Transaction ends. The keys are forgotten only after
 * a successful save, so a failed one is retried in full by the next.
 */
#include "engine/core/ProfileStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/core/ProfileCheckpointer.h"
#include "engine/core/ProfileLock.h"
#include "engine/core/UserDataDir.h"

namespace engine {
namespace fs = std::filesystem;

ProfileStore::ProfileStore(fs::path path, fs::path file)
    : path_(std::move(path)), file_(std::move(file)) {}

ProfileStore::~ProfileStore() = default;

ProfileStore::Transaction::Transaction(ProfileStore& store) : store_(store) {
    ++store_.openTransactions_;
}

ProfileStore::Transaction::~Transaction() {
    // Nested transactions only count down here; with two alive, the inner one takes the count from
    // 2 to 1 and saves nothing.
    if (--store_.openTransactions_ == 0)
        store_.SaveUnsaved();
}

int ProfileStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = index_.find(key);
    return found == index_.end() ? defaultValue : *found->second;
}

bool ProfileStore::HasKey(std::string_view key) const {
    return index_.contains(key);
}

void ProfileStore::SetInt(std::string_view key, int value) {
    if (const auto found = index_.find(key); found != index_.end()) {
        *found->second = value;
    } else {
        // The index must view the key stored in the map node, since the caller's text may be gone
        // after this call.
        auto& [storedKey, storedValue] = *values_.emplace(key, value).first;
        index_.emplace(storedKey, &storedValue);
    }
    if (!written_.contains(key))
        written_.emplace(key);
    // Without an upsert statement there is nothing to save to, so the change stays in the cache
    // and unsaved_ stays empty.
    if (!upsert_)
        return;
    if (!unsaved_.contains(key))
        unsaved_.emplace(key);
    if (openTransactions_ == 0)
        SaveUnsaved();
}

void ProfileStore::SaveUnsaved() {
    if (unsaved_.empty())
        return;
    std::string cause;
    if (!SaveTogether(cause)) {
        if (!saveFailing_)
            Log::ErrorLine("profile store ", path_, ": cannot save progress (", cause,
                           "); what changes is kept while the game runs and saved once the file "
                           "can be written again");
        saveFailing_ = true;
        return;
    }
    unsaved_.clear();
    PersistUserData();
    if (saveFailing_) {
        saveFailing_ = false;
        Log::Line("profile store ", path_, ": saving again; every change so far is saved");
    }
}

bool ProfileStore::SaveTogether(std::string& cause) {
    sqlite3* db = db_.get();
    // A single statement is its own transaction in SQLite, so one key needs no BEGIN and COMMIT.
    const bool alone = unsaved_.size() == 1;
    if (!alone && !SqliteExecute(db, "BEGIN", cause))
        return false;
    bool saved = true;
    for (const std::string& key : unsaved_)
        if (!(saved = Save(key, values_.find(key)->second)))
            break;
    if (!saved)
        cause = SqliteCause(db);  // before the rollback sets its own
    else if (alone || SqliteExecute(db, "COMMIT", cause))
        return true;
    // SQLite rolls back by itself on some errors; autocommit is then on again and a ROLLBACK would
    // itself fail.
    if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool ProfileStore::Save(std::string_view key, int value) {
    sqlite3_stmt* upsert = upsert_.get();
    // A null pointer would bind NULL instead of empty text. SQLITE_STATIC makes no copy, so the
    // key must outlive the step; the bindings are cleared before returning.
    sqlite3_bind_text(upsert, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, value);
    const int code = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return code == SQLITE_DONE;
}

void ProfileStore::Checkpoint() {
    if (checkpointer_)
        checkpointer_->FoldAndWait();
}

}  // namespace engine
