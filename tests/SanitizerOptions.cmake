cmake_policy(VERSION 3.21)
# The sanitizer options of the test command (scripts/sanitizer-options.sh) from a checkout whose
# path holds characters the sanitizer's option parser splits at or quotes with: the script and the
# suppressions file are copied into such a folder, and a small program built with the sanitizer
# runs with the options the script sets. It deletes through a base of another size, which the
# options allow, so it ends cleanly only with every option read; a suppressions file made
# unreadable to the parser then stops it, so the file named is the one read. Run as a test:
#   cmake -DGALVORA_SOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DSCENARIO=... -P SanitizerOptions.cmake
if(SCENARIO STREQUAL "space-brackets")
  set(folder "my copy [1]")
elseif(SCENARIO STREQUAL "comma-colon-apostrophe")
  set(folder "it's a, b: c")
elseif(SCENARIO STREQUAL "double-quote")
  set(folder "the \"copy\"")
elseif(SCENARIO STREQUAL "both-quotes")
  set(folder "it's the \"copy\"")
else()
  message(FATAL_ERROR "unknown SCENARIO \"${SCENARIO}\"")
endif()
set(checkout "${WORK_DIR}/${folder}/galvora")

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${GALVORA_SOURCE_DIR}/scripts/sanitizer-options.sh" DESTINATION "${checkout}/scripts")
file(COPY "${GALVORA_SOURCE_DIR}/tests/sanitizer/webengine.supp" DESTINATION "${checkout}/tests/sanitizer")
file(WRITE "${checkout}/probe.cpp" "struct Base { int a; };
struct Derived : Base { int b[16]; };
int main()
{
    Base* p = new Derived;
    delete p;
    return 0;
}
")
execute_process(COMMAND "${CXX}" -fsanitize=address -o "${checkout}/probe" "${checkout}/probe.cpp"
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the probe failed:\n${output}")
endif()

function(run_probe out_result out_output)
  execute_process(COMMAND bash -c "source \"$1/scripts/sanitizer-options.sh\" && \"$1/probe\"" probe
                          "${checkout}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

run_probe(result output)
if(SCENARIO STREQUAL "both-quotes")
  # The parser knows no escapes: such a path is refused by name, not passed on cut.
  string(FIND "${output}" "cannot be given a path that holds both kinds of quote: ${checkout}/" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "a path with both kinds of quote was not refused (exit ${result}):\n${output}")
  endif()
  return()
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the sanitizer did not take the options (exit ${result}):\n${output}")
endif()

file(WRITE "${checkout}/tests/sanitizer/webengine.supp" "not a suppression\n")
run_probe(result output)
string(FIND "${output}" "failed to parse suppressions" at)
if(result EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the sanitizer did not read the suppressions file (exit ${result}):\n${output}")
endif()
