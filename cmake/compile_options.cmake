# vornula_compile_options(): how every file of the tree is compiled, set
# once at the top for all the folders under it: the warnings (errors with
# VORNULA_WERROR), the instrumentation a kind of build asks for, and the
# page's optimisation for size.
function(vornula_compile_options)
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
  if(VORNULA_WERROR)
    add_compile_options(-Werror)
  endif()
  if(VORNULA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  if(VORNULA_COVERAGE)
    # Counted atomically: the programs' threads (the speaker's) would
    # otherwise tear the counts, which gcov then reads as negative.
    add_compile_options(--coverage -fprofile-update=atomic)
    add_link_options(--coverage)
  endif()
  if(VORNULA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
  endif()
  if(EMSCRIPTEN)
    # Optimised across the whole program at its link (Debian's emscripten
    # carries its libraries built for it too): the console's and the games'
    # small calls are inlined or merged across the libraries, which saves
    # about a tenth of the WebAssembly a player downloads. The game ends
    # by unwinding, so exceptions are on.
    add_compile_options(-Oz -flto -fexceptions)
  endif()
endfunction()
