#include "engine/render/GlAcceleration.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {
namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

#if defined(__EMSCRIPTEN__)
// A page's GL names itself only "WebGL"; what draws beneath it is asked of a throwaway canvas,
// before the game's canvas takes a context (a canvas keeps the first kind it gives, and our
// raster needs a 2D one there). False without WebGL, or where the browser warns of a major
// performance caveat, its word for WebGL drawn in software.
bool BrowserWebGlOnGpu() {
    char beneath[256] = "";
    const bool webGl =
        EM_ASM_INT(
            {
                var canvas = document.createElement('canvas');
                var gl = canvas.getContext('webgl', {failIfMajorPerformanceCaveat : true});
                if (!gl)
                    return 0;
                var debug = gl.getExtension('WEBGL_debug_renderer_info');
                if (debug)
                    stringToUTF8(String(gl.getParameter(debug.UNMASKED_RENDERER_WEBGL)), $0, $1);
                var lose = gl.getExtension('WEBGL_lose_context');
                if (lose)
                    lose.loseContext();
                return 1;
            },
            beneath, static_cast<int>(sizeof beneath)) != 0;
    return webGl && !IsSoftwareGlRenderer(beneath);
}
#else
bool SetToSomething(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value && std::string_view(value) != "0" &&
           !ContainsIgnoringCase(value, "false");
}

// False where the window's X server gives GL no way to a GPU; true where only a GL context
// can tell.
bool DisplayRendersDirectly([[maybe_unused]] SDL_Window* window) {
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
#endif

}  // namespace

bool IsSoftwareGlRenderer(std::string_view name) {
    for (std::string_view software :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (ContainsIgnoringCase(name, software))
            return true;
    return false;
}

bool GpuGlPossible([[maybe_unused]] SDL_Window* window) {
#if defined(__EMSCRIPTEN__)
    return BrowserWebGlOnGpu();
#else
    return !SetToSomething("LIBGL_ALWAYS_SOFTWARE") && DisplayRendersDirectly(window);
#endif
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
