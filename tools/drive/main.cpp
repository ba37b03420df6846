/*
 * Plays the game by commands from the standard input, with answers on the standard output and
 * logged errors on the standard error. The arguments choose the store and the frame size, then
 * drive() runs until the input ends.
 */
#include <iostream>
#include <sstream>

#include "harness/Driver.h"
#include "platform/sqlite/SqliteSettingsStore.h"

namespace {

std::optional<engine::Size> parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0, height = 0;
    char cross = 0;
    // Reading the height must reach the end of the text, so "800x600" passes, while "800x600px"
    // and "0x600" give nothing.
    if (!(stream >> width >> cross >> height) || !stream.eof() || cross != 'x' || width < 1 || height < 1) return {};
    return engine::Size(width, height);
}

// The game's own store on the given file, so that a run makes the very writes that the game makes.
std::unique_ptr<engine::SettingsStore> openSave(const char* file) {
    auto store = std::make_unique<platform::SqliteSettingsStore>(
        [](const std::string& text, const std::string& title) { std::cerr << title << ": " << text << '\n'; });
    store->open(file);
    return store;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    std::vector<std::string> words(arguments + 1, arguments + argumentCount);
    std::unique_ptr<engine::SettingsStore> store;
    if (words.size() > 1 && words[0] == "--save") {
        store = openSave(words[1].c_str());
        words.erase(words.begin(), words.begin() + 2);
    }
    // The save option has been erased by now, so the first word left can only be a size. A lone
    // "--save" fails as one.
    const auto frameSize = words.empty() ? platform::SdlWindow::DEFAULT_SIZE : parseSize(words[0]);
    if (words.size() > 1 || !frameSize) {
        std::cerr << "Usage: qdr-drive [--save FILE] [WIDTHxHEIGHT]\n";
        return EXIT_FAILURE;
    }
    qdr::Harness harness(*frameSize, nullptr, std::move(store));
    qdr::drive(harness, std::cin, std::cout, std::cerr);
}
