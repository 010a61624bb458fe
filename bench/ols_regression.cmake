veltrona_benchmark(ols_regression_bench ${CMAKE_CURRENT_LIST_DIR}/TimedRuns.h ${CMAKE_CURRENT_LIST_DIR}/OlsRegressionBench.cpp)
