# The Data Manager's variable list filled for a file of 5,000, 10,000 and
# 35,000 variables: the list model, the window's lists, and a row moved.
veltrona_benchmark(variable_list_bench ${CMAKE_CURRENT_LIST_DIR}/VariableListBench.cpp)
target_link_libraries(variable_list_bench PRIVATE veltrona_gui)
