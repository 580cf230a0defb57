# Runs the script of each scenario folder named in SCENARIOS (names separated by commas) through
# tobrik-cli twice, in Slovak and with --lang en, and checks that the language changes words only:
# the two outputs agree line by line once the lines that carry words are set aside (notice:, memo:,
# link:, error: and the answers of show), the same number of notices comes out, and the exit status
# is the same.
string(REPLACE "," ";" SCENARIOS "${SCENARIOS}")
foreach(scenario IN LISTS SCENARIOS)
  set(folder "${SCENARIOS_DIR}/${scenario}")
  set(args --seed 1 --decimal-separator .)
  if(EXISTS "${folder}/args")
    file(READ "${folder}/args" args)
    string(STRIP "${args}" args)
    separate_arguments(args UNIX_COMMAND "${args}")
  endif()
  # A scenario written for --lang en runs without it for the Slovak side.
  list(FIND args --lang at)
  if(at GREATER -1)
    math(EXPR value "${at} + 1")
    list(REMOVE_AT args ${at} ${value})
  endif()
  get_filename_component(bin "${CLI}" DIRECTORY)
  foreach(language sk en)
    set(work "${WORKDIR}/${scenario}-${language}")
    file(REMOVE_RECURSE "${work}")
    file(COPY "${folder}/" DESTINATION "${work}")
    set(lang)
    if(language STREQUAL "en")
      set(lang --lang en)
    endif()
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "PATH=${bin}:${EXAMPLES}:$ENV{PATH}" "${CLI}" --images "${IMAGES}" ${args} ${lang}
              script
      WORKING_DIRECTORY "${work}"
      OUTPUT_VARIABLE out
      ERROR_VARIABLE err
      RESULT_VARIABLE rc
      TIMEOUT 60)
    # The lines without words of a language, and the count of notices.
    string(REPLACE ";" "\\;" out "${out}")
    string(REPLACE "\n" ";" lines "${out}")
    set(kept "exit ${rc}\n")
    set(notices 0)
    foreach(line IN LISTS lines)
      if(line MATCHES "^notice: ")
        math(EXPR notices "${notices} + 1")
      elseif(NOT line MATCHES "^(memo|link|error): " AND NOT line MATCHES "^[A-Za-z0-9]+ \\| ")
        string(APPEND kept "${line}\n")
      endif()
    endforeach()
    string(APPEND kept "notices ${notices}\n")
    set(kept_${language} "${kept}")
    file(WRITE "${work}/kept" "${kept}")
  endforeach()
  if(NOT kept_sk STREQUAL kept_en)
    execute_process(COMMAND diff -u "${WORKDIR}/${scenario}-sk/kept" "${WORKDIR}/${scenario}-en/kept")
    message(FATAL_ERROR "scenario ${scenario}: --lang en changed more than the words")
  endif()
endforeach()
