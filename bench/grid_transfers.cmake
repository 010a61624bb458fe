# A file of 10,000 and of 100,000 cases dropped on the grid; paste and export
# at the largest data limit.
veltrona_benchmark(grid_transfers_bench ${CMAKE_CURRENT_LIST_DIR}/LargeDataBench.h ${CMAKE_CURRENT_LIST_DIR}/GridTransfersBench.cpp)
