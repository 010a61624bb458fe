veltrona_benchmark(descriptive_bench ${CMAKE_CURRENT_LIST_DIR}/TimedRuns.h ${CMAKE_CURRENT_LIST_DIR}/ResidentMemory.h ${CMAKE_CURRENT_LIST_DIR}/DescriptiveBench.cpp)
