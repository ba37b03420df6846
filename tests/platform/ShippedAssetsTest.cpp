#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/Label.h"
#include "engine/Skeleton.h"
#include "platform/sdl/SdlAudio.h"
#include "support/SceneTest.h"

namespace qdr {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Whatever fails to load logs an error, which fails the test.
class ShippedAssets : public SceneTest {
protected:
    static Strings filesOfType(const std::string& extension) {
        Strings paths;
        const fs::path root = platform::assetRoot();
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            if (file.extension() == extension) paths.push_back(file.lexically_relative(root));
        }
        EXPECT_FALSE(paths.empty()) << extension;
        return paths;
    }

    platform::SdlFiles files;
};

TEST_F(ShippedAssets, ImagesAndFontsLoad) {
    for (const char* extension : {".png", ".jpg"}) {
        for (const std::string& image : filesOfType(extension)) director().assets().image(image);
    }
    for (const std::string& font : filesOfType(".ttf")) EXPECT_GT(Label::create("A", font, 20)->pointAt(1, 0).x, 5);
}

TEST_F(ShippedAssets, EveryAnimationShowsSomethingOfASaneSize) {
    for (const fs::path json : filesOfType(".json")) {
        const std::string name = json.stem();
        Skeleton* figure = scene().addChild(Skeleton::create(name));
        for (const auto& animation : director().assets().skeleton(name + ".json", name + ".atlas").animations) {
            figure->setAnimation(animation.name, false);
            Rect swept;
            for (float time = 0; time <= animation.length; time += director().getFrameInterval()) {
                swept = swept.unitedWith(figure->getBoundingBox());
                step();
            }
            EXPECT_TRUE(swept.width > 0 && swept.width < 5000 && swept.height < 5000) << name << " " << animation.name;
        }
    }
}

TEST_F(ShippedAssets, SoundsDecodeAndReachTheDeviceAndAMissingOneIsSkipped) {
    const fs::path output = temporaryFolder() / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const auto hasMadeSound = [&] {
        std::ifstream samples(output, std::ios::binary);
        return std::any_of(std::istreambuf_iterator(samples), {}, [](char byte) { return byte != 0; });
    };
    {
        platform::SdlAudio audio(files);
        audio.playEffect("none.mp3");
        for (const std::string& sound : filesOfType(".mp3")) {
            audio.playEffect(sound);
            audio.unloadEffect(sound);
        }
        audio.playMusic("audio/gameplay.mp3", true);
        for (int tries = 0; tries < 3000 && !hasMadeSound(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_TRUE(hasMadeSound());
    EXPECT_EQ(takeErrors(), Strings{"Cannot play none.mp3: the sound is missing or damaged"});
}

TEST_F(ShippedAssets, PlaySilentlyWithoutASoundDevice) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    platform::SdlAudio audio(files);
    audio.playMusic("audio/gameplay.mp3", true);
    audio.playEffect("audio/button.mp3");
    audio.stopMusic();
}

}  // namespace
}  // namespace qdr
