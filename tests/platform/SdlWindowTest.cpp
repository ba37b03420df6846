/*
 * Forces SDL onto its dummy video driver and checks that the window refuses to open, stays closed
 * and logs the reason as a single line.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Log.h"

namespace qdr {
namespace {

TEST(SdlWindow, DoesNotOpenWhereSdlCanOnlyDrawInSoftware) {
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel /*level*/, const std::string& line) { errors.push_back(line); });
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    platform::SdlWindow window;

    EXPECT_FALSE(window.open("", {}));
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot open a window: SDL can only draw in software here, and its "
                                               "software renderer cannot draw the game"});
    window.close();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // The sink refers to the local list of errors, so it has to go before the test returns.
    engine::setLogSink({});
}

}  // namespace
}  // namespace qdr
