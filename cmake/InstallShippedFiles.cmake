cmake_policy(VERSION 3.21)
# Installs the files shipped with the programs (FROM, a file or a folder) into TO, a folder below
# INSTALL_DIR, without losing what a user changed there: the programs and their users write into
# these files (the template editor saves layouts, a user edits a description or a needed-files list).
# Run at build time: cmake -DINSTALL_DIR=... -DFROM=... -DTO=... -P InstallShippedFiles.cmake
#
# INSTALL_DIR/.shipped-files records the hash of each file as it was shipped last. For each file:
#   - not installed (never, or deleted by the user): it is installed;
#   - shipped unchanged since the last install: left as it is, whoever wrote it;
#   - shipped changed, installed copy as shipped last (or already the new one): replaced;
#   - shipped changed, installed copy changed by the user: kept, and the new shipped file goes
#     beside it as "<name>.shipped" (a name no program lists as a layout or reads), said once.
# Without a record (a build folder from before the record) an installed copy that differs from the
# shipped file counts as the user's. Files nobody ships (the option files) are never touched.
foreach(input INSTALL_DIR FROM TO)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "InstallShippedFiles: ${input} is not set")
  endif()
endforeach()

set(record "${INSTALL_DIR}/.shipped-files")
set(beside_suffix ".shipped")

# The record: one line per file, "<sha256> <path below INSTALL_DIR>", read into "shipped:<path>".
set(recorded_paths "")
if(EXISTS "${record}")
  file(STRINGS "${record}" lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+) (.+)$")
      set("shipped:${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}")
      list(APPEND recorded_paths "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

# The shipped files as (source, path below INSTALL_DIR).
cmake_path(SET to_dir NORMALIZE "${TO}")
if(to_dir STREQUAL "." OR to_dir STREQUAL "")
  set(to_dir "")
else()
  cmake_path(APPEND to_dir "")
endif()
set(sources "")
set(targets "")
if(IS_DIRECTORY "${FROM}")
  file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE "${FROM}" "${FROM}/*")
  foreach(name IN LISTS names)
    list(APPEND sources "${FROM}/${name}")
    list(APPEND targets "${to_dir}${name}")
  endforeach()
elseif(EXISTS "${FROM}")
  cmake_path(GET FROM FILENAME name)
  list(APPEND sources "${FROM}")
  list(APPEND targets "${to_dir}${name}")
else()
  message(FATAL_ERROR "InstallShippedFiles: ${FROM} does not exist")
endif()

list(LENGTH sources count)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET sources ${i} source)
    list(GET targets ${i} path)
    set(installed "${INSTALL_DIR}/${path}")
    file(SHA256 "${source}" shipped_hash)
    set(recorded_name "shipped:${path}")
    set(recorded_hash "${${recorded_name}}")

    if(NOT EXISTS "${installed}")
      cmake_path(GET installed PARENT_PATH folder)
      file(MAKE_DIRECTORY "${folder}")
      file(COPY_FILE "${source}" "${installed}")
    elseif(NOT recorded_hash STREQUAL shipped_hash)
      file(SHA256 "${installed}" installed_hash)
      if(installed_hash STREQUAL shipped_hash)
        # Already the new one.
      elseif(installed_hash STREQUAL recorded_hash)
        file(COPY_FILE "${source}" "${installed}")
      else()
        file(COPY_FILE "${source}" "${installed}${beside_suffix}")
        message(NOTICE "Kept ${installed} as you changed it, the new shipped one is beside it: "
                       "${installed}${beside_suffix}")
      endif()
    endif()

    if(NOT DEFINED "${recorded_name}")
      list(APPEND recorded_paths "${path}")
    endif()
    set("${recorded_name}" "${shipped_hash}")
  endforeach()
endif()

# Written whole and then renamed, so a stopped build leaves the old record rather than half of one.
list(SORT recorded_paths)
set(text "")
foreach(path IN LISTS recorded_paths)
  set(recorded_name "shipped:${path}")
  string(APPEND text "${${recorded_name}} ${path}\n")
endforeach()
file(MAKE_DIRECTORY "${INSTALL_DIR}")
file(WRITE "${record}.new" "${text}")
file(RENAME "${record}.new" "${record}")
