# Every translatable text of the window's code has its translation in each translations/tobrik_*.ts:
# lupdate, run over the code into a copy of each catalogue, must add no unfinished message.
# -DLUPDATE= the lupdate program, -DSOURCE= the project's folder, -DWORKDIR= a scratch folder.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(GLOB catalogues ${SOURCE}/translations/tobrik_*.ts)
file(GLOB code ${SOURCE}/src/ui/*.cpp ${SOURCE}/src/ui/*.h)
if(NOT catalogues)
  message(FATAL_ERROR "no translations/tobrik_*.ts")
endif()
foreach(catalogue IN LISTS catalogues)
  get_filename_component(name ${catalogue} NAME)
  file(COPY ${catalogue} DESTINATION ${WORKDIR})
  execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none -I ${SOURCE}/src ${code} -ts ${WORKDIR}/${name}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(STRINGS ${WORKDIR}/${name} unfinished REGEX "type=\"unfinished\"")
  if(unfinished)
    # The sources of the messages without a translation, for the message.
    file(READ ${WORKDIR}/${name} text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" missing "${text}")
    string(REPLACE ";" "\n" missing "${missing}")
    message(FATAL_ERROR "${name} lacks translations (cmake --build build --target update_translations, then "
                        "translate with Qt Linguist):\n${missing}")
  endif()
endforeach()
message(STATUS "every text of the window's code is translated in each catalogue")
