# Fails when one of BINARIES loads a desktop library (SDL2, SDL_mixer, libnotify): the engine's
# and the game's tests must build and run without them.
foreach(binary ${BINARIES})
  execute_process(COMMAND ldd ${binary} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd ${binary} failed")
  endif()
  string(REGEX MATCHALL "lib(SDL2[^ ]*|notify)[.]so[^ ]*" desktop "${libraries}")
  if(desktop)
    list(REMOVE_DUPLICATES desktop)
    message(FATAL_ERROR "${binary} links ${desktop}")
  endif()
  message(STATUS "${binary}: no desktop library")
endforeach()
