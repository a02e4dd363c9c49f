cmake_policy(VERSION 3.21)
# Builds a small project that installs its shipped files the way the programs' build does
# (galvora_shipped_files), changes the shipped and the installed files between builds as a
# developer and a user would, and checks what each build left. WORK_DIR stands for the checkout
# (its name may hold glob characters, as "copy [1]" does). Run as a test:
#   cmake -DGALVORA_SOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=...
#         -DSCENARIO=rebuilds|no-record|not-regular|unreadable|empty-folder -P ShippedFilesBuild.cmake
set(shipped "${WORK_DIR}/source/data")
set(build "${WORK_DIR}/build")
set(bin "${build}/bin")
set(faults "")
set(build_prefix "")  # what the builds run through

function(put path text)
  file(WRITE "${path}" "${text}")
endfunction()

function(expect_text path expected)
  if(NOT EXISTS "${path}")
    set(faults "${faults}  ${path}: missing, expected \"${expected}\"\n" PARENT_SCOPE)
    return()
  endif()
  file(READ "${path}" actual)
  if(NOT actual STREQUAL expected)
    set(faults "${faults}  ${path}: \"${actual}\", expected \"${expected}\"\n" PARENT_SCOPE)
  endif()
endfunction()

function(expect_missing path)
  if(EXISTS "${path}")
    set(faults "${faults}  ${path}: should not exist\n" PARENT_SCOPE)
  endif()
endfunction()

