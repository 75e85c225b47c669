// The platform's services on a Linux desktop.
#ifndef __EMSCRIPTEN__

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/UserDataDir.h"

extern char** environ;

namespace engine {

// The address is passed as one argument with no shell in between, so spaces and quotes need no
// escaping. True means only that the opener started; its exit status is ignored.
bool OpenOutside(const std::string& address) {
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself rather than setting errno.
    if (rc != 0) {
        Log::ErrorLine("Cannot start xdg-open for ", address, " (error ", rc, ")");
        return false;
    }
    // Reap the opener off the frame thread so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// Looks for one interface that is up, running, not loopback and has an address. No traffic is
// sent, so a local network without internet access also counts.
bool NetworkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        const bool loopback = a->ifa_flags & IFF_LOOPBACK;
        found = up && !loopback && a->ifa_addr != nullptr;
    }
    freeifaddrs(list);
    return found;
}

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

bool TouchIsPrimaryInput() {
    return false;
}

void PersistUserData() {}

}  // namespace engine

#endif
