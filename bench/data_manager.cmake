# The Data Manager at the largest data limit: a 100,000-case file read into
# the store and loaded into the grid, and the process's peak memory.
veltrona_benchmark(data_manager_bench ${CMAKE_CURRENT_LIST_DIR}/DataManagerBench.cpp)
