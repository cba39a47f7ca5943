# The autoplayer plays a level headless with one seed against the real scientist: the run must end
# with the level completed (exit 0), and the report's bot section must say so.
set(data "${CMAKE_CURRENT_BINARY_DIR}/bot_run_data_${LEVEL}_${SEED}")
file(REMOVE_RECURSE "${data}")
execute_process(COMMAND "${BIN}" --headless --level ${LEVEL} --bot --seed ${SEED} --data-dir "${data}" --report -
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(REMOVE_RECURSE "${data}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "level ${LEVEL}, seed ${SEED}: the autoplayer did not win (${rc}):\n${err}")
endif()
string(JSON outcome GET "${out}" level outcome)
string(JSON botOutcome GET "${out}" bot outcome)
string(JSON goalsDone GET "${out}" bot goals_done)
string(JSON goals GET "${out}" bot goals)
string(JSON seen GET "${out}" bot seen)
# The last goal may still be settling when the level ends (he reached the prank quickly).
math(EXPR lastGoal "${goals} - 1")
if(NOT outcome STREQUAL "completed" OR NOT botOutcome STREQUAL "completed" OR goalsDone LESS lastGoal)
  message(FATAL_ERROR "level ${LEVEL}, seed ${SEED}: level ${outcome}, bot ${botOutcome}, goals ${goalsDone}/${goals}")
endif()
# The scientist was about: the win was not against an empty house.
if(seen LESS 1)
  message(FATAL_ERROR "level ${LEVEL}, seed ${SEED}: the scientist never came into view")
endif()
