/*
 * Goes through the asset folder by file extension and puts each image, font, skeleton and sound
 * through the code that the game loads it with. Sound is checked by having SDL write its output to
 * a file instead of a device and looking for the loudest sample in it. A file added to the folder
 * is thus tested without being named here.
 */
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
    // Paths are relative to the asset root, which is the form that the loading calls take. Finding
    // none is a failure, as the loops over the result would otherwise pass without testing a
    // thing.
    static Strings filesOfType(const std::string& extension) {
        Strings paths;
        const fs::path root = platform::assetRoot();
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            if (file.extension() == extension) paths.push_back(file.lexically_relative(root));
        }
        EXPECT_FALSE(paths.empty()) << extension;
        return paths;
    }

    // The loudest sample that reaches the device, up to a moment after the first that is not silent.
    int peakOf(const std::function<void(Audio&)>& play) {
        const fs::path output = temporaryFolder() / "output.raw";
        // SDL reads both variables when audio is opened, so they must be set before SdlAudio is
        // made. They stay set afterwards, which is why a test that makes its own SdlAudio names
        // its driver too.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // Reads the whole file again from its start at each call, since the audio thread keeps
        // adding to it. The absolute value is taken as an int, so -32768 becomes 32768 without
        // overflow.
        const auto peakSoFar = [&] {
            std::ifstream samples(output, std::ios::binary);
            int peak = 0;
            for (std::int16_t sample = 0; samples.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
                peak = std::max(peak, std::abs(sample));
            }
            return peak;
        };
        platform::SdlAudio audio(files);
        play(audio);
        // Waits up to 30 seconds for the first sound, as decoding and the audio thread take their
        // time, and then 300 ms more for the louder part to follow.
        for (int tries = 0; tries < 3000 && peakSoFar() == 0; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return peakSoFar();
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
    // Takes each .json as a skeleton whose atlas has the same name, so a .json of another kind
    // would fail here.
    for (const fs::path json : filesOfType(".json")) {
        const std::string name = json.stem();
        Skeleton* figure = scene().addChild(Skeleton::create(name));
        for (const auto& animation : director().assets().skeleton(name + ".json", name + ".atlas").animations) {
            figure->setAnimation(animation.name, false);
            Rect swept;
            // Joins the boxes of all frames, so a figure may be empty at some moments but not
            // throughout. The end is included, which gives an animation of length 0 one look as
            // well.
            for (float time = 0; time <= animation.length; time += director().getFrameInterval()) {
                swept = swept.unitedWith(figure->getBoundingBox());
                step();
            }
            EXPECT_TRUE(swept.width > 0 && swept.width < 5000 && swept.height < 5000) << name << " " << animation.name;
        }
    }
}

TEST_F(ShippedAssets, SoundsDecodeAndReachTheDeviceAndAMissingOneIsSkipped) {
    const int peak = peakOf([](Audio& audio) {
        audio.playEffect("none.mp3");
        for (const std::string& sound : filesOfType(".mp3")) {
            audio.playEffect(sound);
            // Unloading right after the start must not upset a sound that is still playing or
            // waiting to be.
            audio.unloadEffect(sound);
        }
        audio.playMusic("audio/gameplay.mp3", true);
    });
    EXPECT_GT(peak, 0);
    // This being the only error also shows that each of the shipped sounds could be decoded.
    EXPECT_EQ(takeErrors(), Strings{"Cannot play none.mp3: the sound is missing or damaged"});
}

// Twenty equal copies add up to far more than one. A mix that was cut off at the limit would show
// the largest sample value, 32767. Playing after an unload also makes the effect load again.
TEST_F(ShippedAssets, AnEffectStartedManyTimesAtOnceDoesNotClip) {
    const int peak = peakOf([](Audio& audio) {
        audio.preloadEffect("audio/fire_arrow_hit_sound.mp3");
        audio.unloadEffect("audio/fire_arrow_hit_sound.mp3");
        for (int copy = 0; copy < 20; ++copy) audio.playEffect("audio/fire_arrow_hit_sound.mp3");
    });
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, INT16_MAX);
}

TEST_F(ShippedAssets, PlaySilentlyWithoutASoundDevice) {
    // No driver has this name, so opening the device fails and the calls below must pass without
    // an error.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    platform::SdlAudio audio(files);
    audio.playMusic("audio/gameplay.mp3", true);
    audio.playEffect("audio/button.mp3");
    audio.stopMusic();
}

}  // namespace
}  // namespace qdr
