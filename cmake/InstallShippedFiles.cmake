cmake_policy(VERSION 3.21)
# Installs the files shipped with the programs into INSTALL_DIR without losing what a user changed
# there: the programs and their users write into these files (the template editor saves layouts, a
# user edits a description or a needed-files list). Each pair FROM_<i> (a file or a folder) and TO_<i>
# (a folder below INSTALL_DIR) ships FROM_<i> into TO_<i>. Run at build time:
#   cmake -DINSTALL_DIR=... -DCOPY_COUNT=<n> -DFROM_0=... -DTO_0=... [...] -P InstallShippedFiles.cmake
#
# INSTALL_DIR/.shipped-files records the hash of each file as it was shipped last. For each file:
#   - not installed (never, or deleted by the user): it is installed;
#   - shipped unchanged since the last install: left as it is, whoever wrote it;
#   - shipped changed, installed copy as shipped last (or already the new one): replaced, keeping
#     the installed copy's mode;
#   - shipped changed, installed copy changed by the user: kept, and the new shipped file goes
#     beside it as "<name>.shipped" (a name no program lists as a layout or reads), said once;
#   - shipped last time, no longer shipped: removed when as shipped last, else kept and said once.
# What the build cannot read, and anything that is not a regular file (a folder, a link, a pipe),
# counts as changed by the user and is never opened. Without a record (a build folder from before
# the record) an installed copy that differs from the shipped file counts as the user's. Files
# nobody ships (the option files) are never touched.
foreach(input INSTALL_DIR COPY_COUNT)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "InstallShippedFiles: ${input} is not set")
  endif()
endforeach()

set(record "${INSTALL_DIR}/.shipped-files")
set(beside_suffix ".shipped")

# A path as a glob pattern that matches only itself, so that a checkout in "copy [1]" is no
# character class.
function(literal_pattern path out)
  string(REPLACE "[" "[[]" path "${path}")
  string(REPLACE "*" "[*]" path "${path}")
  string(REPLACE "?" "[?]" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# True when anything is at the path. EXISTS alone says no for a file the build cannot read, which
# would then be written over.
function(present path out)
  set(${out} TRUE PARENT_SCOPE)
  if(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}")
    execute_process(COMMAND test -e "${path}" RESULT_VARIABLE missing)
    if(NOT missing EQUAL 0)
      set(${out} FALSE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# The installed file's hash, or "" when the build may not open it: only a regular file (not a link
# to one) it can read is opened. A pipe would stop the build on its first read, and a file the user
# made unreadable is theirs.
function(hash_of_openable_file path out)
  set(${out} "" PARENT_SCOPE)
  if(IS_SYMLINK "${path}")
    return()
  endif()
  execute_process(COMMAND test -f "${path}" RESULT_VARIABLE not_regular)
  if(NOT not_regular EQUAL 0)
    return()
  endif()
  execute_process(COMMAND test -r "${path}" RESULT_VARIABLE not_readable)
  if(not_readable EQUAL 0)
    file(SHA256 "${path}" hash)
    set(${out} "${hash}" PARENT_SCOPE)
  endif()
endfunction()

# The installed file gets the shipped text through a new file renamed over it: a read-only file is
# replaced too, keeps its mode, and a stopped build leaves the old text rather than half of the new.
function(replace_keeping_mode source installed)
  cmake_path(GET installed PARENT_PATH folder)
  cmake_path(GET installed FILENAME name)
  set(new "${folder}/.${name}.new")
  file(COPY_FILE "${source}" "${new}")
  execute_process(COMMAND chmod "--reference=${installed}" "${new}" RESULT_VARIABLE failed)
  if(NOT failed EQUAL 0)
    file(REMOVE "${new}")
    message(FATAL_ERROR "InstallShippedFiles: could not give ${new} the mode of ${installed}")
  endif()
  file(RENAME "${new}" "${installed}")
endfunction()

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

# The shipped files as (source, path below INSTALL_DIR), all of them before anything is installed:
# a folder that yields no file stops the build before a file is installed or retired.
set(sources "")
set(targets "")
math(EXPR last_pair "${COPY_COUNT} - 1")
foreach(pair RANGE ${last_pair})
  set(from "${FROM_${pair}}")
  cmake_path(SET to_dir NORMALIZE "${TO_${pair}}")
  if(to_dir STREQUAL "." OR to_dir STREQUAL "")
    set(to_dir "")
  else()
    cmake_path(APPEND to_dir "")
  endif()
  if(IS_DIRECTORY "${from}")
    literal_pattern("${from}" from_pattern)
    file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE "${from}" "${from_pattern}/*")
    list(LENGTH names found)
    if(found EQUAL 0)
      message(FATAL_ERROR "InstallShippedFiles: the shipped folder ${from} holds no file; "
                          "nothing was installed")
    endif()
    foreach(name IN LISTS names)
      list(APPEND sources "${from}/${name}")
      list(APPEND targets "${to_dir}${name}")
    endforeach()
  elseif(EXISTS "${from}")
    cmake_path(GET from FILENAME name)
    list(APPEND sources "${from}")
    list(APPEND targets "${to_dir}${name}")
  else()
    message(FATAL_ERROR "InstallShippedFiles: ${from} does not exist")
  endif()
endforeach()

list(LENGTH sources count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET sources ${i} source)
  list(GET targets ${i} path)
  set(installed "${INSTALL_DIR}/${path}")
  file(SHA256 "${source}" shipped_hash)
  set(recorded_name "shipped:${path}")
  set(recorded_hash "${${recorded_name}}")
  set("still_shipped:${path}" TRUE)

  present("${installed}" installed_present)
  if(NOT installed_present)
    cmake_path(GET installed PARENT_PATH folder)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${source}" "${installed}")
  elseif(NOT recorded_hash STREQUAL shipped_hash)
    # An installed file the build may not open has no hash ("") and so counts as the user's.
    hash_of_openable_file("${installed}" installed_hash)
    if(installed_hash STREQUAL shipped_hash)
      # Already the new one.
    elseif(NOT installed_hash STREQUAL "" AND installed_hash STREQUAL recorded_hash)
      replace_keeping_mode("${source}" "${installed}")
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

# Files shipped last time and no longer shipped leave the record; the build removes the ones still
# as shipped, so a program no longer offers them.
set(kept_paths "")
foreach(path IN LISTS recorded_paths)
  if(DEFINED "still_shipped:${path}")
    list(APPEND kept_paths "${path}")
    continue()
  endif()
  set(installed "${INSTALL_DIR}/${path}")
  present("${installed}" installed_present)
  if(NOT installed_present)
    continue()
  endif()
  hash_of_openable_file("${installed}" installed_hash)
  set(recorded_name "shipped:${path}")
  if(NOT installed_hash STREQUAL "" AND installed_hash STREQUAL "${${recorded_name}}")
    file(REMOVE "${installed}")
  else()
    message(NOTICE "No longer shipped, kept as you changed it: ${installed}")
  endif()
endforeach()

# Written whole and then renamed, so a stopped build leaves the old record rather than half of one.
list(SORT kept_paths)
set(text "")
foreach(path IN LISTS kept_paths)
  set(recorded_name "shipped:${path}")
  string(APPEND text "${${recorded_name}} ${path}\n")
endforeach()
file(MAKE_DIRECTORY "${INSTALL_DIR}")
file(WRITE "${record}.new" "${text}")
file(RENAME "${record}.new" "${record}")
