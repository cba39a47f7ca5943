# The game on a copy of its content that a broken machine or a careless user damaged: it boots
# silent without (or with unreadable) sound banks, reads its navmesh from the folder it was given,
# and a folder it may not read is named in an error instead of aborting the game.
set(work "${CMAKE_CURRENT_BINARY_DIR}/damaged_content")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(COPY "${CONTENT}" DESTINATION "${work}")
set(copy "${work}/content")

function(boot_copy label)
  set(data "${work}/data-${label}")
  file(REMOVE_RECURSE "${data}")
  execute_process(COMMAND "${BIN}" --headless --content "${copy}" --data-dir "${data}" ${ARGN}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
  set(rc "${rc}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE "${copy}/audio/Banks.json")
boot_copy(no-banks --until-state MainMenu --frames 2000)
if(NOT rc EQUAL 0 OR NOT err MATCHES "the game plays silent")
  message(FATAL_ERROR "no sound banks: the boot did not reach the main menu (${rc}):\n${err}")
endif()

file(WRITE "${copy}/audio/Banks.json" "{\"events\": {\"event:/Music")
boot_copy(truncated-banks --until-state MainMenu --frames 2000)
if(NOT rc EQUAL 0 OR NOT err MATCHES "could not be read; the game plays silent")
  message(FATAL_ERROR "truncated sound banks: the boot did not reach the main menu (${rc}):\n${err}")
endif()

file(WRITE "${copy}/navmesh/GamePlayScene.navmesh" "not a navmesh")
boot_copy(navmesh --level 1 --seconds 3)
if(NOT err MATCHES "${copy}/navmesh/GamePlayScene.navmesh: not a navmesh bake file")
  message(FATAL_ERROR "the navmesh was not read from the given content folder:\n${err}")
endif()

# With --strict-content, what the other content readers find fails the run too: the damaged
# navmesh bake, a sound file the banks name that is not there, a clip library that does not read.
boot_copy(strict-navmesh --level 1 --seconds 3 --strict-content)
if(NOT rc EQUAL 1 OR NOT err MATCHES "content errors \\(strict content\\)")
  message(FATAL_ERROR "a damaged navmesh bake did not fail a strict run (${rc}):\n${err}")
endif()
file(COPY "${CONTENT}/navmesh/GamePlayScene.navmesh" DESTINATION "${copy}/navmesh")
file(COPY "${CONTENT}/audio/Banks.json" DESTINATION "${copy}/audio")
file(GLOB_RECURSE sounds "${copy}/audio/sounds/*.ogg")
list(GET sounds 0 sound)
file(REMOVE "${sound}")
boot_copy(strict-sound --until-state MainMenu --frames 2000 --strict-content)
if(NOT rc EQUAL 1 OR NOT err MATCHES "names a sound file that is not there")
  message(FATAL_ERROR "a missing sound file did not fail a strict run (${rc}):\n${err}")
endif()
file(COPY "${CONTENT}/audio/sounds/" DESTINATION "${copy}/audio/sounds")
set(clip "${copy}/clips/house/fixtures/House.json")
file(WRITE "${clip}" "{\"clips\": 3}")
boot_copy(strict-clips --level 1 --seconds 8 --strict-content)
if(NOT rc EQUAL 1 OR NOT err MATCHES "is not a list")
  message(FATAL_ERROR "a broken clip library did not fail a strict run (${rc}):\n${err}")
endif()
boot_copy(lenient-clips --level 1 --seconds 8)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a broken clip library failed a run without strict content (${rc}):\n${err}")
endif()

# Root reads anything, so the unreadable folder is tried as an unprivileged user where one can be had.
find_program(SETPRIV setpriv)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(SETPRIV AND uid EQUAL 0)
  set(data "${work}/data-locked")
  file(MAKE_DIRECTORY "${data}")
  file(CHMOD "${work}" "${data}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE WORLD_READ
    WORLD_WRITE WORLD_EXECUTE)
  file(CHMOD "${copy}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(COMMAND "${SETPRIV}" --reuid=65534 --regid=65534 --clear-groups
    "${BIN}" --headless --content "${copy}" --data-dir "${data}" --until-state MainMenu --frames 600
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
  file(CHMOD "${copy}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
  if(rc EQUAL 0 OR err MATCHES "terminate called" OR NOT err MATCHES "cannot read ${copy}/scenes/Boot.json")
    message(FATAL_ERROR "an unreadable content folder was not reported as such (${rc}):\n${err}")
  endif()
endif()
file(REMOVE_RECURSE "${work}")
