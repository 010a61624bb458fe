veltrona_benchmark(frequencies_bench ${CMAKE_CURRENT_LIST_DIR}/TimedRuns.h ${CMAKE_CURRENT_LIST_DIR}/ResidentMemory.h ${CMAKE_CURRENT_LIST_DIR}/FrequenciesBench.cpp)
