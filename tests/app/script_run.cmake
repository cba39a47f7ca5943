# Plays a script through the game (headless, or the desktop game under Xvfb with -DDESKTOP=1):
# it must pass, and a script whose check fails must end the run with status 1 naming the line.
if(NOT SCENE)
  set(SCENE DesktopTest)
endif()
separate_arguments(EXTRA)
# One folder per script and mode: runs of several scripts go on in parallel.
get_filename_component(scriptName "${SCRIPT}" NAME_WE)
set(data "${CMAKE_CURRENT_BINARY_DIR}/script_run_data_${scriptName}_${DESKTOP}")
file(REMOVE_RECURSE "${data}")
set(run "${BIN}")
set(mode --headless)
if(DESKTOP)
  set(run xvfb-run -a -s "-screen 0 1280x720x24" "${BIN}")
  set(mode --windowed 640x360)
endif()
execute_process(COMMAND ${run} ${mode} --scene ${SCENE} ${EXTRA} --script "${SCRIPT}" --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the script failed (${rc}):\n${err}")
endif()
file(WRITE "${data}/failing.script" "wait 0.1\nexpect frames > 100000\n")
execute_process(COMMAND ${run} ${mode} --scene ${SCENE} ${EXTRA} --script "${data}/failing.script" --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 1 OR NOT err MATCHES "failing.script:2: expect frames > 100000: actual")
  message(FATAL_ERROR "a failing check gave ${rc} and:\n${err}")
endif()
