# The web build: every game as a page (scripts/web.sh). The same libraries
# as on the desktop, compiled to WebAssembly; the host around them is the
# browser's (platform/*/web_*.cpp and web_host.js), chosen here at build
# time. SDL2, libpng and zlib come from WEB_DEPS_PREFIX, built for the web
# from Debian's sources; SDL2 gives only its key names and types.

# Threads everywhere: the GPU's workers become Web Workers. The page then
# needs cross-origin isolation (web/serve.py sends the headers).
add_compile_options(-pthread)
add_link_options(-pthread)
# The same rounding as every other build: nothing contracted into fused
# multiply-adds.
add_compile_options(-ffp-contract=off)
# WebAssembly's 128-bit SIMD (every current browser has it): the compiler
# may use it in any loop, and the portable SIMD layer's WASM target needs it.
add_compile_options(-msimd128)

set(WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# The link of a game's page: a .js beside its .wasm, loaded by our own page
# (web/game.html). main runs on a worker of its own, so it may block as on
# the desktop (waiting for the GPU, pacing frames) while the page's thread
# draws and takes the input. One fixed memory: the GPU heap alone is 512 MiB.
function(add_web_page_options target)
  target_link_options(${target} PRIVATE
    -sPROXY_TO_PTHREAD=1 -sPTHREAD_POOL_SIZE=4 -sINITIAL_MEMORY=1024MB -sALLOW_MEMORY_GROWTH=0
    -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web,worker
    -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall -sEXPORTED_FUNCTIONS=_main,_webScancodeFor
    --js-library ${WEB_DIR}/web_host.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/web_host.js)
endfunction()

# The games link their three libraries as a group (add_game); the web's
# linker finds symbols across archives in any order, so the group is only
# marked.
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
