# Starts the desktop game on its test scene under Xvfb, takes a screenshot and checks it.
set(data "${CMAKE_CURRENT_BINARY_DIR}/desktop_smoke_data")
set(shot "${CMAKE_CURRENT_BINARY_DIR}/desktop_smoke.png")
file(REMOVE_RECURSE "${data}")
file(REMOVE "${shot}")
execute_process(COMMAND xvfb-run -a -s "-screen 0 1280x720x24" "${BIN}" --scene DesktopTest --windowed 640x360
  --frames 10 --screenshot "${shot}" --data-dir "${data}" --strict-content
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the desktop game exited with ${rc}:\n${out}\n${err}")
endif()
execute_process(COMMAND "${CHECK}" "${shot}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${err}")
endif()
