veltrona_benchmark(summary_tests_bench ${CMAKE_CURRENT_LIST_DIR}/TimedRuns.h ${CMAKE_CURRENT_LIST_DIR}/WeightedMeanBench.cpp)
