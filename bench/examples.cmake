veltrona_benchmark(examples_bench ${CMAKE_CURRENT_LIST_DIR}/ExamplesBench.cpp)
