#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/Report.h"

// The machine's speed and load are unknown, so most figures are ratios to a baseline that is measured alongside.
namespace qdr::bench {

template <class Work>
double secondsTaken(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Lets a benchmark play the game through one of the tests' fixtures.
template <class Fixture>
class Game final : public Fixture {
    void TestBody() override {}
};

// Returns when the current window's renderer has really drawn what it was given.
void finishDrawing();

// What needs a process that has loaded nothing yet runs in a copy of this program, as `qdr-bench --child NAME`.
class Child {
public:
    // The figure is what the work returned, or gave to `finishWith`.
    struct Result : Report {
        double seconds = 0;
    };

    Child(std::string name, std::function<double()> work);
    // Another program, which ends in `finishWith`.
    explicit Child(std::string program) : program(std::move(program)) {}

    Result run() const;
    // In the copy.
    [[noreturn]] static void serve(const std::string& name);

private:
    std::string program = "/proc/self/exe";
    std::string name;
};

// Called after each frame that any window presents.
inline std::function<void()> onFramePresented;

}  // namespace qdr::bench
