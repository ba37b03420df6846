/*
 * Runs the benchmarks, with the measured work done in a freshly executed copy of this program.
 * Constructing a Child registers its work by name, and run() starts the copy with "--child" and
 * that name. There main() hands over to serve(), which does the work and sends a Report down the
 * pipe that run() is reading. The copy must construct the same Child before main() starts, or
 * serve() finds no work of that name.
 */
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "bench/Bench.h"

// The linker sends every call of SDL_RenderPresent here, which lets the real loop be measured without a hook in it.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
// The callback runs after the real call has returned, so the time it sees includes the presenting.
extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    if (qdr::bench::onFramePresented) qdr::bench::onFramePresented();
}
// NOLINTEND(bugprone-reserved-identifier)

namespace qdr::bench {
namespace {

// Built on first use, so that a Child constructed during static initialization finds it ready.
std::map<std::string, std::function<double()>>& children() {
    static std::map<std::string, std::function<double()>> byName;
    return byName;
}

}  // namespace

void finishDrawing() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes the renderer carry out the drawing it has queued.
    SDL_RenderReadPixels(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof pixel);
}

Child::Child(std::string name, std::function<double()> work) : name(std::move(name)) {
    // A bare name would be the parameter, which has been moved from.
    children()[this->name] = std::move(work);
}

Child::Result Child::run() const {
    Result result{};
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) std::abort();
    pid_t child = 0;
    // Covers the fork, the exec, the work and the arrival of the report, but not the wait for the
    // exit.
    result.seconds = secondsTaken([&] {
        child = fork();
        if (child == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--child", name.c_str(), nullptr);
            // Reached when the exec fails. It skips the exit handlers copied from the parent.
            std::_Exit(EXIT_FAILURE);
        }
        // With this end still open here, the read would hang if the child died without a report.
        // Closed, it returns 0 and the parent aborts.
        close(pipeEnds[1]);
        if (read(pipeEnds[0], static_cast<Report*>(&result), sizeof(Report)) != sizeof(Report)) std::abort();
    });
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return result;
}

void Child::serve(const std::string& name) {
    finishWith(children().at(name)());
}

}  // namespace qdr::bench

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--child") qdr::bench::Child::serve(argv[2]);

    // Away from the player's speakers and save. Windows are real where there is a display.
    const auto folder = std::filesystem::temp_directory_path() / ("qdr-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    setenv("TMPDIR", folder.c_str(), 1);
    // The last argument 0 keeps a driver that the caller has chosen.
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(folder);
}
