# Run when installing: a menu entry written with the installed program's
# full path, from the prefix given to the install (cmake --install
# --prefix), which may not be the one the tree was configured with.
#   vornula_entry      the entry's source, its programs named @GAMES_DIR@/…
#   vornula_games_dir  where the programs go: relative to the prefix, or whole
#   vornula_data_dir   the data's folder, likewise
#   vornula_written    the folder of the tree the entry is written into
foreach(dir games_dir data_dir)
  if(IS_ABSOLUTE "${vornula_${dir}}")
    set(${dir} "${vornula_${dir}}")
  else()
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${vornula_${dir}}")
  endif()
endforeach()
set(GAMES_DIR "${games_dir}")
get_filename_component(name "${vornula_entry}" NAME)
configure_file("${vornula_entry}" "${vornula_written}/${name}" @ONLY)
file(INSTALL DESTINATION "${data_dir}/applications" TYPE FILE FILES "${vornula_written}/${name}")
