# The whole games' keys, read from the replays' .keys files: for the tests
# and for the benchmarks, which may be built without the tests.
if(NOT TARGET vornula_whole_games)
  add_library(vornula_whole_games STATIC ${PROJECT_SOURCE_DIR}/tests/support/whole_games.cpp
                                         ${PROJECT_SOURCE_DIR}/tests/replays/replay.cpp
                                         ${PROJECT_SOURCE_DIR}/tests/replays/screen_colours.cpp)
  target_link_libraries(vornula_whole_games PRIVATE vornula_common)
  # GCC 12 at -O3 (the benchmarks' Release build) takes std::string's
  # operator+ in the replay's diff for an overlapping copy: a known false
  # alarm of its -Wrestrict.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(vornula_whole_games PRIVATE -Wno-restrict)
  endif()
  target_compile_definitions(vornula_whole_games PRIVATE
                             VORNULA_REPLAY_DIR="${PROJECT_SOURCE_DIR}/tests/replays")
endif()
