# Boots the game headless on an empty data directory until the main menu and checks the report it
# prints; a second run on the same directory must find the stored profile data; a run too short to
# reach the state exits 3; a bad flag is refused with exit code 2.
set(data "${CMAKE_CURRENT_BINARY_DIR}/headless_report_data")
file(REMOVE_RECURSE "${data}")
execute_process(COMMAND "${BIN}" --headless --until-state MainMenu --frames 2000 --report - --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless boot failed (${rc}):\n${err}")
endif()
string(JSON state GET "${out}" game_state)
string(JSON previous GET "${out}" previous_game_state)
string(JSON wall GET "${out}" wall_seconds)
string(JSON coins GET "${out}" profile Coins)
string(JSON stored GET "${out}" profile stored)
string(JSON scene GET "${out}" scenes 0)
if(NOT state STREQUAL "MainMenu" OR NOT previous STREQUAL "None" OR NOT coins EQUAL 0 OR stored
   OR NOT scene STREQUAL "MainMenu")
  message(FATAL_ERROR "unexpected first-run report:\n${out}")
endif()
if(NOT EXISTS "${data}/prefs.db" OR NOT EXISTS "${data}/prankhouse.log")
  message(FATAL_ERROR "the data directory lacks the store or the log")
endif()

# The second run reads what the first one stored (the migration marker, the first-launch date).
execute_process(COMMAND "${BIN}" --headless --until-state MainMenu --frames 2000 --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
file(READ "${data}/prankhouse.log" log)
string(REGEX MATCHALL "First launch recorded" firsts "${log}")
list(LENGTH firsts firstCount)
if(NOT rc EQUAL 0 OR NOT firstCount EQUAL 1 OR log MATCHES "AllLevelsCompletionStatus is updated for older user")
  message(FATAL_ERROR "the second run (${rc}) did not find the first one's data:\n${err}")
endif()

execute_process(COMMAND "${BIN}" --headless --until-state MainMenu --frames 5 --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "a run that cannot reach the state gave ${rc}:\n${err}")
endif()

# Runs that end before what they were asked for say so and do not pass for a success.
file(WRITE "${data}/long.script" "wait\t0.5\nwait 100\n")
execute_process(COMMAND "${BIN}" --headless --script "${data}/long.script" --seconds 2 --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 3 OR NOT err MATCHES "long.script:2 with 1 script steps left")
  message(FATAL_ERROR "a script cut short gave ${rc}:\n${err}")
endif()
execute_process(COMMAND "${BIN}" --headless --scene Loading --level 2 --frames 30 --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 3 OR NOT err MATCHES "level 2 never started")
  message(FATAL_ERROR "a level that never started gave ${rc}:\n${err}")
endif()
execute_process(COMMAND "${BIN}" --headless --script "${data}" --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "is a folder, not a script")
  message(FATAL_ERROR "a folder given as a script gave ${rc}:\n${err}")
endif()

execute_process(COMMAND "${BIN}" --headless --no-such-flag RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: prankhouse")
  message(FATAL_ERROR "a bad flag gave ${rc} and:\n${err}")
endif()
message(STATUS "report ok: MainMenu after ${wall} wall seconds")
