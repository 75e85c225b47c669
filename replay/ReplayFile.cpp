/*
 * Turns a recorded run into a compact byte format and back. Encode writes a fixed header,
 * variable-length numbers and run-length coded controls, then a checksum over everything before
 * it. Decode reads the fields in that same order, so a change to one needs the matching change to
 * the other. It checks values before they enter the Replay and reports a bad one by throwing
 * ReplayError. ReadReplayFile loads a file whole, within a size limit, and passes its bytes to
 * Decode.
 */
#include "replay/ReplayFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace replay {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'T', 'T', 'R', 'P'};
// Encode cuts a longer version to this length, while Decode refuses one.
constexpr std::size_t kMaxVersionLength = 32;
// A run's length shares its varint with the controls, in the bits above them.
constexpr int kControlBits = 5;
constexpr std::int64_t kMaxRecordedAt = std::int64_t{1} << 40;
// Small enough for the int that Decode casts the coins to.
constexpr std::uint64_t kMaxCoins = 100'000'000;

}  // namespace

// CRC-32 in its reflected form, taken a byte at a time through a table that is built on the first
// call.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

namespace {

class Writer {
  public:
    void Byte(std::uint8_t b) { out_.push_back(b); }
    // Least significant byte first, whatever the machine's own order: 0x0102 in two bytes becomes
    // 02 01.
    void Fixed(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // Seven bits to a byte, lowest first, with the top bit set while more follow. 300 leaves 44 in
    // its low seven bits and 2 above them, so it becomes AC 02. Zero still takes one byte, because
    // the loop tests at its end.
    void Varint(std::uint64_t value) {
        do {
            const auto low = static_cast<std::uint8_t>(value & 0x7F);
            value >>= 7;
            Byte(value ? low | 0x80 : low);
        } while (value);
    }
    // A mutable reference, so that Encode can checksum the bytes in place and then move them out.
    std::vector<std::uint8_t>& Bytes() { return out_; }

  private:
    std::vector<std::uint8_t> out_;
};

// Walks the bytes with a single position, which every read advances and every failure message
// names. Reads past the end throw.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw ReplayError("byte " + std::to_string(at_) + ": " + what);
    }
    std::uint8_t Byte(const char* what) {
        if (at_ >= bytes_.size())
            Fail(std::string("the file ends where ") + what + " should be");
        return bytes_[at_++];
    }
    std::uint64_t Fixed(int bytes, const char* what) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t{Byte(what)} << (8 * i);
        return value;
    }
    // `what` names the value in messages, and `max` is the largest the caller accepts, so a caller
    // can cast the result to a narrower type without losing bits.
    std::uint64_t Varint(const char* what, std::uint64_t max) {
        const std::size_t start = at_;
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = Byte(what);
            if (shift == 63 && (b & 0x7E))
                Fail(std::string(what) + " does not fit 64 bits");
            value |= std::uint64_t{b & 0x7Fu} << shift;
            if (!(b & 0x80))
                break;
        }
        if (value > max) {
            // Back to the first byte of the number, so that the message points at where it begins
            // and not past it.
            at_ = start;
            Fail(std::string(what) + " is " + std::to_string(value) + ", more than " +
                 std::to_string(max));
        }
        return value;
    }
    std::size_t At() const { return at_; }
    std::size_t Left() const { return bytes_.size() - at_; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// These ranges also fit the single byte that Encode gives each field. Bike levels and bicycles
// count from 1, career ones from 0.
bool LevelInRange(const LevelId& l) {
    if (l.flow == Flow::Career)
        return l.mode >= 0 && l.mode <= 2 && l.level >= 0 && l.level <= 14 && l.vehicle >= 0 &&
               l.vehicle <= 3;
    return l.mode == 0 && l.level >= 1 && l.level <= 99 && l.vehicle >= 1 && l.vehicle <= 3;
}

// A wreck or an empty tank ends only career runs, and a fall only bike rides; the other two
// outcomes belong to both.
bool OutcomeFits(Flow flow, Outcome outcome) {
    switch (outcome) {
        case Outcome::None:
        case Outcome::Finish:
            return true;
        case Outcome::Wreck:
        case Outcome::OutOfFuel:
            return flow == Flow::Career;
        case Outcome::Fall:
            return flow == Flow::Bike;
    }
    return false;
}

}  // namespace

