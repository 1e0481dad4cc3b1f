# The whole games' keys, read from the replays' .keys files: for the tests
# and for the benchmarks, which may be built without the tests.
if(NOT TARGET vornula_whole_games)
  add_library(vornula_whole_games STATIC ${PROJECT_SOURCE_DIR}/tests/support/whole_games.cpp
                                         ${PROJECT_SOURCE_DIR}/tests/replays/replay.cpp)
  target_include_directories(vornula_whole_games PUBLIC ${PROJECT_SOURCE_DIR}/tests/support
                             PRIVATE ${PROJECT_SOURCE_DIR}/tests/replays)
  target_compile_definitions(vornula_whole_games PRIVATE
                             VORNULA_REPLAY_DIR="${PROJECT_SOURCE_DIR}/tests/replays")
endif()
