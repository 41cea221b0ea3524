# embed_mesh(TARGET NAME FILE [QUADS])
#
# Compiles the Wavefront OBJ model FILE into TARGET in the games' mesh asset
# form: NAMEvertexcount, NAMEvertexarray, NAMEtexturearray and
# NAMEnormalarray, declared in the generated header NAMEmesh.h:
#
#   embed_mesh(zephloop car meshes/car.obj)   ->  #include "carmesh.h"
#
# Polygons become triangles (fans), or with QUADS every face must be a quad.
function(embed_mesh target name file)
  cmake_parse_arguments(ARG "QUADS" "" "" ${ARGN})
  get_filename_component(file "${file}" ABSOLUTE)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded")
  set(header "${dir}/${name}mesh.h")
  set(source "${dir}/${name}mesh.cpp")
  set(quads "")
  if(ARG_QUADS)
    set(quads "--quads")
  endif()
  file(MAKE_DIRECTORY "${dir}")
  add_custom_command(
    OUTPUT "${header}" "${source}"
    COMMAND objmesh "${file}" ${name} "${header}" "${source}" ${quads}
    DEPENDS objmesh "${file}"
    COMMENT "Converting mesh ${name} from ${file}"
    VERBATIM)
  add_generated_objects(${target} "${target}_${name}mesh" "${dir}" "${source}" "${header}")
endfunction()
