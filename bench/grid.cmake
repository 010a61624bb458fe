# The data-entry grid at the largest data limit: set-up, a change of
# procedure with save and restore, and the process's peak memory.
veltrona_benchmark(grid_bench ${CMAKE_CURRENT_LIST_DIR}/GridBench.cpp)
