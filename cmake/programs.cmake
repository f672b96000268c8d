# The programs, named here once, in the order `run` starts them: pairthreshold,
# which waits for input, last. The build, the install, the tests and the bench
# read this list; `cmake -P cmake/programs.cmake` prints it for scripts, a
# program a line, each followed by " varying" if it is. A script that includes
# it gets the lists, program_files and walked.
set(programs rowcompare rowsumprod rowminmax pairthreshold)
# A varying program's output changes from run to run, as pairthreshold's does
# with the clock: every check runs it under the fixed clock, bench/fixedtime.c.
set(varying_programs pairthreshold)

# Sets out to the files, from the top of the tree, that program needs of its
# own: its folder's, its unit tests, its page, its C program, and its golden
# output (.out), which it prints when it reads its golden input (.in).
function(program_files program out)
  set(${out}
      ${program}/CMakeLists.txt
      ${program}/${program}.cpp
      ${program}/${program}.hpp
      ${program}/main.cpp
      tests/${program}_test.cpp
      tests/golden/${program}.in
      tests/golden/${program}.out
      man/${program}.1
      bench/${program}.c
      PARENT_SCOPE)
endfunction()

# Fails unless names, the programs that a walk over the list, called what,
# checked, are the list's, giving both counts: a walk checks them all.
function(walked what names)
  list(LENGTH names checked)
  list(LENGTH programs all)
  if(NOT names STREQUAL programs OR checked EQUAL 0)
    message(FATAL_ERROR "${what}: checked ${checked} of the list's ${all} programs\n"
                        "checked: [${names}]\nlisted: [${programs}]")
  endif()
  message(STATUS "${what} checked the list's ${all} programs")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
    foreach(program IN LISTS programs)
      set(varying "")
      if(program IN_LIST varying_programs)
        set(varying " varying")
      endif()
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${program}${varying}")
    endforeach()
    if(DEFINED WALKED) # a guard's test: the check of a walk that checked WALKED
      walked("A walk" "${WALKED}")
    endif()
  endif()
  return()
endif()

# The tree must hold what the list says, and no program it leaves out, which
# would not be built: the configure stops naming every finding.
file(
  GLOB unlisted
  RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/*/main.cpp)
list(TRANSFORM unlisted REPLACE "/main.cpp$" "")
list(REMOVE_ITEM unlisted ${programs})
# Each program's own files.
foreach(program IN LISTS programs)
  program_files(${program} files)
  foreach(file IN LISTS files)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${file})
      list(APPEND missing ${file})
    endif()
  endforeach()
endforeach()
set(strays ${varying_programs})
list(REMOVE_ITEM strays ${programs})

# Each finding on a line of its own, which CMake prints as it is.
set(findings "")
macro(finding what names)
  if(${names})
    list(JOIN ${names} " " words)
    string(APPEND findings "\n    ${what}: ${words}")
  endif()
endmacro()
finding("a program folder that the list leaves out" unlisted)
finding("a program's file that is missing" missing)
finding("marked varying, yet not in the list" strays)
if(findings)
  message(FATAL_ERROR "The programs of cmake/programs.cmake and the tree differ:${findings}")
endif()
