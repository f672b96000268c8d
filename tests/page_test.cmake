# Checks a manual page, English or Italian. Called as
#   cmake -DCHECK=<check> -DPAGE=<page> [...] -P page_test.cmake
# CHECK quotes:      rendered by GROFF at widths from 60 to 132 columns, each
#                    text PAGE quotes between \(lq and \(rq reads as its source
#                    gives it, unstretched and unhyphenated, broken at spaces.
# CHECK translation: the Italian page TRANSLATION keeps PAGE's header but the
#                    manual's name, its example, and its quoted texts, in order.
# CHECK names:       PAGE names PROGRAM where man reads it: rendered, in its
#                    header and, in SEE ALSO, its last section, every other
#                    program of the list, in order; in NAME, read by LEXGROG.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/programs.cmake)
# The tools' words, as the C locale gives them.
set(ENV{LC_ALL} C)

# Sets out to PAGE as man renders it on a terminal of width columns, without
# bold or underline.
function(render width out)
  execute_process(
    COMMAND ${GROFF} -k -man -Tutf8 -rLL=${width}n -P-cbou ${PAGE}
    OUTPUT_VARIABLE text
    RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "groff failed on ${PAGE}")
  endif()
  set(${out}
      "${text}"
      PARENT_SCOPE)
endfunction()

# Sets out to the texts that page quotes, each in [], in order, as a reader
# of the page is to read them: escapes read, a macro argument's quotes taken
# off. It fails, naming the page, on an escape it cannot read, and on a space
# a line may break at, and so drop, where a reader could not tell: the last of
# a quote, or one of two in a row (a space no line breaks at is written \ ).
function(quoted page out)
  file(READ ${page} text)
  set(texts "")
  string(FIND "${text}" "\\(lq" at)
  while(at GREATER -1)
    math(EXPR at "${at} + 4")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" "\\(rq" end)
    string(SUBSTRING "${text}" 0 ${end} quote)
    if(quote MATCHES "^ \"(.*)\" $|^ ([^ \"]*) $")
      set(quote "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    endif()
    string(REGEX REPLACE "\\\\f[BIRP]|\\\\%|\\\\&" "" quote "${quote}")
    string(REPLACE "\n" " " quote "${quote}")
    if(quote MATCHES "(^|[^\\\\]) $|  ")
      message(FATAL_ERROR "${page}: a quote ends in a space, or holds two in a row, that a line "
                          "may break at, and drop:\n  [${quote}]")
    endif()
    string(REPLACE "\\-" "-" quote "${quote}")
    string(REPLACE "\\ " " " quote "${quote}")
    if(end EQUAL -1 OR quote MATCHES "\\\\")
      message(FATAL_ERROR "${page}: a quote with no \\(rq, or an escape not read here: [${quote}]")
    endif()
    string(APPEND texts "[${quote}] ")
    string(FIND "${text}" "\\(lq" at)
  endwhile()
  set(${out}
      "${texts}"
      PARENT_SCOPE)
endfunction()

# Sets out to what a translation keeps of page as it is: its .TH line but the
# last field, the manual's name, and its example, .EX to .EE, as text.
function(kept page out)
  file(READ ${page} text)
  string(REGEX MATCH "\n\\.TH [^\n]* \"" header "\n${text}")
  string(REGEX MATCH "\n\\.EX\n.*\n\\.EE\n" example "${text}")
  string(REPLACE "\\-" "-" example "${example}")
  set(${out}
      "${header}${example}"
      PARENT_SCOPE)
endfunction()

quoted(${PAGE} expected)
if(CHECK STREQUAL "quotes")
  string(ASCII 1 open)
  string(ASCII 2 close)
  # Widths of terminals from narrow to wide, where the pages break lines apart.
  separate_arguments(widths UNIX_COMMAND "60 65 72 80 100 110 132")
  foreach(width IN LISTS widths)
    render(${width} text)
    string(REPLACE "“" "${open}" text "${text}")
    string(REPLACE "”" "${close}" text "${text}")
    string(REGEX MATCHALL "${open}[^${close}]*" quotes "${text}")
    set(rendered "")
    foreach(quote IN LISTS quotes)
      # A line broken at a space ends at the word before it.
      string(REGEX REPLACE "\n *" " " quote "${quote}")
      string(REGEX REPLACE "^${open}" "" quote "${quote}")
      string(APPEND rendered "[${quote}] ")
    endforeach()
    if(NOT rendered STREQUAL expected)
      message(FATAL_ERROR "${PAGE} at ${width} columns quotes otherwise than its source:\n"
                          "  source:   ${expected}\n  rendered: ${rendered}")
    endif()
  endforeach()
elseif(CHECK STREQUAL "translation")
  quoted(${TRANSLATION} italian)
  kept(${PAGE} english_kept)
  kept(${TRANSLATION} italian_kept)
  # Both as lines, each quoted text on its own, for diff to show where they part.
  get_filename_component(own ${PAGE} NAME)
  string(REPLACE "] [" "]\n[" english "${expected}${english_kept}\n")
  string(REPLACE "] [" "]\n[" italian "${italian}${italian_kept}\n")
  file(WRITE ${own}.english "${english}")
  file(WRITE ${own}.italian "${italian}")
  execute_process(COMMAND diff ${own}.english ${own}.italian RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${TRANSLATION} changes what ${PAGE} keeps as it is: > above")
  endif()
elseif(CHECK STREQUAL "names")
  # Rendered: the header's first word; the pages of section 1 after the last
  # heading, a line of capitals: SEE ALSO. Read by lexgrog: the name in NAME.
  render(80 text)
  string(REGEX MATCH "^[^ ]*" header "${text}")
  string(REGEX REPLACE ".*\n[A-Z][A-Z ]*\n" "" last "${text}")
  string(REGEX MATCHALL "[a-z0-9]+\\(1\\)" named "${last}")
  execute_process(COMMAND ${LEXGROG} ${PAGE} OUTPUT_VARIABLE whatis)
  string(REGEX MATCHALL "\"[^ ]* -" whatis "${whatis}")
  set(others ${programs})
  list(REMOVE_ITEM others ${PROGRAM})
  list(TRANSFORM others APPEND "(1)")
  string(TOUPPER "${PROGRAM}(1)" title)
  set(found "header ${header}, SEE ALSO ${named}, NAME ${whatis}")
  set(expected "header ${title}, SEE ALSO ${others}, NAME \"${PROGRAM} -")
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${PAGE} does not name ${PROGRAM} where man reads it:\n"
                        "  found:    ${found}\n  expected: ${expected}")
  endif()
else()
  message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()
