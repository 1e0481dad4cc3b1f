target_link_libraries(test_${area} PRIVATE vornula_episode1 vornula_episode2)
