# Run when installing, before anything is copied: every program the tree
# was configured for must be built. A tree that built only some (./play
# builds the one it plays) says which are missing and how to build them,
# rather than stopping midway with a file that cannot be found.
#   vornula_programs  the programs, each as NAME=FILE
#   vornula_tree      the build tree
set(missing "")
foreach(program IN LISTS vornula_programs)
  string(REGEX REPLACE "=.*" "" name "${program}")
  string(REGEX REPLACE "^[^=]*=" "" file "${program}")
  if(NOT EXISTS "${file}")
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " names)
  message(FATAL_ERROR "Not built: ${names}. Build every program first with\n"
                      "  cmake --build ${vornula_tree}\n"
                      "then install again.")
endif()
