target_link_libraries(test_${area} PRIVATE vornula_episode2 vornula_services)
# They run the programs themselves.
set(area_labels real_programs)
