# Runs one program and checks the whole run, for the build's tests and for
# the checks of an install. Called as
#   cmake -DCOMMAND=<list> -DMODE=<mode> [-DCLOCK=<setting>] [-DOPTIMISED=ON]
#         [-DPAGE=<file> -DBIN=<dir>] -P check_run.cmake
# COMMAND ends with the program, after the emulator's words if any. A varying
# program runs at the fixed clock, which CLOCK, VARIABLE=VALUE, sets.
# MODE golden:  given its golden input, the program prints its golden output,
#               byte for byte, says nothing, and exits 0, as a shell sees it;
#               given a directory, it says nothing and exits 0.
# MODE full:    standard output is /dev/full: status 1 and the write error.
# MODE closed:  standard output closed: status 1 and the write error; with
#               standard error closed as well, status 1.
# MODE pipe:    the reader of standard output gone: status 141 from SIGPIPE,
#               silently; with SIGPIPE ignored, status 1 and the write error.
# MODE hardened: hardening-check finds the program a PIE, with the stack
#               protector, relro, immediate binding, and fortified functions
#               if it calls any; not control-flow protection, which Debian
#               12's start files lack.
# MODE linkage: the program needs libc.so.6, and no shared library but it and
#               the dynamic loader: no C++ runtime. Unless OPTIMISED, libstdc++
#               is allowed for its assertion handler alone (see below).
# MODE example: the one command of the EXAMPLES of the manual page PAGE, run
#               by bash with pipefail and BIN (where each program starts by its
#               name) first on PATH, succeeds, writes nothing on standard
#               error, and prints what the page shows, but for trailing spaces,
#               which a page cannot show.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/programs.cmake)

list(GET COMMAND -1 PROGRAM)
get_filename_component(name "${PROGRAM}" NAME)
set(golden ${CMAKE_CURRENT_LIST_DIR}/golden/${name})
if(name IN_LIST varying_programs)
  if(NOT CLOCK MATCHES "^([A-Z_]+)=(.+)$")
    message(FATAL_ERROR "${name} is varying: set the fixed clock, -DCLOCK=<VARIABLE=VALUE>")
  endif()
  set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endif()

# Fails the test when actual differs from expected, naming what.
function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${name}: ${what}: expected [${expected}], got [${actual}]")
  endif()
endfunction()

if(MODE MATCHES "^(golden|full|closed|pipe)$")
  # Each case of MODE: how bash runs the program, "$@" => what bash then says on
  # standard error: the program's words, then the program's status. A reader
  # gone: perl starts the program on a pipe whose reader it has closed.
  set(golden.case "set -o pipefail && \"$@\" <${golden}.in | diff - ${golden}.out => 0\n"
                  "\"$@\" </ >/dev/null => 0\n")
  set(full.case "\"$@\" >/dev/full => ${name}: write error: No space left on device\n1\n")
  set(closed.case "\"$@\" >&- => ${name}: write error: Bad file descriptor\n1\n"
                  "\"$@\" >&- 2>&- => 1\n")
  set(gone "perl -e 'pipe R, W and close R and open STDOUT, q(>&W) and exec @ARGV' \"$@\"")
  set(pipe.case "${gone} => 141\n"
                "trap '' PIPE && ${gone} => ${name}: write error: Broken pipe\n1\n")
  # A preloaded library (libfaketime, say) may open a file at start-up, which
  # then takes the free descriptor 1: the program must find it closed.
  if(NOT MODE STREQUAL "golden")
    unset(ENV{LD_PRELOAD})
  endif()
  foreach(case IN LISTS ${MODE}.case)
    string(REGEX MATCH "^(.*) => (.*)$" _ "${case}")
    execute_process(
      COMMAND bash -c "${CMAKE_MATCH_1}; echo $? >&2" - ${COMMAND}
      INPUT_FILE /dev/null
      ERROR_VARIABLE said)
    expect("[${CMAKE_MATCH_1}] said, then its status (diff shows the output's lines as <)"
           "${said}" "${CMAKE_MATCH_2}")
  endforeach()
elseif(MODE STREQUAL "hardened")
  set(ENV{LC_ALL} C)
  execute_process(
    COMMAND hardening-check --nocfprotection ${PROGRAM}
    OUTPUT_VARIABLE said
    RESULT_VARIABLE status)
  expect("hardening-check's status, for [${said}]" "${status}" 0)
elseif(MODE STREQUAL "linkage")
  # readelf's words are translated: read them as the C locale gives them.
  set(ENV{LC_ALL} C)
  unset(ENV{LANGUAGE})
  execute_process(
    COMMAND readelf --dynamic "${PROGRAM}"
    OUTPUT_VARIABLE dynamic
    RESULT_VARIABLE status)
  expect("readelf status" "${status}" 0)
  string(REGEX MATCHALL "Shared library: \\[[^]]*\\]" needed "${dynamic}")
  list(TRANSFORM needed REPLACE "^Shared library: \\[(.*)\\]$" "\\1")
  # Since GCC 15, libstdc++ checks its assertions in unoptimised builds, and a
  # failed check calls a function of libstdc++.so. Such a build may need the
  # library for that function alone; the optimised build, which is what is
  # shipped, needs nothing from it.
  if(NOT OPTIMISED AND "libstdc++.so.6" IN_LIST needed)
    execute_process(COMMAND readelf --dyn-syms --wide "${PROGRAM}" OUTPUT_VARIABLE symbols)
    string(REGEX MATCHALL "UND [^ \n]+@(GLIBCXX|CXXABI)_[0-9.]+" taken "${symbols}")
    list(FILTER taken EXCLUDE REGEX "^UND _ZSt21__glibcxx_assert_failPKciS0_S0_@")
    if(NOT taken)
      list(REMOVE_ITEM needed "libstdc++.so.6")
    endif()
  endif()
  if(NOT "libc.so.6" IN_LIST needed)
    message(FATAL_ERROR "${name}: does not need libc.so.6; needs [${needed}]")
  endif()
  # The loader is ld-linux-<arch>.so.N, ld64.so.N or ld.so.N. Some targets take
  # the stack protector's guard from it.
  set(others ${needed})
  list(FILTER others EXCLUDE REGEX "^(libc\\.so\\.6|(ld-linux[-a-z0-9_]*|ld64|ld)\\.so\\.[0-9]+)$")
  expect("libraries besides libc and the dynamic loader" "${others}" "")
elseif(MODE STREQUAL "example")
  file(READ "${PAGE}" page)
  if(NOT page MATCHES "\n\\.EX\n\\$ ([^\n]*)\n(.*\n)\\.EE\n")
    message(FATAL_ERROR "${PAGE}: no example: .EX, a line \"$ command\", its output, .EE")
  endif()
  string(REPLACE "\\-" "-" command "${CMAKE_MATCH_1}")
  string(REPLACE "\\-" "-" expected "${CMAKE_MATCH_2}")
  if("${command}${expected}" MATCHES "\\\\")
    message(FATAL_ERROR "${PAGE}: the example holds an escape other than \\-")
  endif()
  set(ENV{PATH} "${BIN}:$ENV{PATH}")
  set(ENV{LC_ALL} C)
  execute_process(
    COMMAND bash -o pipefail -c "${command}"
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
  set(name "${PAGE}: the example \"${command}\"")
  expect("exit status, the last that is not 0 in its pipeline" "${status}" 0)
  expect("standard error" "${err}" "")
  string(REGEX REPLACE " +\n" "\n" actual "${actual}")
  expect("output" "${actual}" "${expected}")
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
