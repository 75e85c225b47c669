# OpenAL in the browser is Emscripten's own, over Web Audio: a link flag, no files to find.
if(NOT TARGET OpenAL::OpenAL)
  add_library(OpenAL::OpenAL INTERFACE IMPORTED)
  set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_OPTIONS "-lopenal")
endif()
set(OpenAL_FOUND TRUE)
