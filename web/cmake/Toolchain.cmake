# The browser build: Emscripten's toolchain, the libraries scripts/web built into
# TT_WEB_PREFIX, and what every compiled part of the game shares there.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE _emscripten_root
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include("${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

# Test programs that CMake compiles while configuring see the same settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TT_WEB_PREFIX)
if(NOT TT_WEB_PREFIX)
  message(FATAL_ERROR "TT_WEB_PREFIX must name the folder of the browser build's libraries")
endif()

# Our libraries before Emscripten's own ports, which would be downloaded.
list(PREPEND CMAKE_FIND_ROOT_PATH "${TT_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${TT_WEB_PREFIX}")
list(PREPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(ENV{PKG_CONFIG_LIBDIR} "${TT_WEB_PREFIX}/lib/pkgconfig")

# The game reports bad data with exceptions; Emscripten leaves them out unless asked. They
# are WebAssembly's own, not JavaScript's: no call out to JavaScript around every call that
# may throw, so the game starts sooner and downloads smaller. Emscripten's libc++ 13 has
# coroutines only under std::experimental, which clang calls deprecated.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -L${TT_WEB_PREFIX}/lib")
