# The desktop game on a copy of its content with a shader file broken, then missing: it stops at
# start with an error naming the file (and, for a shader that does not compile, the line).
set(work "${CMAKE_CURRENT_BINARY_DIR}/broken_shader")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(COPY "${CONTENT}" DESTINATION "${work}")
set(copy "${work}/content")

function(start_copy)
  execute_process(COMMAND xvfb-run -a -s "-screen 0 1280x720x24" "${BIN}" --content "${copy}" --scene DesktopTest
    --windowed 320x180 --frames 5 --data-dir "${work}/data"
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
  set(rc "${rc}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A statement without its semicolon: the compiler stops at the next statement, two lines on.
file(READ "${copy}/shaders/Lit.frag" text)
string(REPLACE "  vec3 light = vLight;" "  vec3 light = vLight" broken "${text}")
if(broken STREQUAL text)
  message(FATAL_ERROR "the line to break is no longer in Lit.frag")
endif()
file(WRITE "${copy}/shaders/Lit.frag" "${broken}")
string(FIND "${text}" "  vec3 light = vLight;" at)
string(SUBSTRING "${text}" 0 ${at} before)
string(REGEX MATCHALL "\n" newlines "${before}")
list(LENGTH newlines line)
math(EXPR line "${line} + 3")
start_copy()
if(rc EQUAL 0 OR NOT err MATCHES "shader lit \\(fragment\\) does not compile: ${copy}/shaders/Lit.frag:${line}\\(")
  message(FATAL_ERROR "a broken fragment shader was not named with its line ${line} (${rc}):\n${err}")
endif()

file(REMOVE "${copy}/shaders/Lit.vert")
start_copy()
if(rc EQUAL 0 OR NOT err MATCHES "cannot read the shader file ${copy}/shaders/Lit.vert")
  message(FATAL_ERROR "a missing vertex shader was not named (${rc}):\n${err}")
endif()
file(REMOVE_RECURSE "${work}")
