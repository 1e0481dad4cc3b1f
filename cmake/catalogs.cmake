# The translators' catalogs compiled into the programs: po/<code>/<name>.po
# of each language, made into constant tables by tools/catalog_source.py at
# build time, so that no program reads a catalog at run time.
include_guard(GLOBAL)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Kept for every folder, where the found interpreter is not seen.
set(VORNULA_PYTHON ${Python3_EXECUTABLE} CACHE INTERNAL "The build's python3")

# vornula_catalog(TARGET NAME NAMESPACE FUNCTION [EMPTY] [BLOBS DIR]): the
# catalog NAME, po/<code>/NAME.po of every language found, compiled into
# TARGET as `const vornula::Catalogs& NAMESPACE::FUNCTION()`. EMPTY leaves
# its tables out; BLOBS writes each language's tables into DIR as
# NAME.<code>.catalog, the form the page fetches.
function(vornula_catalog target name namespace function)
  cmake_parse_arguments(PARSE_ARGV 4 arg "EMPTY" "BLOBS" "")
  get_filename_component(top ${CMAKE_CURRENT_FUNCTION_LIST_DIR} DIRECTORY)
  # A new language's folder is found at the next build.
  file(GLOB po_files CONFIGURE_DEPENDS ${top}/po/*/${name}.po)
  # Named for the catalog too: a library may compile in more than one.
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}_catalog.cpp)
  set(outputs ${out})
  set(options "")
  if(arg_EMPTY)
    list(APPEND options --empty)
  endif()
  if(arg_BLOBS)
    list(APPEND options --blobs ${arg_BLOBS})
    foreach(po_file ${po_files})
      get_filename_component(po_dir ${po_file} DIRECTORY)
      get_filename_component(code ${po_dir} NAME)
      list(APPEND outputs ${arg_BLOBS}/${name}.${code}.catalog)
    endforeach()
  endif()
  set(tool ${top}/tools/catalog_source.py)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${VORNULA_PYTHON} ${tool} ${out} ${namespace} ${function} ${options} ${po_files}
    DEPENDS ${tool} ${po_files}
    COMMENT "The catalog ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# vornula_game_catalog(GAME_LIBRARY NAME NAMESPACE): the game's own texts,
# NAMESPACE::catalogs(), as the library GAME_LIBRARY_catalogs, which the
# game's library links. Where VORNULA_CATALOG_BY_PROGRAM is set (the
# page's build), each program links it or GAME_LIBRARY_apart instead: an
# empty catalog, each language's tables kept in GAME_LIBRARY's folder as
# NAME.<code>.catalog for the page to fetch when it is chosen.
function(vornula_game_catalog game name namespace)
  add_library(${game}_catalogs STATIC)
  target_link_libraries(${game}_catalogs PUBLIC vornula_console)
  vornula_catalog(${game}_catalogs ${name} ${namespace} catalogs)
  if(VORNULA_CATALOG_BY_PROGRAM)
    add_library(${game}_apart STATIC)
    target_link_libraries(${game}_apart PUBLIC vornula_console)
    vornula_catalog(${game}_apart ${name} ${namespace} catalogs EMPTY BLOBS
                    ${CMAKE_CURRENT_BINARY_DIR})
  else()
    target_link_libraries(${game} PUBLIC ${game}_catalogs)
  endif()
endfunction()
