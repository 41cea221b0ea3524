# add_generated_objects(TARGET NAME DIR SOURCE HEADER)
#
# Compiles the generated SOURCE (declared in HEADER, both in DIR) into an
# object library NAME of its own, so that the command generating them
# belongs to exactly one target, and puts its objects into TARGET itself
# (never again into its users); TARGET and its users include HEADER by its
# bare name.
function(add_generated_objects target name dir source header)
  add_library(${name} OBJECT "${source}" "${header}")
  target_include_directories(${name} PRIVATE "${dir}")
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${name}>)
  target_include_directories(${target} PUBLIC "${dir}")
endfunction()