// The values are written without range checks; a replay outside Decode's limits would be written
// here and refused when read.
std::vector<std::uint8_t> Encode(const Replay& replay) {
    Writer w;
    for (const std::uint8_t b : kMagic)
        w.Byte(b);
    w.Byte(kFormatVersion);
    w.Byte(static_cast<std::uint8_t>(replay.level.flow));
    w.Byte(static_cast<std::uint8_t>(replay.level.mode));
    w.Byte(static_cast<std::uint8_t>(replay.level.level));
    w.Byte(static_cast<std::uint8_t>(replay.level.vehicle));
    w.Byte(static_cast<std::uint8_t>(replay.outcome));
    w.Fixed(replay.fingerprint, 8);
    w.Fixed(replay.seed, 8);
    w.Varint(static_cast<std::uint64_t>(replay.recordedAt));
    w.Varint(static_cast<std::uint64_t>(replay.runSteps));
    w.Varint(static_cast<std::uint64_t>(replay.coins));
    const std::string version = replay.gameVersion.substr(0, kMaxVersionLength);
    w.Byte(static_cast<std::uint8_t>(version.size()));
    for (const char c : version)
        w.Byte(static_cast<std::uint8_t>(c));
    w.Varint(replay.steps.size());
    // No increment here: `i` jumps to the end of each run of equal controls.
    for (std::size_t i = 0; i < replay.steps.size();) {
        std::size_t j = i + 1;
        while (j < replay.steps.size() && replay.steps[j] == replay.steps[i])
            ++j;
        // The length sits above the five control bits. 120 steps of gas alone give 120 * 32 + 1 =
        // 3841, which takes two bytes (81 1E) in place of 120.
        w.Varint((std::uint64_t{j - i} << kControlBits) | (replay.steps[i] & controls::kAll));
        i = j;
    }
    // The checksum is worked out before Fixed appends it, so it does not cover itself.
    w.Fixed(Checksum(w.Bytes()), 4);
    // Bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(w.Bytes());
}

