# The DejaVu fonts that the art's text is drawn from at build time: the
# plain and bold faces of fonts-dejavu-core, and the other faces (the bold
# italic serif of Quillmere's titles) of fonts-dejavu-extra. DEJAVU_DIR is
# where they are.
set(DEJAVU_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of the DejaVu fonts")

# dejavu_fonts(VAR <file>...): VAR is the files' paths in DEJAVU_DIR; a file
# that is missing stops the configuration with one line naming its package.
function(dejavu_fonts var)
  set(paths "")
  foreach(file IN LISTS ARGN)
    set(path "${DEJAVU_DIR}/${file}")
    if(NOT EXISTS "${path}")
      set(package fonts-dejavu-extra)
      if(file MATCHES "^DejaVu(Sans|SansMono|Serif)(-Bold)?\\.ttf$")
        set(package fonts-dejavu-core)
      endif()
      message(FATAL_ERROR "${path} is missing: install ${package} or set DEJAVU_DIR")
    endif()
    list(APPEND paths "${path}")
  endforeach()
  set(${var} "${paths}" PARENT_SCOPE)
endfunction()
