/*
 * Times a program's start by hashing the whole root window over and over and noting when the hash
 * last changed. The screen is hashed once before the program is spawned, to know what it looks
 * like without it. The polling loop ends when the picture has settled, the limit has passed or the
 * child has ended, and all three ways lead to the same stop and clean-up.
 */
#include "bench/ScreenWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <string_view>
#include <thread>

#include "bench/ChildRun.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// FNV-1a over the rows of the screen.
std::uint64_t Hash(Display* display, Window root, int width, int height) {
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return 0;
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
    const std::size_t size = static_cast<std::size_t>(image->bytes_per_line) * image->height;
    for (std::size_t i = 0; i < size; i += 8) {
        hash ^= *reinterpret_cast<const std::uint64_t*>(bytes + i);
        hash *= 1099511628211ull;
    }
    XDestroyImage(image);
    return hash;
}

}  // namespace

StartWatch WatchStart(const std::vector<std::string>& args,
                      const std::vector<std::string>& environment, double stillSeconds,
                      double limitSeconds) {
    StartWatch watch;
    // A display just left by the program before (or busy drawing for another) may refuse a
    // connection for a moment.
    Display* display = XOpenDisplay(nullptr);
    // Up to 20 more tries, 100 ms apart, so about two seconds pass before giving up.
    for (int attempt = 0; !display && attempt < 20; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        watch.problem = "cannot open the X display";
        return watch;
    }
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    const std::uint64_t empty = Hash(display, root, width, height);

    // Read before the spawn, so creating the process is part of the measured time.
    const Clock::time_point begin = Clock::now();
    const SpawnedChild child = Spawn(args, environment);
    if (!child.pid) {
        watch.problem = "cannot start " + args[0];
        XCloseDisplay(display);
        return watch;
    }
    watch.started = true;
    std::uint64_t shown = empty;
    Clock::time_point changed = begin;
    bool drawn = false;
    for (;;) {
        const Clock::time_point now = Clock::now();
        const double sinceChange = std::chrono::duration<double>(now - changed).count();
        // The figure is the time of the last change, not of noticing it: a last change at 1.2 s
        // with stillSeconds of 0.5 is noticed near 1.7 s and gives 1.2.
        if (drawn && sinceChange >= stillSeconds) {
            watch.settledAfter = std::chrono::duration<double>(changed - begin).count();
            break;
        }
        // Also ends the wait for a program that runs on without drawing anything.
        if (std::chrono::duration<double>(now - begin).count() >= limitSeconds) {
            watch.problem = args[0] + "'s picture never held still";
            break;
        }
        if (child.Ended()) {
            watch.problem = args[0] + " ended before its picture held still";
            break;
        }
        const std::uint64_t hash = Hash(display, root, width, height);
        if (hash != shown) {
            shown = hash;
            changed = Clock::now();
            // A return to the starting picture, as when a splash window closes, clears this again,
            // so the bare screen is not taken for a settled one.
            drawn = hash != empty;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Needed for a child that has already ended too: Ended leaves it unreaped, and this reaps it.
    child.Stop();
    XCloseDisplay(display);
    return watch;
}

}  // namespace bench
