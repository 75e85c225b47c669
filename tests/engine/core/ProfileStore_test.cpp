/*
 * Runs ProfileStore against real SQLite files, each test in its own temporary directory. A test
 * arranges a file through the store or through a raw connection, then opens it and compares what
 * the store returns, what the file holds and what the log says. Simulated disk faults replace
 * SQLite's system calls for the whole process, so they are kept to the scope of the steps they are
 * meant to break. The tests about killed and competing writers start a separate program and follow
 * its progress through a pipe, because a lock or a crash has to be seen from another process.
 */
#include "engine/core/ProfileStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A plain connection, for arranging and checking files behind the store's back.
class RawDb {
  public:
    // SQLITE_OPEN_URI lets a caller pass a "file:...?immutable=1" name; a plain path still works
    // as a file name. A failed open is only recorded as a test failure, since a constructor cannot
    // use the ASSERT macros.
    explicit RawDb(const fs::path& path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_URI, nullptr), SQLITE_OK)
            << path;
    }
    ~RawDb() { sqlite3_close(db_); }

    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        // The message from sqlite3_exec belongs to the caller. It is null after success, which
        // sqlite3_free accepts.
        sqlite3_free(error);
    }
    // The first column of the first row as text; nullopt when there is none or on error.
    std::optional<std::string> Scalar(const std::string& sql) {
        // Stays null when the SQL does not compile, and finalizing null does nothing, so success
        // and failure share one way out.
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Finalizing frees the text that sqlite3_column_text pointed to, so the result has to be
        // copied into the string before this.
        sqlite3_finalize(statement);
        return result;
    }

  private:
    sqlite3* db_ = nullptr;
};

// While alive, SQLite's file calls fail as on a read-only file system or a full disk.
class FailingDisk {
  public:
    enum class Fault { ReadOnly, Full };

    // Replaces entries in the default VFS's table of system calls, which all connections of the
    // process use, RawDb included. The unary plus turns each lambda into a plain function pointer
    // that can be cast. The fallocate replacement returns the error number itself, while the
    // others set errno and return -1.
    explicit FailingDisk(Fault fault) : vfs_(sqlite3_vfs_find(nullptr)) {
        const auto set = [&](const char* call, auto replacement) {
            vfs_->xSetSystemCall(vfs_, call, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
        };
        if (fault == Fault::ReadOnly) {
            // Fetched before "open" is replaced; afterwards the lookup would return the
            // replacement, which would then call itself without end.
            real_open_ = reinterpret_cast<int (*)(const char*, int, int)>(
                vfs_->xGetSystemCall(vfs_, "open"));
            set(
                "open", +[](const char* path, int flags, int mode) {
                    // O_RDONLY has none of these bits, so opening an existing file for reading
                    // still works and only opens that could change something fail.
                    if (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) {
                        errno = EROFS;
                        return -1;
                    }
                    return real_open_(path, flags, mode);
                });
            set(
                "unlink", +[](const char*) {
                    errno = EROFS;
                    return -1;
                });
        } else {
            set(
                "write", +[](int, const void*, size_t) -> ssize_t {
                    errno = ENOSPC;
                    return -1;
                });
            // SQLite keeps the two names as separate entries and its build decides which one it
            // calls, so both are replaced.
            for (const char* call : {"pwrite", "pwrite64"})
                set(
                    call, +[](int, const void*, size_t, off_t) -> ssize_t {
                        errno = ENOSPC;
                        return -1;
                    });
            set(
                "ftruncate", +[](int fd, off_t length) {
                    struct stat info {};
                    // Only growth needs room: taking a 4096-byte file to 8192 bytes fails, while
                    // cutting it to 0 goes through, as on a real full disk.
                    if (fstat(fd, &info) == 0 && length > info.st_size) {
                        errno = ENOSPC;
                        return -1;
                    }
                    return ftruncate(fd, length);
                });
            set(
                "fallocate", +[](int, off_t, off_t) { return ENOSPC; });
        }
    }
    // A null name restores all system calls at once. Two instances must therefore not overlap,
    // because the first to end would lift the fault of the other as well.
    ~FailingDisk() { vfs_->xSetSystemCall(vfs_, nullptr, nullptr); }
    // A copy's destructor would restore the calls while the original still counts on its fault.
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

  private:
    sqlite3_vfs* vfs_;
    // Static because the replacement for "open" must be a captureless function and has no other
    // way to reach the real call.
    inline static int (*real_open_)(const char*, int, int) = nullptr;
};

// What the database file holds by itself, without its write-ahead log.
std::optional<std::string> CounterInDatabaseFileOnly(const fs::path& file) {
    // With immutable=1 SQLite takes no locks and ignores the log, so a value still waiting there
    // is not seen. Before the table has been folded in, the query fails and gives nullopt.
    RawDb db("file:" + file.string() + "?immutable=1", SQLITE_OPEN_READONLY);
    return db.Scalar("SELECT value FROM profile WHERE key = 'Counter'");
}

std::string ReadBytes(const fs::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Replaces whatever the file held. The temporary stream closes at the end of the statement, so
    // the bytes are in the file when the function returns. The directory must already exist.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string RandomBytes(std::size_t count, unsigned seed) {
    // The standard fixes the output of mt19937, so a seed gives the same bytes in every run. Only
    // the low byte of each draw is kept.
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// File name -> contents of every file in `dir`.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    // Subdirectories are left out, so two equal snapshots mean that the same files with the same
    // bytes lie directly in `dir`.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file())
            files[entry.path().filename()] = ReadBytes(entry.path());
    return files;
}

// "profile.db.damaged-YYYYmmddTHHMMSSZ"
bool IsDamagedCopyName(std::string_view name) {
    // In the stamp, D stands for any digit, while T and Z must match exactly. Only the shape is
    // checked, not whether the digits make a real date.
    constexpr std::string_view prefix = "profile.db.damaged-", stamp = "DDDDDDDDTDDDDDDZ";
    // The length check keeps the indexing below in range. It also rejects a moved side file such
    // as one ending in "Z-wal", so a search with this function finds only the main copy.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + stamp.size())
        return false;
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        const char c = name[prefix.size() + i];
        // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
        if (stamp[i] == 'D' ? !std::isdigit(static_cast<unsigned char>(c)) : c != stamp[i])
            return false;
    }
    return true;
}

