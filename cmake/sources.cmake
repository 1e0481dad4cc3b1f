# vornula_sources(VAR GLOB... [EXCEPT GLOB...]): the files of this folder
# that the first GLOBs match and the EXCEPT ones do not (a folder's programs
# and tools, built apart from its library). The globs are looked at again
# at each build, so a source added to or removed from a folder needs no
# change to the build.
function(vornula_sources var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE globs)
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  if(arg_EXCEPT)
    list(TRANSFORM arg_EXCEPT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE globs)
    file(GLOB left_out ${globs})
    if(left_out)
      list(REMOVE_ITEM sources ${left_out})
    endif()
  endif()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
