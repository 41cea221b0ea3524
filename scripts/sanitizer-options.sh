# Sourced by the scripts that run the sanitizer build: every report stops
# the program with its stack, and leaks are reported at exit. Options
# already set in the environment are kept.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:strict_init_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Windows are drawn in software: SDL's GL path loads Mesa and unloads it at
# the end, and what Mesa keeps for the process then reads as leaked.
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_FRAMEBUFFER_ACCELERATION="${SDL_FRAMEBUFFER_ACCELERATION:-0}"
# Leaks that third-party libraries keep for the process (see the file).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-third-party.supp:print_suppressions=0}"