// Gives each test an empty directory and a log capture that starts before the test body. Stores
// opened in a body are destroyed before TearDown removes the directory.
class ProfileStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X's, so it needs a modifiable string, which
        // then holds the real path.
        std::string pattern = (fs::temp_directory_path() / "profile-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "profile.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    fs::path file_;
    LogCapture log_;
};

TEST_F(ProfileStoreTest, EmptyStoreReadsDefaults) {
    const auto store = ProfileStore::Open(file_);
    EXPECT_EQ(store->Path(), file_);
    EXPECT_EQ(store->GetInt("Coins"), 0);
    EXPECT_EQ(store->GetInt("QualityLevel", 1), 1);
    EXPECT_FALSE(store->HasKey("Sound"));
    EXPECT_TRUE(store->Values().empty());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ProfileStoreTest, WritesReachTheFileAtOnceAndSurviveReopen) {
    // Neither parent directory exists yet, so Open has to create both.
    const fs::path nested = dir_ / "torquetrail" / "saves" / "profile.db";
    const std::map<std::string, int, std::less<>> expected = {
        {"Coins", 350},         {"coins", -7}, {"Rate US", 1}, {"Mode2LevelsUnlocked", INT_MAX},
        {"LevelText", INT_MIN}, {"", 4}};
    {
        const auto store = ProfileStore::Open(nested);
        // Coins is written here and again in the loop. The last value must win, and WrittenKeys
        // must count the key once: six keys for seven writes.
        store->SetInt("Coins", 25);
        for (const auto& [key, value] : expected)
            store->SetInt(key, value);
        EXPECT_EQ(store->Values(), expected);
        EXPECT_EQ(store->WrittenKeys().size(), expected.size());
        // Read through a second connection while the store is still open, so the value must have
        // been committed by SetInt and not by the closing of the store.
        EXPECT_EQ(RawDb(nested).Scalar("SELECT value FROM profile WHERE key = 'Coins'"), "350");
    }
    const auto reopened = ProfileStore::Open(nested);
    EXPECT_EQ(reopened->Values(), expected);
    EXPECT_EQ(reopened->GetInt("coins"), -7);
    EXPECT_TRUE(reopened->HasKey("Rate US"));
    EXPECT_FALSE(reopened->HasKey("COINS"));
    // WrittenKeys covers the writes made through this store object, not the keys found in the
    // file.
    EXPECT_TRUE(reopened->WrittenKeys().empty());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ProfileStoreTest, CheckpointFoldsTheLogAndLetsItShrink) {
    const auto store = ProfileStore::Open(file_);
    for (int value = 1; value <= 2000; ++value)
        store->SetInt("Counter", value);
    store->Checkpoint();
    // Reading without the log shows that the last value was moved into the database file; an
    // ordinary connection would find it in either place.
    EXPECT_EQ(CounterInDatabaseFileOnly(file_), "2000");

    // The first write after a complete fold starts the log over and cuts the file back.
    store->SetInt("Counter", 2001);
    EXPECT_LE(fs::file_size(dir_ / "profile.db-wal"), 1u << 20);
}

