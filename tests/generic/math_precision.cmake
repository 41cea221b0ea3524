# Fails when the framework's or a game's library calls a math function of
# another precision than double. The games' rules do their trigonometry and
# square roots in double and round the result to float; a float overload
# (sinf, atan2f, ...) rounds differently now and then, and one float step off
# grows through a game's state. Reads the undefined symbols of each library,
# as `nm -u` lists them.
#
#   cmake -DNM=<nm> -DLIBRARIES="name=path;..." -P math_precision.cmake

cmake_policy(VERSION 3.22)

# The functions whose result depends on the precision they compute in (the
# exact ones, floorf, fabsf and the like, are left alone), in float and in
# long double.
set(rounding_functions
  sin cos tan asin acos atan atan2 sincos sinh cosh tanh asinh acosh atanh
  exp exp2 expm1 log log2 log10 log1p pow sqrt cbrt hypot fmod remainder
  erf erfc lgamma tgamma)

# The documented computations that want another precision, as library:symbol.
set(allowed
  # dist2d and dist3d take the square root of a float sum in double; the
  # compiler narrows that to sqrtf, which gives the same float for every input.
  generic:sqrtf generic_fixedprojection:sqrtf
  # Coilrun's target heading is atan2 in single precision.
  coilrun:atan2f)

set(pattern "")
foreach(f IN LISTS rounding_functions)
  string(APPEND pattern "|${f}f|${f}l|__${f}f_finite|__${f}l_finite")
endforeach()
string(SUBSTRING "${pattern}" 1 -1 pattern)

set(failures "")
foreach(entry IN LISTS LIBRARIES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  execute_process(COMMAND "${NM}" -u "${path}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} -u ${path} failed (${status})")
  endif()
  string(REGEX MATCHALL "U [A-Za-z_0-9]+" symbols "${listing}")
  list(REMOVE_DUPLICATES symbols)
  foreach(symbol IN LISTS symbols)
    string(SUBSTRING "${symbol}" 2 -1 symbol)
    if(symbol MATCHES "^(${pattern})$" AND NOT "${name}:${symbol}" IN_LIST allowed)
      string(APPEND failures "\n  ${name} calls ${symbol}")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "math of another precision than double:${failures}\n"
    "Widen the argument and call the double function (generic/roundedtrig.h), "
    "or add the documented exception to the list in this script.")
endif()
list(LENGTH LIBRARIES count)
message(STATUS "${count} libraries call only double-precision math, or documented exceptions")
