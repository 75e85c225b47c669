#include "engine/render/GlAcceleration.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace engine {
namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

bool SetToSomething(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value && std::string_view(value) != "0" &&
           !ContainsIgnoringCase(value, "false");
}

}  // namespace

bool IsSoftwareGlRenderer(std::string_view name) {
    for (std::string_view software :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (ContainsIgnoringCase(name, software))
            return true;
    return false;
}

bool GpuGlPossible([[maybe_unused]] SDL_Window* window) {
    if (SetToSomething("LIBGL_ALWAYS_SOFTWARE"))
        return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        // A GPU's GL reaches an X server's windows by DRI3 or DRI2; without either, Mesa
        // falls back to its software rasterizer.
        int opcode = 0, event = 0, error = 0;
        Display* display = info.info.x11.display;
        return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
               XQueryExtension(display, "DRI2", &opcode, &event, &error);
    }
#endif
    return true;
}

std::string CurrentGlRenderer() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    if (!SDL_GL_GetCurrentContext())
        return "";
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace engine
