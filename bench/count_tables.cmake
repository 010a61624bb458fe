veltrona_benchmark(count_tables_bench ${CMAKE_CURRENT_LIST_DIR}/TimedRuns.h ${CMAKE_CURRENT_LIST_DIR}/GoodnessOfFitBench.cpp)
