# Runs one console scenario: the script of the folder SCENARIO through tobrik-cli, in a fresh copy
# of the folder, and compares what it printed with the folder's "expected" file.
# A scenario folder holds: script, expected, and optionally args (options for tobrik-cli; without
# it --seed 1 --decimal-separator .) and any files the script reads.
# With UPDATE=1 the expected file is rewritten from the actual output instead.
get_filename_component(name "${SCENARIO}" NAME)
set(work "${WORKDIR}/${name}")
file(REMOVE_RECURSE "${work}")
file(COPY "${SCENARIO}/" DESTINATION "${work}")

set(args --seed 1 --decimal-separator .)
if(EXISTS "${SCENARIO}/args")
  file(READ "${SCENARIO}/args" args)
  string(STRIP "${args}" args)
  separate_arguments(args UNIX_COMMAND "${args}")
endif()

# The programs of the method "Vlastný program" are found on PATH by their names: those built beside
# tobrik-cli (tobrik-flood-fill) and the examples in EXAMPLES (wall_follower.py).
get_filename_component(bin "${CLI}" DIRECTORY)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "PATH=${bin}:${EXAMPLES}:$ENV{PATH}" "${CLI}" --images "${IMAGES}" ${args} script
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc
  TIMEOUT 120)
set(actual "${out}")
if(NOT rc EQUAL 0)
  string(APPEND actual "exit ${rc}\n${err}")
endif()

if(UPDATE)
  file(WRITE "${SCENARIO}/expected" "${actual}")
  return()
endif()
file(READ "${SCENARIO}/expected" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${work}/actual" "${actual}")
  execute_process(COMMAND diff -u "${SCENARIO}/expected" "${work}/actual")
  message(FATAL_ERROR "scenario ${name}: the output differs from ${SCENARIO}/expected (see the diff above)")
endif()
