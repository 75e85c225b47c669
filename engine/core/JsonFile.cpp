/*
 * Turns JSON text into a document through a SAX handler, so that a fault can carry the place where
 * it arose. The parser reports each value or container start to the builder, which places it in a
 * tree that grows from root_, while a stack of open containers records the path down to the
 * current place. A handler that returns false ends the parse, and the error it stored is thrown as
 * a DataError once sax_parse has returned. Reading from disk adds a size limit in front and
 * reports its failures as the same exception.
 */
#include "engine/core/JsonFile.h"

#include <optional>
#include <vector>

#include "engine/core/InputFile.h"

namespace engine {
namespace {

// Builds the document as the parser reads it, knowing at each moment where in it the parser
// is, so that a fault can be named by its place; refuses documents beyond the limits.
class CheckedBuilder final : public nlohmann::json_sax<Json> {
  public:
    explicit CheckedBuilder(const std::string& shownName) : shownName_(shownName) {}

    // Moves the tree out, so it is called once, and only after a parse that left no error.
    Json TakeRoot() { return std::move(root_); }
    const std::optional<DataError>& Error() const { return error_; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Begin(Json::object()); }
    bool start_array(std::size_t) override { return Begin(Json::array()); }
    // The parser reports a key only inside an object, so open_ is not empty here. The key waits in
    // the stack until its value arrives, and Pointer() also reads it to name the member at fault.
    bool key(string_t& key) override {
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() override {
        open_.pop_back();
        return true;
    }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string& lastToken, const Json::exception& e) override {
        // The id of the library's out_of_range error for a number such as 1e999, whose value no
        // finite double can hold.
        constexpr int kNumberOverflow = 406;
        if (e.id == kNumberOverflow)
            return Fail("number " + lastToken + " is out of range");
        // The library's text starts with its own tag, "[json.exception.parse_error.101] ".
        std::string what = e.what();
        if (const auto tagEnd = what.find("] "); what.starts_with("[json.") && tagEnd != what.npos)
            what.erase(0, tagEnd + 2);
        return Fail("not valid JSON: " + what);
    }

  private:
    struct Container {
        // Points into the tree under root_. It stays valid because a container gains no new entry
        // while one of its children is open, so the vector holding that child does not reallocate.
        Json* container;
        std::string key;  // objects: the member being read
    };

    bool Begin(Json container) {
        // Tested before the new container is placed: with 64 already open, the 65th is refused.
        if (open_.size() >= kMaxJsonDepth)
            return Fail("nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        Json* placed = Place(std::move(container));
        if (!placed)
            return false;
        open_.push_back({placed, {}});
        return true;
    }

    bool Put(Json value) { return Place(std::move(value)) != nullptr; }

    // Stores the value where the parser stands and returns its address, which Begin keeps as the
    // new open container. With nothing open the value is the root, which may also be a plain
    // number or string. Null means that the error is already set.
    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Container& into = open_.back();
        // A repeated key overwrites the earlier value: {"a":1,"a":2} ends with a as 2.
        if (into.container->is_object())
            return &((*into.container)[into.key] = std::move(value));
        // Checked before the append, so an array may hold exactly the maximum and the pointer in
        // the error names the first entry too many.
        if (into.container->size() >= kMaxJsonArrayLength) {
            Fail("an array of more than " + std::to_string(kMaxJsonArrayLength) + " entries");
            return nullptr;
        }
        into.container->push_back(std::move(value));
        return &into.container->back();
    }

    // Where the parser is: each open container's member or entry being read. The innermost
    // array's next entry is the one that failed; outer arrays are inside their last entry.
    std::string Pointer() const {
        std::string pointer;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Json& c = *open_[i].container;
            if (c.is_object())
                pointer += "/" + JsonPointerToken(open_[i].key);
            else
                pointer += "/" + std::to_string(i + 1 < open_.size() ? c.size() - 1 : c.size());
        }
        return pointer;
    }

    // The pointer is built at once, while open_ still describes the place of the fault. The false
    // it returns is what handlers pass on to stop the parser.
    bool Fail(const std::string& problem) {
        error_.emplace(shownName_, Pointer(), problem);
        return false;
    }

    // Held by reference, so the name must outlive the builder.
    const std::string& shownName_;
    Json root_;
    std::vector<Container> open_;
    std::optional<DataError> error_;
};

std::string ReadAll(const std::filesystem::path& file, const std::string& shownName) {
    std::string text;
    InputFailure failure;
    if (ReadInputFile(file, kMaxJsonFileBytes, text, failure))
        return text;
    // The shown name is often the path itself.
    std::string problem = failure.Text(file.string() == shownName ? "" : file.string());
    if (failure.step == InputFailure::Step::Size)
        problem += ", more than any data file may";
    throw DataError(shownName, "", problem);
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& shownName) {
    CheckedBuilder builder(shownName);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text, &builder);
    } catch (const Json::exception& e) {
        throw DataError(shownName, "", std::string("not valid JSON: ") + e.what());
    }
    // Looked at before the parser's own result, because this error carries the pointer and the
    // exact problem.
    if (builder.Error())
        throw *builder.Error();
    if (!parsed)
        throw DataError(shownName, "", "not valid JSON");
    return builder.TakeRoot();
}

Json ReadJsonFile(const std::filesystem::path& file, const std::string& shownName) {
    return ParseJson(ReadAll(file, shownName), shownName);
}

}  // namespace engine
