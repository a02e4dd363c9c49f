cmake_policy(VERSION 3.21)
# Builds a small project that installs its shipped files the way the programs' build does
# (galvora_shipped_files), changes the shipped and the installed files between builds as a
# developer and a user would, and checks what each build left. Run as a test:
#   cmake -DGALVORA_SOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=...
#         -DSCENARIO=rebuilds|no-record -P ShippedFilesBuild.cmake
set(shipped ${WORK_DIR}/source/data)
set(build ${WORK_DIR}/build)
set(bin ${build}/bin)
set(faults "")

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

function(build_project out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "build failed:\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# The programs' layout: data/ beside the first program, its layouts and empty description also in
# the second program's folder, which data/galvora2/ fills too.
file(REMOVE_RECURSE ${WORK_DIR})
put(${shipped}/layouts/picturepage.html "page 1")
put(${shipped}/layouts/picturepage.txt "description 1")
put("${shipped}/webassistent/Step 1.txt" "step 1")
put(${shipped}/galvora2/Start.htm "start 1")
put(${shipped}/descriptionempty.txt "empty 1")
put(${WORK_DIR}/source/CMakeLists.txt "cmake_minimum_required(VERSION 3.21)
project(ShippedFilesCheck NONE)
include(${GALVORA_SOURCE_DIR}/cmake/ShippedFiles.cmake)
galvora_shipped_files(galvora_data INTO \${CMAKE_BINARY_DIR}/bin
  COPY \${CMAKE_SOURCE_DIR}/data .
       \${CMAKE_SOURCE_DIR}/data/layouts galvora2/layouts
       \${CMAKE_SOURCE_DIR}/data/descriptionempty.txt galvora2)
")
# An option file the program wrote beside itself before this build: nobody ships it.
put(${bin}/galvoptions.cfg "options")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/source -B ${build} -G "${GENERATOR}"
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
else()
  message(FATAL_ERROR "unknown SCENARIO \"${SCENARIO}\"")
endif()

if(faults)
  message(FATAL_ERROR "The shipped files were not installed as they should be:\n${faults}")
endif()
