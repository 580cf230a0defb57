# Runs a small learning experiment through the real tobrik-cli and checks what it leaves: exit status
# 0, the two test tables, a CSV file with a row per run, a PNG chart and a genotype file of 32 genes;
# and a bad option: status 2, an error line, nothing written.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

execute_process(
  COMMAND "${CLI}" --learn --train-mazes 4 --test-mazes 3 --obstacles 20,40 --seed 2 --csv runs.csv
          --chart chart.png --save-genotype learned.pop
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tobrik-cli --learn ended with ${rc}:\n${out}\n${err}")
endif()
foreach(heading "Test so zotavením tréningu (rotation)" "Test bez zotavenia (cyklus ukončí beh)")
  string(FIND "${out}" "${heading}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no table '${heading}':\n${out}")
  endif()
endforeach()

# A header, 4 training runs, 3 test mazes × 2 genotypes × 2 tests.
file(STRINGS "${WORKDIR}/runs.csv" rows ENCODING UTF-8)
list(LENGTH rows count)
if(NOT count EQUAL 17)
  message(FATAL_ERROR "runs.csv has ${count} lines, not a header and 16 runs")
endif()

file(READ "${WORKDIR}/chart.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "chart.png is no PNG picture (${signature})")
endif()

file(READ "${WORKDIR}/learned.pop" genotype)
string(REGEX MATCHALL "-?[0-9]+" genes "${genotype}")
list(LENGTH genes count)
if(NOT count EQUAL 32)
  message(FATAL_ERROR "learned.pop holds ${count} numbers, not 32: ${genotype}")
endif()

execute_process(
  COMMAND "${CLI}" --learn --passes 0 --csv bad.csv
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc
  TIMEOUT 60)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^error: --passes" OR EXISTS "${WORKDIR}/bad.csv")
  message(FATAL_ERROR "tobrik-cli --learn --passes 0 ended with ${rc}:\n${out}\n${err}")
endif()
