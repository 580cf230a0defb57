# The batch comparison and the learning experiment with --lang en (given first, last, or between
# their options): English tables and summary lines with no Slovak letter in them, and CSV files whose
# columns are those of the Slovak run; their help and the errors of their options in English too, and
# in Slovak without --lang.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

# tobrik-cli with ARGN, ending with `status`: the output (standard output for 0, otherwise standard
# error, and then nothing on standard output) in `name`.
function(cli status name)
  execute_process(
    COMMAND "${CLI}" ${ARGN}
    WORKING_DIRECTORY "${WORKDIR}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE rc
    TIMEOUT 120)
  if(NOT rc EQUAL status OR (NOT status EQUAL 0 AND NOT out STREQUAL ""))
    message(FATAL_ERROR "tobrik-cli ${ARGN} ended with ${rc}, not ${status}:\n${out}\n${err}")
  endif()
  if(status EQUAL 0)
    set(${name} "${out}" PARENT_SCOPE)
  else()
    set(${name} "${err}" PARENT_SCOPE)
  endif()
endfunction()

function(run name)
  cli(0 result ${ARGN})
  set(${name} "${result}" PARENT_SCOPE)
endfunction()

function(expect_english text)
  # Alternatives, not a bracket: the regular expression reads bytes, and the letters are two each.
  if(text MATCHES "(á|ä|č|ď|é|í|ĺ|ľ|ň|ó|ô|ŕ|š|ť|ú|ý|ž|Á|Č|Ď|É|Í|Ľ|Ň|Ó|Š|Ť|Ú|Ý|Ž)")
    message(FATAL_ERROR "Slovak in the English output:\n${text}")
  endif()
  foreach(words IN LISTS ARGN)
    string(FIND "${text}" "${words}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "no '${words}' in:\n${text}")
    endif()
  endforeach()
endfunction()

# A command that is refused: its error line (standard error), and status 2.
function(refused name)
  cli(2 result ${ARGN})
  set(${name} "${result}" PARENT_SCOPE)
endfunction()

function(first_line file name)
  file(STRINGS "${WORKDIR}/${file}" lines LIMIT_COUNT 1 ENCODING UTF-8)
  set(${name} "${lines}" PARENT_SCOPE)
endfunction()

set(batch --batch --mazes 2 --obstacles 10 --config genotype/rotation/robot/detectors-on)
run(out --lang en ${batch} --csv en.csv)
expect_english("${out}" "obstacles    runs  at goal" "    total" "2 runs on 2 mazes")
run(out ${batch} --csv sk.csv)
first_line(en.csv en)
first_line(sk.csv sk)
if(NOT en STREQUAL sk)
  message(FATAL_ERROR "the batch's CSV columns differ: ${en} / ${sk}")
endif()

set(learn --train-mazes 3 --test-mazes 2 --obstacles 20 --seed 2)
run(out --learn ${learn} --lang en --csv en.csv)
expect_english("${out}" "Training: 3 runs (1 pass)" "Test with the training's recovery (rotation)"
               "Test without recovery (a cycle ends the run)" "situation" "learned")
run(out --learn ${learn} --csv sk.csv)
first_line(en.csv en)
first_line(sk.csv sk)
if(NOT en STREQUAL sk)
  message(FATAL_ERROR "the learning's CSV columns differ: ${en} / ${sk}")
endif()

run(out --lang en --batch --help)
expect_english("${out}" "Usage: tobrik-cli --batch [OPTIONS]" "METHOD     random | genotype" "(or 1..4)"
               "Columns of the table: at goal")
run(out --learn --help --lang en)
expect_english("${out}" "Usage: tobrik-cli --learn [OPTIONS]" "--start-genotype FILE" "ratio 500")
run(out --batch --help)
string(FIND "${out}" "Použitie: tobrik-cli --batch [VOĽBY]" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "the batch's help without --lang is not Slovak:\n${out}")
endif()
refused(err --lang en --batch --mazes 2 --frobnicate)
expect_english("${err}" "error: unknown batch option --frobnicate")
refused(err --batch --mazes 0 --lang en)
expect_english("${err}" "error: --mazes needs an integer 1..100000, not '0'")
refused(err --learn --lang en --obstacles 0)
expect_english("${err}" "error: --obstacles: without obstacles there is only one maze")
refused(err --batch --frobnicate)
if(NOT err STREQUAL "error: neznáma voľba dávky --frobnicate\n")
  message(FATAL_ERROR "the batch's error without --lang is not the Slovak one:\n${err}")
endif()
# --lang's own error after an earlier --lang en.
refused(err --lang en --lang)
expect_english("${err}" "error: --lang needs a value")