# The build's console speaks of exactly the files named (one line each) as kept.
function(expect_kept_said output)
  string(REPLACE ";" "," lines "${output}")
  string(REGEX MATCHALL "Kept [^\n]*" said "${lines}")
  list(LENGTH said count)
  list(LENGTH ARGN expected_count)
  if(NOT count EQUAL expected_count)
    set(faults "${faults}  build said ${count} files were kept, expected ${expected_count}:\n${output}\n"
        PARENT_SCOPE)
    return()
  endif()
  foreach(name IN LISTS ARGN)
    string(CONCAT line "Kept ${bin}/${name} as you changed it, "
                       "the new shipped one is beside it: ${bin}/${name}.shipped")
    string(FIND "${lines}" "${line}" at)
    if(at EQUAL -1)
      set(faults "${faults}  build did not say ${name} was kept:\n${output}\n" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The build's console says, once for each file named, that it is no longer shipped and kept.
function(expect_no_longer_shipped_said output)
  string(REGEX MATCHALL "No longer shipped[^\n]*" said "${output}")
  list(LENGTH said count)
  list(LENGTH ARGN expected_count)
  if(NOT count EQUAL expected_count)
    set(faults "${faults}  build said ${count} files were no longer shipped, expected ${expected_count}:\n"
               "${output}\n" PARENT_SCOPE)
    return()
  endif()
  foreach(name IN LISTS ARGN)
    string(FIND "${output}" "No longer shipped, kept as you changed it: ${bin}/${name}" at)
    if(at EQUAL -1)
      set(faults "${faults}  build did not say ${name} was no longer shipped:\n${output}\n" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

function(expect_mode path expected)
  execute_process(COMMAND stat -c %a "${path}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL expected)
    set(faults "${faults}  ${path}: mode ${mode}, expected ${expected}\n" PARENT_SCOPE)
  endif()
endfunction()

function(build_project out)
  execute_process(COMMAND ${build_prefix} ${CMAKE_COMMAND} --build "${build}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "build failed:\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# The programs' shape: data/ beside the first program, a shipped folder and a file of it also in
# the second program's folder, which data/galvora2/ fills too. The build scripts come along, as in
# a checkout.
file(REMOVE_RECURSE "${WORK_DIR}")
put(${shipped}/layouts/picturepage.html "page 1")
put(${shipped}/layouts/picturepage.txt "description 1")
put("${shipped}/webassistent/Step 1.txt" "step 1")
put(${shipped}/galvora2/Start.htm "start 1")
put(${shipped}/descriptionempty.txt "empty 1")
file(COPY "${GALVORA_SOURCE_DIR}/cmake" DESTINATION "${WORK_DIR}/source")
put(${WORK_DIR}/source/CMakeLists.txt "cmake_minimum_required(VERSION 3.21)
project(ShippedFilesCheck NONE)
include(\"\${CMAKE_SOURCE_DIR}/cmake/ShippedFiles.cmake\")
galvora_shipped_files(galvora_data INTO \"\${CMAKE_BINARY_DIR}/bin\"
  COPY \"\${CMAKE_SOURCE_DIR}/data\" .
       \"\${CMAKE_SOURCE_DIR}/data/layouts\" galvora2/layouts
       \"\${CMAKE_SOURCE_DIR}/data/descriptionempty.txt\" galvora2)
")
# An option file the program wrote beside itself before this build: nobody ships it.
put(${bin}/galvoptions.cfg "options")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${WORK_DIR}/source" -B "${build}" -G "${GENERATOR}"
                        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${output}")
endif()

# A fresh install: every shipped file in place, nothing else touched or added.
build_project(output)
expect_text(${bin}/layouts/picturepage.html "page 1")
expect_text(${bin}/galvora2/layouts/picturepage.html "page 1")
expect_text("${bin}/webassistent/Step 1.txt" "step 1")
expect_text(${bin}/galvora2/Start.htm "start 1")
expect_text(${bin}/galvora2/descriptionempty.txt "empty 1")
expect_text(${bin}/galvoptions.cfg "options")
expect_kept_said("${output}")

if(SCENARIO STREQUAL "rebuilds")
  # The user edits a layout and a description; a shipped description the user did not touch changes.
  put(${bin}/layouts/picturepage.html "my page")
  put(${bin}/galvora2/layouts/picturepage.txt "my description")
  put(${shipped}/layouts/picturepage.txt "description 2")
  build_project(output)
  expect_text(${bin}/layouts/picturepage.html "my page")
  expect_missing(${bin}/layouts/picturepage.html.shipped)
  expect_text(${bin}/layouts/picturepage.txt "description 2")
  expect_text(${bin}/galvora2/layouts/picturepage.txt "my description")
  expect_text(${bin}/galvora2/layouts/picturepage.txt.shipped "description 2")
  expect_kept_said("${output}" galvora2/layouts/picturepage.txt)

  # The shipped layout changes: the user's copy stays, the untouched one in the other folder follows.
  put(${shipped}/layouts/picturepage.html "page 2")
  build_project(output)
  expect_text(${bin}/layouts/picturepage.html "my page")
  expect_text(${bin}/layouts/picturepage.html.shipped "page 2")
  expect_text(${bin}/galvora2/layouts/picturepage.html "page 2")
  expect_kept_said("${output}" layouts/picturepage.html)

  # Nothing shipped changed: the kept files are not spoken of again.
  build_project(output)
  expect_text(${bin}/layouts/picturepage.html "my page")
  expect_kept_said("${output}")

  # Files the user deleted come back as shipped; option files stay the program's.
  file(REMOVE "${bin}/webassistent/Step 1.txt" ${bin}/layouts/picturepage.html)
  put(${bin}/galvoptions.cfg "options 2")
  build_project(output)
  expect_text("${bin}/webassistent/Step 1.txt" "step 1")
  expect_text(${bin}/layouts/picturepage.html "page 2")
  expect_text(${bin}/galvoptions.cfg "options 2")
  expect_kept_said("${output}")

  # A file no longer shipped: the copy as shipped goes, the one the user changed stays, said once.
  file(REMOVE ${shipped}/layouts/picturepage.txt)
  build_project(output)
  expect_missing(${bin}/layouts/picturepage.txt)
  expect_text(${bin}/galvora2/layouts/picturepage.txt "my description")
  expect_text(${bin}/layouts/picturepage.html "page 2")
  expect_no_longer_shipped_said("${output}" galvora2/layouts/picturepage.txt)
  build_project(output)
  expect_text(${bin}/galvora2/layouts/picturepage.txt "my description")
  expect_no_longer_shipped_said("${output}")
elseif(SCENARIO STREQUAL "no-record")
  # A build folder from before the record: a file that differs from the shipped one is the user's.
  file(REMOVE ${bin}/.shipped-files)
  put(${bin}/layouts/picturepage.html "my page")
  build_project(output)
  expect_text(${bin}/layouts/picturepage.html "my page")
  expect_text(${bin}/layouts/picturepage.html.shipped "page 1")
  expect_text(${bin}/layouts/picturepage.txt "description 1")
  expect_kept_said("${output}" layouts/picturepage.html)

  # From then on the record holds: an untouched file follows the shipped one.
  put(${shipped}/layouts/picturepage.txt "description 2")
  build_project(output)
  expect_text(${bin}/layouts/picturepage.txt "description 2")
  expect_text(${bin}/layouts/picturepage.html "my page")
  expect_kept_said("${output}")
elseif(SCENARIO STREQUAL "not-regular")
  # A pipe where a shipped file goes is the user's: kept and never read (a read would wait for a
  # writer for ever). A read-only copy as shipped is replaced and stays read-only.
  file(REMOVE ${bin}/layouts/picturepage.txt)
  execute_process(COMMAND mkfifo ${bin}/layouts/picturepage.txt COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${bin}/galvora2/layouts/picturepage.txt PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  put(${shipped}/layouts/picturepage.txt "description 2")
  build_project(output)
  execute_process(COMMAND test -p ${bin}/layouts/picturepage.txt RESULT_VARIABLE not_a_pipe)
  if(NOT not_a_pipe EQUAL 0)
    string(APPEND faults "  ${bin}/layouts/picturepage.txt: no longer the user's pipe\n")
  endif()
  expect_text(${bin}/layouts/picturepage.txt.shipped "description 2")
  expect_kept_said("${output}" layouts/picturepage.txt)
  expect_text(${bin}/galvora2/layouts/picturepage.txt "description 2")
  expect_mode(${bin}/galvora2/layouts/picturepage.txt 444)
elseif(SCENARIO STREQUAL "unreadable")
  # A layout the user edited and made unreadable is the user's: kept, the new one beside it. Root
  # reads every file, so as root the builds run without the right to pass over file modes.
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid EQUAL 0)
    set(build_prefix setpriv --bounding-set -dac_override,-dac_read_search)
    execute_process(COMMAND ${build_prefix} true RESULT_VARIABLE cannot_drop)
    if(NOT cannot_drop EQUAL 0)
      message(NOTICE "SKIPPED: running as root, and setpriv cannot drop the right to read every "
                     "file, so no file can be made unreadable to the build")
      return()
    endif()
  endif()
  put(${bin}/layouts/picturepage.html "my page")
  execute_process(COMMAND chmod 000 ${bin}/layouts/picturepage.html COMMAND_ERROR_IS_FATAL ANY)
  put(${shipped}/layouts/picturepage.html "page 2")
  build_project(output)
  execute_process(COMMAND chmod 600 ${bin}/layouts/picturepage.html COMMAND_ERROR_IS_FATAL ANY)
  expect_text(${bin}/layouts/picturepage.html "my page")
  expect_text(${bin}/layouts/picturepage.html.shipped "page 2")
  expect_text(${bin}/galvora2/layouts/picturepage.html "page 2")
  expect_kept_said("${output}" layouts/picturepage.html)
elseif(SCENARIO STREQUAL "empty-folder")
  # A shipped folder that yields no file stops the build with a clear message before anything is
  # installed or retired.
  file(REMOVE ${shipped}/layouts/picturepage.html ${shipped}/layouts/picturepage.txt)
  put(${shipped}/descriptionempty.txt "empty 2")
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(result EQUAL 0)
    string(APPEND faults "  the build succeeded with an empty shipped folder:\n${output}\n")
  endif()
  string(REPLACE "\n" " " output_line "${output}")
  string(REGEX REPLACE " +" " " output_line "${output_line}")
  string(FIND "${output_line}" "the shipped folder ${shipped}/layouts holds no file; nothing was installed"
         at)
  if(at EQUAL -1)
    string(APPEND faults "  the build did not say which shipped folder is empty:\n${output}\n")
  endif()
  expect_text(${bin}/layouts/picturepage.html "page 1")
  expect_text(${bin}/galvora2/layouts/picturepage.txt "description 1")
  expect_text(${bin}/galvora2/descriptionempty.txt "empty 1")
else()
  message(FATAL_ERROR "unknown SCENARIO \"${SCENARIO}\"")
endif()

if(faults)
  message(FATAL_ERROR "The shipped files were not installed as they should be:\n${faults}")
endif()
