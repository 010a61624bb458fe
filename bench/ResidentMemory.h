#pragma once

#include <malloc.h>

#include <cstring>
#include <fstream>
#include <string>

// The process's resident memory, for the benchmarks' peak figures (Linux).
//
// The kernel keeps one high-water mark per process, so a benchmark that ran
// earlier in the same process would hide a smaller peak of a later one. A
// MemoryPeak therefore hands the heap's free pages back to the system and
// restarts the high-water mark from the resident size at its construction
// (writing 5 to /proc/self/clear_refs); the difference is what the work
// since then held at its peak.

namespace veltrona::bench {

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); 0 when absent.
inline long StatusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0)
            return std::stol(line.substr(length));
    }
    return 0;
}

class MemoryPeak
{
public:
    MemoryPeak()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        startKilobytes_ = StatusKilobytes("VmRSS:");
    }

    // The resident size at construction, in MB.
    double StartMegabytes() const { return startKilobytes_ / 1024.0; }
    // The peak resident size since construction, in MB.
    static double PeakMegabytes() { return StatusKilobytes("VmHWM:") / 1024.0; }
    // How far the peak rose above the resident size at construction, in MB.
    double AboveStartMegabytes() const { return PeakMegabytes() - StartMegabytes(); }

private:
    long startKilobytes_ = 0;
};

}  // namespace veltrona::bench
