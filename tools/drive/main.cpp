#include <iostream>
#include <sstream>

#include "harness/Driver.h"

namespace {

std::optional<engine::Size> parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0, height = 0;
    char cross = 0;
    if (!(stream >> width >> cross >> height) || !stream.eof() || cross != 'x' || width < 1 || height < 1) return {};
    return engine::Size(width, height);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    const auto frameSize = argumentCount > 1 ? parseSize(arguments[1]) : platform::SdlWindow::DEFAULT_SIZE;
    if (argumentCount > 2 || !frameSize) {
        std::cerr << "Usage: qdr-drive [WIDTHxHEIGHT]\n";
        return EXIT_FAILURE;
    }
    qdr::Harness harness(*frameSize);
    qdr::drive(harness, std::cin, std::cout, std::cerr);
}
