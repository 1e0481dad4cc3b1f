target_link_libraries(test_${area} PRIVATE vornula_services ${CMAKE_DL_LIBS})
