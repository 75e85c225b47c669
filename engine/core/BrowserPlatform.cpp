// The platform's services in a browser, asked of the page.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "engine/core/Application.h"
#include "engine/core/UserDataDir.h"

namespace engine {

bool OpenOutside(const std::string& address) {
    // In a new tab, with no way back to the game's page. A tap lets a page open one: the
    // browser counts the frame that acts on it as part of the gesture.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, address.c_str());
    return true;
}

bool NetworkReachable() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

bool TouchIsPrimaryInput() {
    return EM_ASM_INT({
               return typeof matchMedia == 'function' && matchMedia('(pointer: coarse)').matches
                          ? 1
                          : 0;
           }) != 0;
}

bool DisplayAvailable() {
    return EM_ASM_INT({ return typeof document == 'undefined' ? 0 : 1; }) != 0;
}

void PersistUserData() {
    EM_ASM(if (Module.persistUserData) Module.persistUserData(););
}

}  // namespace engine

#endif