TEST_F(ProfileStoreTest, AfterABurstOfWritesTheLogIsFoldedWithoutCheckpointCalls) {
    const auto store = ProfileStore::Open(file_);
    for (int value = 1; value <= 1000; ++value)
        store->SetInt("Counter", value);

    // The store's own thread folds the log while the game goes on without writing.
    std::optional<std::string> folded;
    // Compares with the final value because an earlier fold may have left an older one, and
    // nullopt is possible before the first fold. The loop ends as soon as 1000 appears, or after
    // 10 seconds, when the check below shows what was last read.
    for (auto giveUp = std::chrono::steady_clock::now() + 10s;
         folded != "1000" && std::chrono::steady_clock::now() < giveUp;
         std::this_thread::sleep_for(5ms))
        folded = CounterInDatabaseFileOnly(file_);
    EXPECT_EQ(folded, "1000");
}

TEST_F(ProfileStoreTest, LogStaysBoundedWhenWritesNeverPause) {
    const auto store = ProfileStore::Open(file_);
    std::uintmax_t largestLog = 0;
    // Every write adds at least one frame of 4096 + 24 bytes. Without folding, 20000 writes would
    // make at least 82,400,000 bytes, above the limit of 73,400,320, so a log that is never folded
    // fails the test.
    for (int value = 1; value <= 20000; ++value) {
        store->SetInt("Counter", value);
        if (value % 500 == 0)
            largestLog = std::max(largestLog, fs::file_size(dir_ / "profile.db-wal"));
    }
    // 16384 pages of 4 KiB and their frame headers, and a few writes' worth of slack.
    EXPECT_LT(largestLog, 70u << 20);
}

TEST_F(ProfileStoreTest, BadStoredValuesReadAsAbsentAndStayInTheFile) {
    struct BadRow {
        std::string key, value;  // SQL literals, as the error log quotes them
    };
    // One past each end of int, a text, a fraction and a blob as the value, then a blob as the
    // key. SQLite can store all of them although the store's int values cannot represent them.
    const BadRow rows[] = {{"'Coins'", "2147483648"}, {"'Coins'", "-2147483649"},
                           {"'Coins'", "'12 coins'"}, {"'Coins'", "1.5"},
                           {"'Coins'", "X'00FF'"},    {"X'436F696E73'", "5"}};
    for (const BadRow& row : rows) {
        SCOPED_TRACE(row.key + " = " + row.value);
        // The row's index names a directory of its own, so no round sees another's file.
        const fs::path file = dir_ / std::to_string(&row - rows) / "profile.db";
        // Creates the table and one good row that must stay readable beside the bad one. The
        // temporary store is gone at the end of the statement, before the raw connection edits the
        // file.
        ProfileStore::Open(file)->SetInt("Mode", 2);
        RawDb(file).Exec("INSERT INTO profile VALUES(" + row.key + ", " + row.value + ")");
        log_.Clear();

        const auto store = ProfileStore::Open(file);
        EXPECT_EQ(store->GetInt("Coins", 7), 7);
        EXPECT_FALSE(store->HasKey("Coins"));
        EXPECT_EQ(store->Values(), (std::map<std::string, int, std::less<>>{{"Mode", 2}}));
        EXPECT_TRUE(log_.ContainsError(file.string()));
        EXPECT_TRUE(log_.ContainsError("key " + row.key + " and value " + row.value));
        // quote() gives the stored value as an SQL literal, so this compares its type as well as
        // its content and shows that opening neither converted nor removed the row.
        EXPECT_EQ(RawDb(file).Scalar("SELECT quote(value) FROM profile WHERE key = " + row.key),
                  row.value);
    }
    // Bytes that are not UTF-8 and control characters are shown escaped, not sent raw to the
    // terminal.
    const fs::path file = dir_ / "raw" / "profile.db";
    ProfileStore::Open(file)->SetInt("Mode", 2);
    // The casts label the bytes as text without checking or changing them, which is how invalid
    // UTF-8 gets into a text column.
    RawDb(file).Exec(
        "INSERT INTO profile VALUES(CAST(X'FF43' AS TEXT), CAST(X'1B5B324A' AS TEXT))");
    log_.Clear();
    // No key is read here: opening alone must find and report the row.
    ProfileStore::Open(file);
    EXPECT_TRUE(log_.ContainsError("key '\\xffC' and value '\\x1b[2J'"))
        << log_.Lines().front().text;
}

