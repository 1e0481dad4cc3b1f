# The terminal, speaker and transcript tests run real programs: a small demo
# game of their own (colours, panel-like rows, tones, a line read) and, for
# the tests of every way out, both games.
add_executable(vornula_terminal_demo ${area_dir}/demo/demo_game.cpp)
target_link_libraries(vornula_terminal_demo PRIVATE vornula_terminal)

find_package(PkgConfig REQUIRED)
pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
target_link_libraries(test_${area} PRIVATE vornula_terminal PkgConfig::VTERM util)
add_dependencies(test_${area} vornula_terminal_demo vornula1 vornula2)
target_compile_definitions(test_${area} PRIVATE
  DEMO_PROGRAM="$<TARGET_FILE:vornula_terminal_demo>"
  FIRST_GAME="$<TARGET_FILE:vornula1>"
  SECOND_GAME="$<TARGET_FILE:vornula2>")
# The release the programs' --version must report.
target_compile_definitions(test_${area} PRIVATE VORNULA_VERSION="${PROJECT_VERSION}")
# The start under failing memory preloads the tests' own library.
add_dependencies(test_${area} vornula_fail_nth_alloc)
target_compile_definitions(test_${area} PRIVATE
  FAIL_NTH_ALLOC="$<TARGET_FILE:vornula_fail_nth_alloc>")
# They run the programs themselves.
set(area_labels real_programs)
