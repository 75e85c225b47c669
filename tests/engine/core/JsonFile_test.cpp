/*
 * Feeds broken, oversized and unreadable JSON to the parser and the file reader and checks that
 * the error says where and why. Each fault is a DataError with a file, a JSON pointer to the place
 * and a problem text, and FaultOf turns it into plain strings that table rows can be compared
 * with. The first test works on texts in memory, the second on real files in a temporary folder.
 */
#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Nested(2) gives "[[]]": depth counts the arrays, with the outermost as level 1.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Where a 65th level of arrays starts.
std::string Deepest() {
    // The outermost array has the empty pointer, so level n lies n - 1 steps down and level 65
    // lies 64 steps down.
    std::string pointer;
    for (int level = 0; level < 64; ++level)
        pointer += "/0";
    return pointer;
}

// Zeros(3) gives "[0,0,0]". The first entry is written before the loop, so the count must be at
// least 1.
std::string Zeros(int count) {
    std::string text = "[0";
    for (int i = 1; i < count; ++i)
        text += ",0";
    return text + "]";
}

struct Fault {
    std::string file, pointer, problem;
};

// Runs the read and hands back its fault, or "no error" as the problem when nothing is thrown.
// Other exception types pass through and fail the test.
Fault FaultOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const engine::DataError& e) {
        return {e.File(), e.Pointer(), e.Problem()};
    }
    return {"", "", "no error"};
}

TEST(JsonFile, FaultsInTheTextNameTheirPlace) {
    struct Case {
        std::string text, pointer, problem;
    };
    // An empty problem marks a text that must parse. A double ends near 1.8e308, so 1e400 does not
    // fit. In a pointer "/" inside a key is written "~1" and "~" is written "~0". Each limit is
    // tried on both sides: 64 levels pass and 65 fail, 100000 entries pass and one more fails at
    // "/100000", its index counted from zero. The 20000 levels must be stopped at the same place
    // as 65.
    const Case cases[] = {
        {R"({"events":[{"at":1e400,"key":"Right","down":true}]})", "/events/0/at",
         "number 1e400 is out of range"},
        {R"({"objects":[{"position":[0,-1e400]}]})", "/objects/0/position/1",
         "number -1e400 is out of range"},
        {R"({"a/b":{"c~d":[1,2,}})", "/a~1b/c~0d/2",
         "not valid JSON: parse error at line 1, column 20"},
        {R"({"scenes":[)", "/scenes/0", "not valid JSON"},
        {"", "", "not valid JSON"},
        {Nested(64), "", ""},
        {Nested(65), Deepest(), "nesting deeper than 64 levels"},
        {Nested(20000), Deepest(), "nesting deeper than 64 levels"},
        {Zeros(100000), "", ""},
        {Zeros(100001), "/100000", "an array of more than 100000 entries"},
    };
    for (const Case& c : cases) {
        // The longest text has about 200000 characters, so the trace shows just its beginning.
        SCOPED_TRACE(c.text.substr(0, 60));
        const Fault fault = FaultOf([&] { engine::ParseJson(c.text, "t.json"); });
        if (c.problem.empty()) {
            EXPECT_EQ(fault.problem, "no error");
            continue;
        }
        EXPECT_EQ(fault.file, "t.json");
        // The pointer must match exactly, but the problem only has to contain the expected words,
        // since the parser may add its own detail.
        EXPECT_EQ(fault.pointer, c.pointer);
        EXPECT_NE(fault.problem.find(c.problem), std::string::npos) << fault.problem;
    }
}

TEST(JsonFile, FilesThatCannotBeReadAreNamedWithTheReason) {
    const fs::path dir = fs::temp_directory_path() / ("tt-json-file-" + std::to_string(getpid()));
    // An earlier run with the same process id may have left this folder behind, and mkfifo fails
    // on a name that exists.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.json");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // reader that just opened it would hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0644), 0);
    std::ofstream(dir / "huge.json") << "[]";
    // One byte over the limit. Growing the file this way needs no 16 MiB of data to be written.
    fs::resize_file(dir / "huge.json", engine::kMaxJsonFileBytes + 1);
    std::ofstream(dir / "good.json") << R"({"a": [1, 2.5, "x", null, true]})";
    struct Case {
        fs::path file;
        std::string problem;
    };
    const Case cases[] = {
        {dir / "missing.json", "cannot open file: No such file or directory"},
        {dir / "folder.json", "cannot open file: it is a folder, not a file"},
        {dir / "pipe.json", "cannot open file: it is not a plain file"},
        {dir / "huge.json", "holds more than 16 MiB"},
        // Opens as a plain file of no size, then refuses to be read.
        {"/proc/self/mem", "cannot read file: Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const Fault fault = FaultOf([&] { engine::ReadJsonFile(c.file, c.file.string()); });
        EXPECT_EQ(fault.file, c.file.string());
        EXPECT_EQ(fault.pointer, "");
        EXPECT_NE(fault.problem.find(c.problem), std::string::npos) << fault.problem;
    }
    // The second argument is the name shown to the user. When it is not the path, the problem text
    // has to give the path.
    const Fault named = FaultOf([&] { engine::ReadJsonFile(dir / "missing.json", "timeline"); });
    EXPECT_NE(named.problem.find((dir / "missing.json").string()), std::string::npos);
    EXPECT_EQ(engine::ReadJsonFile(dir / "good.json", "good.json"),
              engine::Json::parse(R"({"a": [1, 2.5, "x", null, true]})"));
    fs::remove_all(dir);
}

}  // namespace
