# The autoplayer's run recorded: recording leaves the game as it was (the same report without it, both
# runs started at one instant of the wall clock, as the energy deadlines count from it),
# and another process replays the recording to its end.
set(work "${CMAKE_CURRENT_BINARY_DIR}/replay_bot_${LEVEL}_${SEED}")
file(REMOVE_RECURSE "${work}")
foreach(run plain recorded)
  set(record)
  if(run STREQUAL "recorded")
    set(record --record "${work}/bot.rec")
  endif()
  execute_process(COMMAND "${BIN}" --headless --level ${LEVEL} --bot --seed ${SEED} --clock 2027-01-01T12:00:00Z
    --data-dir "${work}/data_${run}"
    --report - ${record} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 150)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} bot run failed (${rc}):\n${err}")
  endif()
  string(JSON frames_${run} GET "${out}" frames)
  string(JSON bot_${run} GET "${out}" bot)
  string(JSON level_${run} GET "${out}" level)
endforeach()
if(NOT frames_plain EQUAL frames_recorded OR NOT bot_plain STREQUAL bot_recorded OR
   NOT level_plain STREQUAL level_recorded)
  message(FATAL_ERROR "recording changed the run: ${frames_plain} frames, ${bot_plain}, ${level_plain}\n"
                      "recorded: ${frames_recorded} frames, ${bot_recorded}, ${level_recorded}")
endif()
file(STRINGS "${work}/bot.rec" moves REGEX "^f .* s ")
list(LENGTH moves moveCount)
if(moveCount LESS 10)
  message(FATAL_ERROR "the recording holds only ${moveCount} moves of the stick")
endif()
execute_process(COMMAND "${BIN}" --headless --replay "${work}/bot.rec" --data-dir "${work}/data_replay"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 150)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "replaying the bot's run gave ${rc}:\n${err}")
endif()
file(REMOVE_RECURSE "${work}")
