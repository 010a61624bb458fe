#pragma once

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace veltrona {

// Cases a chunk: a data set of the default size is one chunk.
inline constexpr int ChunkCases = 4096;

// Sums over n cases, chunk by chunk, on as many threads as the machine has
// cores: sumChunk(begin, end, part) forms the sums of cases begin .. end - 1
// in case order into a value-initialized part, and add(total, part) adds a
// chunk's sums to those of the chunks before it, in chunk order. So the
// total is the same to the bit whatever the number of threads. A single
// chunk is summed on the calling thread straight into total.
template <typename Sums, typename SumChunk, typename Add>
void SumByChunks(int n, Sums &total, SumChunk sumChunk, Add add)
{
    const int chunks = (n + ChunkCases - 1) / ChunkCases;
    if (chunks <= 1) {
        total = Sums();
        sumChunk(0, n, total);
        return;
    }
    std::vector<Sums> parts(static_cast<size_t>(chunks));
    std::atomic<int> next{0};
    const auto work = [&]() {
        for (int c = next.fetch_add(1); c < chunks; c = next.fetch_add(1))
            sumChunk(c * ChunkCases, std::min(n, (c + 1) * ChunkCases), parts[static_cast<size_t>(c)]);
    };
    const int threads = std::min(chunks, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        // A thread that cannot be started leaves its chunks to the others.
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break;
        }
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
    total = parts[0];
    for (int c = 1; c < chunks; ++c)
        add(total, parts[static_cast<size_t>(c)]);
}

}  // namespace veltrona
