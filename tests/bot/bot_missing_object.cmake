# A solution that names an object the level lacks: the run fails (exit 1) and names the object, on
# standard error and in the report.
set(root "${CMAKE_CURRENT_BINARY_DIR}/bot_missing_object")
file(REMOVE_RECURSE "${root}")
file(COPY "${CONTENT}/" DESTINATION "${root}/content")
file(WRITE "${root}/content/bot/level1.json"
  "{\"level\": 1, \"goals\": [{\"do\": \"pickup\", \"object\": \"SerumX\"}, {\"do\": \"use\", \"object\": \"House/Kitchen/NoSuchMug\"}]}\n")
execute_process(COMMAND "${BIN}" --headless --level 1 --bot --seed 1 --content "${root}/content" --data-dir "${root}/data"
  --report - RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(REMOVE_RECURSE "${root}")
if(NOT rc EQUAL 1 OR NOT err MATCHES "has no object \"House/Kitchen/NoSuchMug\"")
  message(FATAL_ERROR "a solution naming a missing object gave ${rc} and:\n${err}")
endif()
string(JSON failure GET "${out}" bot failure)
string(JSON done GET "${out}" bot goals_done)
if(NOT failure MATCHES "NoSuchMug" OR NOT done EQUAL 0)
  message(FATAL_ERROR "the report's bot section says ${failure} with ${done} goals done")
endif()
