veltrona_benchmark(logistic_regression_bench ${CMAKE_CURRENT_LIST_DIR}/TimedRuns.h ${CMAKE_CURRENT_LIST_DIR}/LogisticRegressionBench.cpp)
