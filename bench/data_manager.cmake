# The Data Manager: a file of 10,000 and of 100,000 cases read into the store
# and loaded into the grid, the time per case and the process's peak memory.
veltrona_benchmark(data_manager_bench ${CMAKE_CURRENT_LIST_DIR}/LargeDataBench.h ${CMAKE_CURRENT_LIST_DIR}/DataManagerBench.cpp)
