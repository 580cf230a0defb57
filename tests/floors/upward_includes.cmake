# Each floor of the core compiles with the include path its library has: a header of its own floor
# must compile, and a header of the floor above it must not be found. Run by ctest with
# -DCOMPILER=... -DFLOORS=<build>/src/floors -DWORKDIR=...
# The floors from the ground up, each with one header of its own.
set(floors world knowledge execution views advisor robotlink control)
set(headers world/SharedState.h knowledge/Knowledge.h execution/Execution.h views/MapViews.h advisor/Advisor.h
            robotlink/RobotLink.h control/Core.h)
file(MAKE_DIRECTORY ${WORKDIR})
list(LENGTH floors count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET floors ${i} floor)
  list(GET headers ${i} own)
  set(source ${WORKDIR}/${floor}-own.cpp)
  file(WRITE ${source} "#include \"${own}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${FLOORS}/${floor} ${source}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${floor} does not compile its own header ${own}:\n${errors}")
  endif()
  if(i LESS last)
    math(EXPR up "${i} + 1")
    list(GET headers ${up} above)
    set(source ${WORKDIR}/${floor}-up.cpp)
    file(WRITE ${source} "#include \"${above}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${FLOORS}/${floor} ${source}
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(result EQUAL 0 OR NOT errors MATCHES "No such file")
      message(FATAL_ERROR "${floor} includes ${above} from the floor above:\n${errors}")
    endif()
  endif()
endforeach()
message(STATUS "every floor sees itself and what is below it, and nothing above")
