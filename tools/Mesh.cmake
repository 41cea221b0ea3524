# embed_mesh(TARGET NAME FILE [QUADS] [ROWS_AS_AUTHORED])
#
# Compiles the Wavefront OBJ model FILE into TARGET in the games' mesh asset
# form: NAMEvertexcount, NAMEvertexarray, NAMEtexturearray and
# NAMEnormalarray, declared in the generated header NAMEmesh.h:
#
#   embed_mesh(zephloop car meshes/car.obj)   ->  #include "carmesh.h"
#
# Polygons become triangles (fans), or with QUADS every face must be a quad.
# Texture v is flipped to count from the top row, as the textures do; with
# ROWS_AS_AUTHORED it is kept as the OBJ file has it (from the bottom row),
# for a game that flips its meshes itself at set-up.
function(embed_mesh target name file)
  cmake_parse_arguments(ARG "QUADS;ROWS_AS_AUTHORED" "" "" ${ARGN})
  get_filename_component(file "${file}" ABSOLUTE)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded")
  set(header "${dir}/${name}mesh.h")
  set(source "${dir}/${name}mesh.cpp")
  set(options "")
  if(ARG_QUADS)
    list(APPEND options "--quads")
  endif()
  if(ARG_ROWS_AS_AUTHORED)
    list(APPEND options "--rows-as-authored")
  endif()
  file(MAKE_DIRECTORY "${dir}")
  add_custom_command(
    OUTPUT "${header}" "${source}"
    COMMAND objmesh "${file}" ${name} "${header}" "${source}" ${options}
    DEPENDS objmesh "${file}"
    COMMENT "Converting mesh ${name} from ${file}"
    VERBATIM)
  add_generated_objects(${target} "${target}_${name}mesh" "${dir}" "${source}" "${header}")
endfunction()