TEST_F(ProfileStoreTest, DamagedFilesAreMovedAsideUnchanged) {
    struct Damage {
        std::string name;
        std::function<void(const fs::path&)> make;
    };
    // Three ways for a file to be no usable profile: it is no database at all, it is one whose
    // table cannot be read, or it is a sound one without the expected table.
    const Damage damages[] = {
        {"random bytes with a log",
         [](const fs::path& file) {
             WriteBytes(file, RandomBytes(8192, 1));
             WriteBytes(file.string() + "-wal", RandomBytes(4096, 2));
         }},
        {"overwritten table page",
         [](const fs::path& file) {
             {
                 // The inner scope closes the store before its file is changed from outside.
                 const auto store = ProfileStore::Open(file);
                 for (int i = 0; i < 1000; ++i)
                     store->SetInt("Vehicle" + std::to_string(i), i);
             }
             RawDb db(file);
             const int root = std::stoi(
                 db.Scalar("SELECT rootpage FROM sqlite_schema WHERE name = 'profile'").value());
             const int pageSize = std::stoi(db.Scalar("PRAGMA page_size").value());
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             // SQLite numbers pages from 1, so page 2 of a file with 4096-byte pages starts at
             // offset 4096. The stream is opened for both reading and writing because output alone
             // would empty the file.
             out.seekp(static_cast<std::streamoff>(root - 1) * pageSize);
             out << std::string(pageSize, '\xA5');
         }},
        {"database of something else",
         [](const fs::path& file) { RawDb(file).Exec("CREATE TABLE scores(name TEXT)"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const fs::path dir = dir_ / std::to_string(&damage - damages);
        const fs::path file = dir / "profile.db";
        fs::create_directories(dir);
        damage.make(file);
        // Taken after the damage is done and before the store sees it, so it holds the exact bytes
        // that must turn up again under the new names.
        const auto before = Snapshot(dir);
        log_.Clear();
        {
            const auto store = ProfileStore::Open(file);
            EXPECT_EQ(store->Path(), file);
            EXPECT_TRUE(store->Values().empty());
            store->SetInt("Coins", 5);
        }
        // The first store has closed by now, so the value must come from the fresh file made at
        // the original path.
        EXPECT_EQ(ProfileStore::Open(file)->GetInt("Coins"), 5);

        const auto after = Snapshot(dir);
        std::string moved;
        for (const auto& [name, bytes] : after)
            if (IsDamagedCopyName(name))
                moved = name;
        ASSERT_FALSE(moved.empty());
        for (const auto& [name, bytes] : before) {
            // Side files keep their endings behind the new name. For "profile.db-wal" the part
            // after "profile.db" is "-wal", so it must be found at the moved name plus "-wal"; for
            // the database itself the ending is empty.
            const std::string movedName = moved + name.substr(std::string("profile.db").size());
            ASSERT_TRUE(after.contains(movedName)) << movedName;
            EXPECT_TRUE(after.at(movedName) == bytes) << movedName << " differs from " << name;
        }
        EXPECT_TRUE(log_.ContainsError(file.string()));
        EXPECT_TRUE(log_.ContainsError((dir / moved).string()));
    }
}

TEST_F(ProfileStoreTest, RepeatedDamageKeepsEveryCopy) {
    const std::string first = RandomBytes(4096, 1), second = RandomBytes(4096, 2);
    WriteBytes(file_, first);
    // The store closes at once and leaves a new database at the path, which the second set of
    // random bytes then overwrites.
    ProfileStore::Open(file_);
    WriteBytes(file_, second);
    ProfileStore::Open(file_);

    std::vector<std::string> kept;
    // Matches by prefix only. Both opens can fall within one second, when the time stamp alone
    // cannot tell the copies apart, so the exact form of the second name is left open.
    for (const auto& [name, bytes] : Snapshot(dir_))
        if (name.starts_with("profile.db.damaged-"))
            kept.push_back(bytes);
    // The snapshot is ordered by file name, not by content, so both lists are sorted before they
    // are compared.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = {first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(kept == expected);
}

TEST_F(ProfileStoreTest, UnusableLocationsKeepTheStoreInMemoryAndTouchNothing) {
    struct Location {
        std::string name;
        fs::path file;
        std::function<void()> make;
    };
    const Location locations[] = {
        {"directory is a file", dir_ / "blocker" / "profile.db",
         [&] { WriteBytes(dir_ / "blocker", "not a directory"); }},
        {"file from a newer game", file_,
         [&] {
             RawDb(file_).Exec(
                 "CREATE TABLE profile(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
                 "INSERT INTO profile VALUES('Coins', 10); PRAGMA user_version = 2;");
         }},
    };
    for (const Location& location : locations) {
        SCOPED_TRACE(location.name);
        // The second location is the fixture's own file, so each round starts from an emptied
        // directory.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        location.make();
        const auto before = Snapshot(dir_);
        log_.Clear();
        {
            const auto store = ProfileStore::Open(location.file);
            EXPECT_EQ(store->Path(), ProfileStore::kInMemory);
            store->SetInt("Coins", 3);
            EXPECT_EQ(store->GetInt("Coins"), 3);
        }
        EXPECT_TRUE(log_.ContainsError(location.file.string()));
        // Names and bytes must both match, so a moved, rewritten or newly created file, even a
        // leftover lock or log, fails the test.
        EXPECT_TRUE(Snapshot(dir_) == before);
    }
}

TEST_F(ProfileStoreTest, AFileThatCannotBeWrittenIsShownAndLeftAsItIs) {
    const std::map<std::string, int, std::less<>> progress = {{"Coins", 1234}, {"Vehicle2", 1}};
    struct Place {
        std::string name;
        // Returns what keeps the obstacle in place. As shared_ptr<void> it can hold a FailingDisk
        // or an open store, and still destroys the right type when it goes.
        std::function<std::shared_ptr<void>(const fs::path&)> arrange;
        std::string cause;  // empty: not checked (SQLite names an emulated read-only place
                            // only as a file it cannot open)
    };
    const Place places[] = {
        {"read-only file system",
         [](const fs::path&) {
             return std::make_shared<FailingDisk>(FailingDisk::Fault::ReadOnly);
         },
         ""},
        {"full disk",
         [](const fs::path&) { return std::make_shared<FailingDisk>(FailingDisk::Fault::Full); },
         "the disk is full"},
        {"another copy of the game has it open",
         [](const fs::path& file) { return std::shared_ptr<void>(ProfileStore::Open(file)); },
         "another running copy of the game is using it, process " + std::to_string(getpid())},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const fs::path dir = dir_ / std::to_string(&place - places);
        const fs::path file = dir / "profile.db";
        {
            const auto store = ProfileStore::Open(file);
            for (const auto& [key, value] : progress)
                store->SetInt(key, value);
        }
        const std::string before = ReadBytes(file);
        {
            // Declared before the store so that it is destroyed after it: the store also has to
            // close while the obstacle is still there.
            const auto fault = place.arrange(file);
            log_.Clear();
            const auto store = ProfileStore::Open(file);
            EXPECT_TRUE(store->ReadOnly());
            EXPECT_EQ(store->Path(), file);
            EXPECT_EQ(store->Values(), progress);
            // None of these can be saved, yet the getter must follow them, and they must add
            // nothing to the single line logged for this store.
            for (int coins : {1300, 1400, 1500})
                store->SetInt("Coins", coins);
            EXPECT_EQ(store->GetInt("Coins"), 1500);
            ASSERT_EQ(log_.Lines().size(), 1u);
            const std::string said = log_.Lines().front().text;
            EXPECT_NE(said.find(file.string()), std::string::npos) << said;
            EXPECT_NE(said.find(place.cause), std::string::npos) << said;
        }
        // Compared after the store has closed, so a late write during closing would show up too.
        // The reopened store then has Coins at 1234 again, not 1500.
        EXPECT_TRUE(ReadBytes(file) == before);
        EXPECT_EQ(ProfileStore::Open(file)->Values(), progress);
    }
}

TEST_F(ProfileStoreTest, AFailedWriteIsSaidOnceAndSavedOnceTheDiskHasRoom) {
    const auto store = ProfileStore::Open(file_);
    store->SetInt("Coins", 10);
    {
        const FailingDisk full(FailingDisk::Fault::Full);
        log_.Clear();
        // Three failed writes to two keys must give one log line, not three.
        store->SetInt("Coins", 20);
        store->SetInt("Vehicle1", 1);
        store->SetInt("Coins", 30);
        EXPECT_EQ(store->GetInt("Coins"), 30);
        ASSERT_EQ(log_.Lines().size(), 1u);
        EXPECT_TRUE(log_.ContainsError(file_.string()));
        EXPECT_TRUE(log_.ContainsError("the disk is full"));
    }
    // The fault has ended by here, as this connection would be hit by it too. The file still has
    // the value from before the disk filled up.
    EXPECT_EQ(RawDb(file_).Scalar("SELECT value FROM profile WHERE key = 'Coins'"), "10");

    // The first write that succeeds carries the earlier ones along: Coins arrives with its latest
    // value, 30, the 20 in between is never stored, and Vehicle1 comes with it.
    store->SetInt("Sound", 1);
    RawDb db(file_);
    EXPECT_EQ(db.Scalar("SELECT group_concat(key || '=' || value) FROM profile"),
              "Coins=30,Sound=1,Vehicle1=1");
    EXPECT_TRUE(log_.Contains("saving again"));
}

TEST_F(ProfileStoreTest, ATransactionReachesTheFileWholeWhenItEnds) {
    const auto store = ProfileStore::Open(file_);
    store->SetInt("Coins", 500);
    // Opens a new connection for each look, which sees committed data only and not what the
    // store's own connection has pending.
    const auto inFile = [&] {
        return RawDb(file_).Scalar("SELECT group_concat(key || '=' || value) FROM profile");
    };
    {
        const ProfileStore::Transaction purchase(*store);
        store->SetInt("Vehicle2", 1);
        EXPECT_EQ(store->GetInt("Vehicle2"), 1) << "reads see a write at once";
        {
            // The end of this inner scope must not commit. The file still shows Coins=500
            // afterwards, although the store already returns the new values.
            const ProfileStore::Transaction inner(*store);
            store->SetInt("Coins", 100);
        }
        EXPECT_EQ(inFile(), "Coins=500") << "an inner transaction joins the outer one";
    }
    EXPECT_EQ(inFile(), "Coins=100,Vehicle2=1");

    // A disk that fills up during the commit keeps neither key; both reach the file together
    // with the next write that succeeds.
    {
        // Must stand before the transaction. Locals are destroyed in reverse order, so the commit
        // at the end of the transaction still meets the full disk.
        const FailingDisk full(FailingDisk::Fault::Full);
        const ProfileStore::Transaction purchase(*store);
        store->SetInt("Vehicle3", 1);
        store->SetInt("Coins", 0);
    }
    EXPECT_EQ(inFile(), "Coins=100,Vehicle2=1");
    store->SetInt("Sound", 1);
    EXPECT_EQ(inFile(), "Coins=0,Sound=1,Vehicle2=1,Vehicle3=1");
}

// Links and hard links name one file, which one store at a time writes; a lock that cannot be
// taken leaves the file read-only rather than unlocked.
TEST_F(ProfileStoreTest, EveryNameOfAProfileSharesItsLock) {
    const fs::path real = dir_ / "real.db";
    ProfileStore::Open(real)->SetInt("Coins", 7);
    fs::create_symlink(real, dir_ / "link.db");
    fs::create_hard_link(real, dir_ / "hard.db");
    {
        const auto writer = ProfileStore::Open(real);
        // The checks that follow mean nothing unless this store holds the lock, so the test stops
        // here if it does not.
        ASSERT_FALSE(writer->ReadOnly());
        // The symbolic link can be resolved to the real path, but a hard link has no target to
        // follow; only the file itself shows that both are the same.
        for (const char* other : {"link.db", "hard.db"}) {
            const auto second = ProfileStore::Open(dir_ / other);
            EXPECT_TRUE(second->ReadOnly()) << other;
            EXPECT_EQ(second->GetInt("Coins"), 7) << other;
        }
        EXPECT_TRUE(log_.ContainsError("another running copy of the game is using it"));
    }
    log_.Clear();
    EXPECT_FALSE(ProfileStore::Open(dir_ / "link.db")->ReadOnly());
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_FALSE(fs::exists(dir_ / "link.db.lock")) << "the lock is beside the file it names";

    const struct {
        std::string what;
        std::function<void(const fs::path&)> make;
    } locks[] = {
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"a link", [&](const fs::path& at) { fs::create_symlink(dir_ / "elsewhere", at); }},
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.what);
        const fs::path lockFile = dir_ / "real.db.lock";
        // Removes the lock file or the obstacle of the previous round, since a folder or link
        // cannot be created under a name in use.
        fs::remove_all(lockFile);
        lock.make(lockFile);
        log_.Clear();
        const auto store = ProfileStore::Open(real);
        EXPECT_TRUE(store->ReadOnly());
        EXPECT_EQ(store->GetInt("Coins"), 7);
        EXPECT_TRUE(log_.ContainsError("lock file " + lockFile.string())) << lock.what;
    }
    // The link pointed to a name that does not exist. Opening the lock through it with permission
    // to create would have made this file.
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
}

// Nothing at the path or beside it can make the store block or write through a link.
TEST_F(ProfileStoreTest, APipeOrALinkedSideFileIsRefusedAtOnce) {
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a store
    // that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
    EXPECT_EQ(ProfileStore::Open(file_)->Path(), ProfileStore::kInMemory);
    EXPECT_TRUE(log_.ContainsError("it is not a regular file"));
    // The path has to be refused before a lock file is made for it.
    EXPECT_FALSE(fs::exists(file_.string() + ".lock"));

    const fs::path other = dir_ / "other.db";
    ProfileStore::Open(other)->SetInt("Coins", 3);
    WriteBytes(dir_ / "precious", "keep");
    // The store above has closed and its log is gone, so the name is free for the link. SQLite
    // would use a file of this name as the log and could write through to "precious".
    fs::create_symlink(dir_ / "precious", other.string() + "-wal");
    log_.Clear();
    const auto store = ProfileStore::Open(other);
    EXPECT_EQ(store->Path(), ProfileStore::kInMemory);
    store->SetInt("Coins", 4);
    EXPECT_TRUE(log_.ContainsError("its side file " + other.string() + "-wal"));
    EXPECT_EQ(ReadBytes(dir_ / "precious"), "keep");
}

// Appends what `fd` delivers until `done` holds, the pipe closes, or `until` passes.
void Receive(
    int fd, std::string& received, std::chrono::steady_clock::time_point until,
    const std::function<bool()>& done = [] { return false; }) {
    while (!done()) {
        // Rounds up: with 0.4 ms left poll waits 1 ms, whereas rounding down would give 0 and end
        // the wait early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        pollfd ready{fd, POLLIN, 0};
        // Zero is a timeout and a negative result may be an interrupting signal. Both go round
        // again, where the remaining time decides.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        // Zero means that all write ends are closed, as after the writer's death, and a negative
        // count is an error; neither will bring more data.
        if (count <= 0)
            return;
        received.append(buffer, static_cast<std::size_t>(count));
    }
}

// Starts the writer program on `file`, its stdout going to the returned pipe end.
pid_t StartWriter(const fs::path& file, int& output) {
    // Returns -1 when the pipe or the fork fails, which is why callers check for a positive id. On
    // success the caller has to close `output` and wait for the child.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(PROFILE_WRITER_PATH, PROFILE_WRITER_PATH, file.c_str(), nullptr);
        // Reached only if execl failed. _exit skips the exit handlers and buffered output that the
        // child inherited from the test process.
        _exit(127);
    }
    // The parent must give up its write end, or the pipe would never report its end after the
    // writer dies and Receive would run until its deadline.
    close(pipeEnds[1]);
    output = pipeEnds[0];
    return child;
}

