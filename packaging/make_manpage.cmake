# Writes the game's manual page from its own --help and --version, so the page lists exactly the
# options the binary takes.  cmake -DBIN=prankhouse -DOUT=prankhouse.6 -P make_manpage.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${BIN} --help OUTPUT_VARIABLE help RESULT_VARIABLE help_rc)
execute_process(COMMAND ${BIN} --version OUTPUT_VARIABLE version RESULT_VARIABLE version_rc
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT help_rc EQUAL 0 OR NOT version_rc EQUAL 0)
  message(FATAL_ERROR "${BIN} --help or --version failed")
endif()
string(TIMESTAMP date "%Y-%m-%d" UTC)

# roff reads a leading dot or quote as a request and a backslash as an escape; '-' is a hyphen.
function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" lines "${help}")
set(description "")
set(options "")
set(section usage)
foreach(line IN LISTS lines)
  if(line STREQUAL "options:")
    set(section options)
  elseif(section STREQUAL "options" AND line MATCHES "^  (-[^ ]+( [^ ]+)?) +(.*)$")
    roff("${CMAKE_MATCH_1}" flag)
    roff("${CMAKE_MATCH_3}" text)
    string(APPEND options ".TP\n.B ${flag}\n${text}\n")
  elseif(section STREQUAL "usage" AND NOT line MATCHES "^usage:" AND NOT line STREQUAL "")
    roff("${line}" text)
    string(APPEND description "${text}\n")
  endif()
endforeach()
if(options STREQUAL "")
  message(FATAL_ERROR "no options found in the output of ${BIN} --help")
endif()

file(WRITE ${OUT} ".TH PRANKHOUSE 6 \"${date}\" \"${version}\" \"Games\"
.SH NAME
prankhouse \\- a first\\-person stealth\\-prank game
.SH SYNOPSIS
.B prankhouse
[\\fIoptions\\fR]
.SH DESCRIPTION
${description}.SH OPTIONS
${options}.SH FILES
.TP
.I $XDG_DATA_HOME/prankhouse
the player's profile and settings (prefs.db), analytics.jsonl and screenshots/
(default ~/.local/share/prankhouse)
.TP
.I $XDG_CONFIG_HOME/prankhouse
input.json, the key bindings and mouse sensitivity (default ~/.config/prankhouse)
.TP
.I $XDG_STATE_HOME/prankhouse
prankhouse.log, the log (default ~/.local/state/prankhouse)
.TP
.I /usr/share/prankhouse
the game's content
.PP
With \\fB\\-\\-data\\-dir\\fR all of the player's files live in that one directory.
.SH EXIT STATUS
0 when the run ends normally, 1 on a failure (a failed script check, a content error under
\\fB\\-\\-strict\\-content\\fR), 2 for a bad option or script, 3 when \\fB\\-\\-until\\-state\\fR is not reached.
")
