# Paste, a file dropped on the grid and the export, at the largest data limit.
veltrona_benchmark(grid_transfers_bench ${CMAKE_CURRENT_LIST_DIR}/GridTransfersBench.cpp)
