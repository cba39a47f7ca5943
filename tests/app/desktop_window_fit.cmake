# A window asked larger than the display opens fitted to it (shape kept), not as a huge surface.
set(data "${CMAKE_CURRENT_BINARY_DIR}/desktop_window_fit_data")
file(REMOVE_RECURSE "${data}")
execute_process(COMMAND xvfb-run -a -s "-screen 0 1280x720x24" "${BIN}" --windowed 16384x8192 --data-dir "${data}"
  --scene DesktopTest --frames 20 --screenshot "${data}/shot.png"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT err MATCHES "does not fit the 1280x720 display; opening 1280x640")
  message(FATAL_ERROR "the oversized window was not fitted (${rc}):\n${err}")
endif()
file(READ "${data}/shot.png" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000050000000280")  # 1280 x 640
  message(FATAL_ERROR "the screenshot is not 1280x640: ${size}")
endif()
