# galvora_shipped_files(<target> INTO <folder> COPY <from> <to> [<from> <to> ...])
# A target, built with everything, that installs each <from> (a file or a folder) into the folder
# <to> below <folder> through InstallShippedFiles.cmake: missing and untouched files get the shipped
# text, files a user changed are kept. All pairs go to one run of the script, which thereby knows
# every file shipped and retires the ones no longer shipped. The build and its test both make the
# target here.
function(galvora_shipped_files target)
  cmake_parse_arguments(ARG "" "INTO" "COPY" ${ARGN})
  list(LENGTH ARG_COPY count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "galvora_shipped_files: COPY takes pairs of <from> <to>")
  endif()
  set(pairs "")
  math(EXPR last "${count} - 2")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    math(EXPR pair "${i} / 2")
    list(GET ARG_COPY ${i} from)
    list(GET ARG_COPY ${j} to)
    list(APPEND pairs -DFROM_${pair}=${from} -DTO_${pair}=${to})
  endforeach()
  math(EXPR pair_count "${count} / 2")
  add_custom_target(${target} ALL
    ${CMAKE_COMMAND} -DINSTALL_DIR=${ARG_INTO} -DCOPY_COUNT=${pair_count} ${pairs}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/InstallShippedFiles.cmake
    COMMENT "Installing the program's files beside it (keeping the ones you changed)" VERBATIM)
endfunction()
