#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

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
    struct Result {
        // What the work returned, or gave to `finish`.
        double figure;
        double seconds;
        double peakMegabytes;
    };

    Child(std::string name, std::function<double()> work);

    Result run() const;
    // In the copy.
    [[noreturn]] static void serve(const std::string& name);
    [[noreturn]] static void finish(double figure);

private:
    std::string name;
};

// Called after each frame that any window presents.
inline std::function<void()> onFramePresented;

}  // namespace qdr::bench
