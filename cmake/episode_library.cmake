# An episode's library, as both games are built: the game's own routines at
# the top of its folder, its places in places/, its item menus in items/,
# on the shared rules, with its own texts' catalog. Each back end's
# program links it and the tests play it in-process.
function(vornula_episode_library number)
  vornula_sources(sources *.cpp places/*.cpp items/*.cpp)
  add_library(vornula_episode${number} STATIC ${sources})
  target_link_libraries(vornula_episode${number} PUBLIC vornula_common)
  vornula_game_catalog(vornula_episode${number} vornula${number} ep${number})
endfunction()
