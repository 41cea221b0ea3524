# embed_png(TARGET NAME FILE)
#
# Compiles the PNG file FILE into TARGET as the byte array NAMEtexture_bin,
# declared with its size NAMEtexture_bin_size in the generated header
# NAMEtexture.h, which TARGET and its users include by its bare name:
#
#   embed_png(coilrun world art/world.png)   ->  #include "worldtexture.h"
#
# FILE may be a source file or the output of a custom command of the same
# directory. The array lives in an object library of its own, so that the
# generating command belongs to exactly one target.
function(embed_png target name file)
  get_filename_component(file "${file}" ABSOLUTE)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded")
  set(header "${dir}/${name}texture.h")
  set(source "${dir}/${name}texture.cpp")
  file(MAKE_DIRECTORY "${dir}")
  add_custom_command(
    OUTPUT "${header}" "${source}"
    COMMAND embed "${file}" "${name}texture_bin" "${header}" "${source}"
    DEPENDS embed "${file}"
    COMMENT "Embedding ${name}texture_bin from ${file}"
    VERBATIM)
  add_generated_objects(${target} "${target}_${name}texture" "${dir}" "${source}" "${header}")
endfunction()
