# Starts the desktop game on a test scene under Xvfb, takes a screenshot and checks it.
# -DSCENE (default DesktopTest) and -DCHECK_ARGS (extra arguments of the check) choose the case.
if(NOT SCENE)
  set(SCENE DesktopTest)
endif()
set(data "${CMAKE_CURRENT_BINARY_DIR}/desktop_smoke_data_${SCENE}")
set(shot "${CMAKE_CURRENT_BINARY_DIR}/desktop_smoke_${SCENE}.png")
file(REMOVE_RECURSE "${data}")
file(REMOVE "${shot}")
execute_process(COMMAND xvfb-run -a -s "-screen 0 1280x720x24" "${BIN}" --scene ${SCENE} --windowed 640x360
  --frames 10 --screenshot "${shot}" --data-dir "${data}" --strict-content
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the desktop game exited with ${rc}:\n${out}\n${err}")
endif()
execute_process(COMMAND "${CHECK}" "${shot}" ${CHECK_ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${err}")
endif()
