# Fails when a library or a game's program holds a fused multiply-add
# instruction. One fused step rounds once where the source rounds twice, so
# a compiler that contracts a*b+c (GCC does by default on ARM64, Clang within
# an expression) changes a game's state and its pictures on one CPU and not
# on another; every source is built with -ffp-contract=off (the top-level
# CMakeLists.txt). Reads each file's disassembly, as `objdump -d` gives it.
#
#   cmake -DOBJDUMP=<objdump> -DFILES="name=path;..." -P fused_multiply_add.cmake

cmake_policy(VERSION 3.22)

# The fused instructions of x86-64 (FMA3 and FMA4, scalar and packed) and
# of ARM64 (scalar and vector).
set(fused "v?fn?madd[0-9a-z]*|v?fn?msub[0-9a-z]*|vfmaddsub[0-9a-z]*|vfmsubadd[0-9a-z]*|fmadd|fmsub|fnmadd|fnmsub|fmla|fmls")

set(failures "")
foreach(entry IN LISTS FILES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  execute_process(COMMAND "${OBJDUMP}" -d --no-show-raw-insn "${path}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -d ${path} failed (${status})")
  endif()
  # An instruction line: address, colon, tab, mnemonic.
  string(REGEX MATCHALL "\n *[0-9a-f]+:\t(${fused})[ \t\n]" found "${listing}")
  list(LENGTH found count)
  if(count GREATER 0)
    string(APPEND failures "\n  ${name}: ${count}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "fused multiply-add instructions:${failures}\n"
    "Some source is built without -ffp-contract=off, or calls a fused operation itself.")
endif()
list(LENGTH FILES count)
message(STATUS "${count} libraries and programs hold no fused multiply-add")
