# Runs a small batch comparison through the real tobrik-cli and checks what it leaves: exit status 0,
# a table for each configuration, a CSV file with its header and one row per run, and a PNG chart.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

set(configs genotype/rotation/robot/detectors-on temporary/none/goal/detectors-off)
execute_process(
  COMMAND "${CLI}" --batch --mazes 2 --obstacles 0,20 --config genotype/rotation/robot/detectors-on
          --config temporary/none/goal/detectors-off --seed 4 --csv runs.csv --chart chart.png
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tobrik-cli --batch ended with ${rc}:\n${out}\n${err}")
endif()
foreach(config ${configs})
  string(FIND "${out}" "${config}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no table for ${config}:\n${out}")
  endif()
endforeach()

# 2 mazes for each of 2 obstacle counts, each run by 2 configurations.
file(STRINGS "${WORKDIR}/runs.csv" rows ENCODING UTF-8)
list(LENGTH rows count)
list(GET rows 0 header)
string(CONCAT expected_header "config,method,recovery,metric,detectors,obstacles,maze,seed,shortest,reason,steps,"
       "ratio,gene_modifications,ticks,microseconds,first_notice")
if(NOT header STREQUAL expected_header)
  message(FATAL_ERROR "unexpected CSV header: ${header}")
endif()
if(NOT count EQUAL 9)
  message(FATAL_ERROR "runs.csv has ${count} lines, not a header and 8 runs")
endif()

# A PNG file: its signature, then the IHDR chunk with the chart's width of 1000 pixels.
file(READ "${WORKDIR}/chart.png" signature LIMIT 8 HEX)
file(READ "${WORKDIR}/chart.png" width OFFSET 16 LIMIT 4 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width STREQUAL "000003e8")
  message(FATAL_ERROR "chart.png is no PNG picture 1000 pixels wide (${signature}, ${width})")
endif()
