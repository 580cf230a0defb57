# The version is written once, in project(Tobrik VERSION ...), and reaches the code through the
# generated world/Version.h. The files that are shipped as they stand name it too; this checks that
# they name the same one: the title line of each manual page (English and Slovak), the newest release
# of the AppStream metadata, the newest entry of the release notes, the package file named in the
# README, and what tobrik-cli --version prints.
set(problems "")
# The version as a regular expression: its dots are dots.
string(REPLACE "." "\\." pattern "${VERSION}")

foreach(page man/tobrik man/tobrik-cli man/tobrik-robot man/sk/tobrik man/sk/tobrik-cli man/sk/tobrik-robot)
  file(STRINGS "${SOURCE}/${page}.1" title REGEX "^\\.TH " LIMIT_COUNT 1)
  if(NOT title MATCHES "\"Tobrik ${pattern}\"")
    string(APPEND problems "${page}.1: the title line does not say \"Tobrik ${VERSION}\": ${title}\n")
  endif()
endforeach()

file(STRINGS "${SOURCE}/packaging/sk.tobrik.Tobrik.metainfo.xml" release REGEX "<release " LIMIT_COUNT 1)
if(NOT release MATCHES "version=\"${pattern}\"")
  string(APPEND problems "the AppStream metadata's newest release is not ${VERSION}: ${release}\n")
endif()

file(STRINGS "${SOURCE}/packaging/changelog" entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^tobrik \\(${pattern}\\) ")
  string(APPEND problems "the release notes' newest entry is not ${VERSION}: ${entry}\n")
endif()

file(STRINGS "${SOURCE}/README.md" packages REGEX "tobrik_[^_ ]*_amd64\\.deb")
foreach(line IN LISTS packages)
  string(REGEX MATCHALL "tobrik_[^_ ]*_amd64\\.deb" names "${line}")
  foreach(name IN LISTS names)
    if(NOT name STREQUAL "tobrik_${VERSION}_amd64.deb")
      string(APPEND problems "README.md names the package ${name}, not tobrik_${VERSION}_amd64.deb\n")
    endif()
  endforeach()
endforeach()

execute_process(COMMAND "${CLI}" --version OUTPUT_VARIABLE printed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT printed STREQUAL "tobrik-cli ${VERSION}\n")
  string(APPEND problems "tobrik-cli --version printed '${printed}' (status ${rc})\n")
endif()

if(problems)
  message(FATAL_ERROR "The version of project() is ${VERSION}, but\n${problems}")
endif()
message(STATUS "every file names version ${VERSION}")