// Starts the writer on `file` and waits until it has reported its first value.
pid_t StartWriting(const fs::path& file, int& output, std::string& received) {
    const pid_t child = StartWriter(file, output);
    // The first newline shows that a value has been written and reported. After 10 seconds the
    // child is returned all the same, with no newline in `received`.
    if (child > 0)
        Receive(output, received, std::chrono::steady_clock::now() + 10s,
                [&] { return received.find('\n') != std::string::npos; });
    return child;
}

TEST_F(ProfileStoreTest, KilledWriterLosesNoReturnedWriteAndTearsNoTransaction) {
    // A new seed for each run varies the moments of the kills; the trace names it so that a
    // failing run's delays can be drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterUs(0, 30000);
    int caughtBetweenWriteAndReport = 0;
    // All rounds use the same file, so each writer starts from what a killed one left behind.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int output = -1;
        std::string received;
        const pid_t child = StartWriting(file_, output, received);
        ASSERT_GT(child, 0);
        // Keeps reading during the random delay of up to 30 ms, so the writer is not held up by a
        // full pipe.
        Receive(output, received,
                std::chrono::steady_clock::now() + std::chrono::microseconds(killAfterUs(random)));
        kill(child, SIGKILL);
        // Once this returns the process has ended, so its lock and its end of the pipe are gone,
        // and the next call can read the remaining output to the end.
        waitpid(child, nullptr, 0);
        Receive(output, received, std::chrono::steady_clock::now() + 10s);
        close(output);

        // A value is reported only after its write returned; the kill may fall between the
        // write of the next value and its report, but never later.
        const std::size_t lastLineEnd = received.rfind('\n');
        ASSERT_NE(lastLineEnd, std::string::npos) << "the writer reported nothing";
        const std::size_t previousEnd = received.rfind('\n', lastLineEnd - 1);
        const std::size_t lastLineStart = previousEnd == std::string::npos ? 0 : previousEnd + 1;
        const int reported = std::stoi(received.substr(lastLineStart, lastLineEnd - lastLineStart));

        const auto store = ProfileStore::Open(file_);
        const int stored = store->GetInt("Counter");
        EXPECT_TRUE(stored == reported || stored == reported + 1)
            << "stored " << stored << ", last reported " << reported;
        EXPECT_EQ(store->GetInt("Paid"), -stored) << "written in one transaction with Counter";
        caughtBetweenWriteAndReport += stored == reported + 1;
        EXPECT_EQ(RawDb(file_).Scalar("PRAGMA integrity_check"), "ok");
        // Recovering after a kill is ordinary work and must not be logged as damage. The log is
        // not cleared between rounds, so this covers all rounds so far.
        EXPECT_TRUE(log_.Lines().empty());
    }
    // Tells how often a kill fell between a write and its report; the count depends on timing, so
    // it is recorded and not checked.
    RecordProperty("caught_between_write_and_report", caughtBetweenWriteAndReport);
}

