// Loaded into the game with LD_PRELOAD by the kill tests: counts the commits of every profile
// connection that may write and ends the process with SIGKILL, as a crash or a power switch
// would, right before or right after the Nth one.
//   PROFILE_KILL_BEFORE_COMMIT=N  killed inside the Nth commit, before any of it is written
//   PROFILE_KILL_AFTER_COMMIT=N   killed as soon as the Nth commit is in the file
//   PROFILE_COMMIT_LEDGER=FILE    a line added to FILE after each commit
// The game's own write-ahead-log hook is kept, called after ours.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace {

using WalHook = int (*)(void*, sqlite3*, const char*, int);

struct Chained {
    WalHook hook = nullptr;
    void* argument = nullptr;
};

std::mutex gMutex;
std::map<sqlite3*, Chained> gChained;
int gCommits = 0;

long Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : 0;
}

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int BeforeCommit(void*) {
    if (gCommits + 1 == Setting("PROFILE_KILL_BEFORE_COMMIT"))
        kill(getpid(), SIGKILL);
    return 0;
}

int AfterCommit(void*, sqlite3* db, const char* name, int pages) {
    Chained chained;
    int commit = 0;
    {
        std::lock_guard lock(gMutex);
        commit = ++gCommits;
        chained = gChained[db];
    }
    if (const char* ledger = std::getenv("PROFILE_COMMIT_LEDGER")) {
        const int fd = open(ledger, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        const std::string line = std::to_string(commit) + "\n";
        [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
        close(fd);
    }
    if (commit == Setting("PROFILE_KILL_AFTER_COMMIT"))
        kill(getpid(), SIGKILL);
    return chained.hook ? chained.hook(chained.argument, db, name, pages) : SQLITE_OK;
}

}  // namespace

extern "C" {

int sqlite3_open_v2(const char* name, sqlite3** db, int flags, const char* vfs) {
    static const auto real = Real<int (*)(const char*, sqlite3**, int, const char*)>(__func__);
    static const auto walHook = Real<void* (*)(sqlite3*, WalHook, void*)>("sqlite3_wal_hook");
    const int code = real(name, db, flags, vfs);
    if (code == SQLITE_OK && (flags & SQLITE_OPEN_READWRITE)) {
        sqlite3_commit_hook(*db, BeforeCommit, nullptr);
        walHook(*db, AfterCommit, nullptr);
    }
    return code;
}

void* sqlite3_wal_hook(sqlite3* db, WalHook hook, void* argument) {
    std::lock_guard lock(gMutex);
    gChained[db] = {hook, argument};
    return nullptr;
}

}  // extern "C"
