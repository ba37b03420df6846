#include "platform/sdl/Bitmap.h"

#include <SDL_image.h>

#include <fstream>

#include "support/SceneTest.h"

namespace qdr {
namespace {

using namespace engine;
using platform::Bitmap;

using Pictures = SceneTest;

// Each is a pixel longer than any texture, and yet small to decode. The damaged one cannot be decoded at all, so only
// the check of its header can tell its size.
TEST_F(Pictures, OneLargerThanAnyTextureIsADamagedInstallation) {
    const std::string wide = temporaryFolder() / "wide.png";
    const std::string tall = temporaryFolder() / "tall.jpg";
    const std::string damaged = temporaryFolder() / "damaged.png";
    ASSERT_TRUE(Bitmap(16385, 1, WHITE).saveAsPng(wide));
    // The signature and the header chunk, then something else where the data should be.
    std::string header(33, '\0');
    std::ifstream(wide, std::ios::binary).read(header.data(), header.size());
    writeAsset("damaged.png", header + "no pixels here");
    Bitmap column(1, 16385, WHITE);
    const platform::Owned<SDL_Surface> view(
        SDL_CreateRGBSurfaceWithFormatFrom(&column.at(0, 0), 1, 16385, 32, column.pitch(), SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SaveJPG(view.get(), tall.c_str(), 90), 0);

    director().assets().preloadImages({"tall.jpg"});
    EXPECT_EQ(director().assets().image("tall.jpg"), nullptr);
    EXPECT_EQ(director().assets().image("wide.png"), nullptr);
    EXPECT_EQ(director().assets().image("damaged.png"), nullptr);
    EXPECT_EQ(takeBoxes(), Strings{"Cannot load tall.jpg: the image is missing or damaged|Damaged installation"});
    EXPECT_EQ(takeErrors(), (Strings{"Cannot load " + tall + ": the picture is 1x16385, larger than any texture",
                                     "Cannot load tall.jpg: the image is missing or damaged",
                                     "Cannot load " + wide + ": the picture is 16385x1, larger than any texture",
                                     "Cannot load wide.png: the image is missing or damaged",
                                     "Cannot load " + damaged + ": the picture is 16385x1, larger than any texture",
                                     "Cannot load damaged.png: the image is missing or damaged"}));
}

}  // namespace
}  // namespace qdr
