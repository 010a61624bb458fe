# The data-entry grid at the largest data limit: set-up, filling it from
# text, a change of procedure with save and restore, and the resident memory
# each needs above the empty program.
veltrona_benchmark(grid_bench ${CMAKE_CURRENT_LIST_DIR}/ResidentMemory.h ${CMAKE_CURRENT_LIST_DIR}/GridBench.cpp)
