#pragma once
// Whether GL would draw on a GPU. A software GL (Mesa's llvmpipe, softpipe or swrast, a
// browser's SwiftShader) fills every pixel on the CPU, several threads at a time, and costs
// tens of megabytes of driver code: where that is all there is, our own raster draws the same
// frames for a fraction of the work.
#include <SDL2/SDL_video.h>

#include <string>
#include <string_view>

namespace engine {

// Whether a GL_RENDERER string names a software rasterizer.
bool IsSoftwareGlRenderer(std::string_view name);

// What the display tells, without loading GL, of the window's GL: false when it can only be
// software (LIBGL_ALWAYS_SOFTWARE is set, or an X server without direct rendering, as Xvfb
// and most remote desktops are); true when only a GL context can tell. In a browser, whether
// WebGL is there and drawn on a GPU.
bool GpuGlPossible(SDL_Window* window);

// The GL_RENDERER of the current GL context ("" without one).
std::string CurrentGlRenderer();

}  // namespace engine
