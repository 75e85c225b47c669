#pragma once
// Whether this build can start threads. The browser build has no shared memory, so that any
// static web server can serve it (threads there need the page to be cross-origin isolated);
// it runs on the page's thread alone, and work that would go to another thread is done in
// place.

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kCanStartThreads = false;
#else
inline constexpr bool kCanStartThreads = true;
#endif

}  // namespace engine
