# The default batch comparison gives the same runs as it always has: its CSV file, less the column of
# measured times, is compared byte for byte with default-runs.csv. A change in any step, stop reason,
# tick count or message of any of the 1200 runs shows here.
# With UPDATE=1 the expected file is rewritten from the actual output instead.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(
  COMMAND "${CLI}" --batch --csv runs.csv
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_QUIET
  ERROR_VARIABLE err
  RESULT_VARIABLE rc
  TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tobrik-cli --batch ended with ${rc}:\n${err}")
endif()

# Drop the 15th column, "microseconds": the only one that differs from run to run.
# (CMake's regular expressions have no counted repetition, so the 14 columns before it are spelled out.)
string(REPEAT "[^,]*," 14 before)
file(STRINGS "${WORKDIR}/runs.csv" rows ENCODING UTF-8)
set(actual "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^(${before})[^,]*," "\\1" row "${row}")
  string(APPEND actual "${row}\n")
endforeach()

if(UPDATE)
  file(WRITE "${EXPECTED}" "${actual}")
  return()
endif()
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${WORKDIR}/actual.csv" "${actual}")
  execute_process(COMMAND diff -u "${EXPECTED}" "${WORKDIR}/actual.csv")
  message(FATAL_ERROR "the default batch gives other runs than ${EXPECTED} (see the diff above)")
endif()
