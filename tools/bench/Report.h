#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace qdr::bench {

// What a measured process writes to its standard output, as its last deed.
struct Report {
    double figure = 0;
    double peakMegabytes = 0;
};

// The peak is read here, because the one that a parent is given includes the parent's own memory from before the exec.
[[noreturn]] inline void finishWith(double figure) {
    Report report{figure};
    std::FILE* status = std::fopen("/proc/self/status", "r");
    for (char line[256]; status && std::fgets(line, sizeof line, status);) {
        if (std::sscanf(line, "VmHWM: %lf", &report.peakMegabytes) == 1) report.peakMegabytes /= 1024;
    }
    std::_Exit(write(STDOUT_FILENO, &report, sizeof report) == sizeof report ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace qdr::bench