Replay Decode(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    for (const std::uint8_t b : kMagic)
        if (r.Byte("the file's mark") != b)
            throw ReplayError("not a replay file (it does not start with \"TTRP\")");
    if (const std::uint8_t version = r.Byte("the format version"); version != kFormatVersion)
        r.Fail("format version " + std::to_string(version) + "; this game reads version " +
               std::to_string(kFormatVersion) +
               (version > kFormatVersion ? " (made by a newer game)" : ""));
    // The checksum first: a damaged file is said to be damaged, whatever its bytes claim.
    if (bytes.size() < 4 + 4)
        r.Fail("the file ends before its checksum");
    // The last four bytes are the checksum; this is the count of the bytes it covers.
    const std::size_t body = bytes.size() - 4;
    // The same byte order as Writer::Fixed. The casts come before the shifts so that a high last
    // byte is not shifted into the sign bit of an int.
    const std::uint32_t stored = static_cast<std::uint32_t>(bytes[body]) |
                                 static_cast<std::uint32_t>(bytes[body + 1]) << 8 |
                                 static_cast<std::uint32_t>(bytes[body + 2]) << 16 |
                                 static_cast<std::uint32_t>(bytes[body + 3]) << 24;
    if (Checksum(bytes.first(body)) != stored)
        throw ReplayError("damaged: its checksum does not match what it holds");

    Replay replay;
    const std::uint8_t flow = r.Byte("the flow");
    // Checked as a number before the cast, so that the enum holds only a flow that has a name.
    if (flow > static_cast<std::uint8_t>(Flow::Bike))
        r.Fail("unknown flow " + std::to_string(flow));
    replay.level.flow = static_cast<Flow>(flow);
    replay.level.mode = r.Byte("the mode");
    replay.level.level = r.Byte("the level");
    replay.level.vehicle = r.Byte("the vehicle");
    if (!LevelInRange(replay.level))
        r.Fail("no such level: mode " + std::to_string(replay.level.mode) + ", level " +
               std::to_string(replay.level.level) + ", vehicle " +
               std::to_string(replay.level.vehicle));
    const std::uint8_t outcome = r.Byte("the outcome");
    if (outcome > static_cast<std::uint8_t>(Outcome::Fall) ||
        !OutcomeFits(replay.level.flow, static_cast<Outcome>(outcome)))
        r.Fail("outcome " + std::to_string(outcome) + " is not one of this flow's");
    replay.outcome = static_cast<Outcome>(outcome);
    replay.fingerprint = r.Fixed(8, "the level fingerprint");
    replay.seed = r.Fixed(8, "the seed");
    replay.recordedAt = static_cast<std::int64_t>(r.Varint("the recording time", kMaxRecordedAt));
    replay.runSteps = static_cast<int>(r.Varint("the run clock", kMaxSteps));
    replay.coins = static_cast<int>(r.Varint("the coins", kMaxCoins));
    const std::uint8_t versionLength = r.Byte("the game version's length");
    if (versionLength > kMaxVersionLength)
        r.Fail("a game version of " + std::to_string(versionLength) + " characters");
    for (int i = 0; i < versionLength; ++i) {
        const std::uint8_t c = r.Byte("the game version");
        // Printable ASCII only, from the space to the tilde, so the version can be shown in a
        // message as it is.
        if (c < 0x20 || c > 0x7E)
            r.Fail("the game version holds a character that is not printable");
        replay.gameVersion += static_cast<char>(c);
    }
    const auto stepCount = static_cast<std::size_t>(r.Varint("the step count", kMaxSteps));
    // The clock may stop before the recording does but cannot outlast it: 300 clock steps in a
    // recording of 290 are refused.
    if (static_cast<std::size_t>(replay.runSteps) > stepCount)
        r.Fail("a run clock of " + std::to_string(replay.runSteps) + " steps in a recording of " +
               std::to_string(stepCount));
    // The count has already been held to kMaxSteps, which bounds this allocation.
    replay.steps.reserve(stepCount);
    while (replay.steps.size() < stepCount) {
        // The limit is one run as long as the longest recording with every control held.
        const std::uint64_t run = r.Varint(
            "a run of controls", std::uint64_t{kMaxSteps} << kControlBits | controls::kAll);
        const std::uint64_t length = run >> kControlBits;
        const auto held = static_cast<std::uint8_t>(run & controls::kAll);
        // An empty run would add no steps, and Encode does not write one.
        if (length == 0)
            r.Fail("a run of controls of no steps");
        // The loop condition keeps this subtraction above zero. With 90 of 100 steps read, a run
        // of 11 is refused before anything is inserted.
        if (length > stepCount - replay.steps.size())
            r.Fail("the runs of controls hold more steps than the recording's " +
                   std::to_string(stepCount));
        if (replay.level.flow == Flow::Bike && (held & controls::kJump))
            r.Fail("a jump in a ride of the bike flow");
        replay.steps.insert(replay.steps.end(), length, held);
    }
    if (r.At() != body)
        r.Fail(std::to_string(body - r.At()) + " bytes after the controls, before the checksum");
    return replay;
}

// Each failure leaves as a ReplayError that starts with the file's name, including those Decode
// throws.
Replay ReadReplayFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    // Returns the error for the caller to throw, so that the descriptor can be closed first where
    // one is open.
    auto fail = [&name](const std::string& what) -> ReplayError {
        return ReplayError(name + ": " + what);
    };
    // Non-blocking, so that a pipe or a device named as the file cannot stall the game.
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw fail(std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    // Asks about the open descriptor and not the path, so the answer concerns the very file that
    // is read below.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        throw fail("is not a regular file");
    }
    // Checked before the buffer is allocated, since the buffer takes its size from the file.
    if (static_cast<std::uint64_t>(info.st_size) > kMaxFileBytes) {
        close(fd);
        throw fail("is " + std::to_string(info.st_size) + " bytes, more than any replay (" +
                   std::to_string(kMaxFileBytes) + ")");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // One read may return less than was asked for, so it goes on until the buffer is full. An
    // interrupted call is tried again; the end of the file or another error stops the loop.
    while (got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    // Drops the unread tail if the file turned out shorter than its stated size, so that Decode
    // sees only bytes that were read.
    bytes.resize(got);
    try {
        return Decode(bytes);
    } catch (const ReplayError& e) {
        throw fail(e.what());
    }
}

}  // namespace replay