TEST_F(ProfileStoreTest, OneRunningCopyOfTheGameWritesAProfile) {
    int output = -1;
    std::string received;
    const pid_t writer = StartWriting(file_, output, received);
    ASSERT_GT(writer, 0);
    {
        const auto second = ProfileStore::Open(file_);
        EXPECT_TRUE(second->ReadOnly());
        // The writer has already reported a value, so a reader must find a positive counter even
        // while the other process holds the lock.
        EXPECT_GT(second->GetInt("Counter"), 0);
        EXPECT_TRUE(log_.ContainsError("another running copy of the game is using it, process " +
                                       std::to_string(writer)));
    }
    // SIGKILL leaves the writer no chance to clean up, so the system itself has to release the
    // lock.
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(output);

    // The lock went with the killed copy; within one process a second store waits its turn too.
    log_.Clear();
    const auto first = ProfileStore::Open(file_);
    EXPECT_FALSE(first->ReadOnly());
    EXPECT_TRUE(log_.Lines().empty());
    // This store is closed again at once, which must not release the lock of `first`; the next
    // write checks that `first` can still save.
    EXPECT_TRUE(ProfileStore::Open(file_)->ReadOnly());
    first->SetInt("Counter", -1);
    EXPECT_EQ(RawDb(file_).Scalar("SELECT value FROM profile WHERE key = 'Counter'"), "-1");
}

}  // namespace
}  // namespace engine
