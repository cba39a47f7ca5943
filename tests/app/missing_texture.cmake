# The desktop game on a scene whose two boxes name a texture that is not there: they draw the
# magenta and black checker, and the log names the texture once.
set(data "${CMAKE_CURRENT_BINARY_DIR}/missing_texture_data")
set(shot "${CMAKE_CURRENT_BINARY_DIR}/missing_texture.png")
file(REMOVE_RECURSE "${data}")
file(REMOVE "${shot}")
execute_process(COMMAND xvfb-run -a -s "-screen 0 1280x720x24" "${BIN}" --scene MissingTextureTest --windowed 320x180
  --frames 10 --screenshot "${shot}" --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the desktop game exited with ${rc}:\n${out}\n${err}")
endif()
string(REGEX MATCHALL "texture \"surfaces/NoSuchSurface.png\" cannot be loaded" lines "${out}${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the missing texture was logged ${count} times, not once:\n${out}\n${err}")
endif()
execute_process(COMMAND "${CHECK}" "${shot}" --checker RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${err}")
endif()
