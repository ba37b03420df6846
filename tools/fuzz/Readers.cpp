/*
 * Feeds arbitrary bytes to one of the game's readers and aborts when the result breaks a rule that
 * the game relies on. QDR_READER chooses the reader for the whole process. A FormatError is a
 * proper outcome, while another exception escapes and ends the run.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Common.h"
#include "app/Field.h"
#include "battle/LevelFile.h"
#include "engine/SkeletonReader.h"

// Whatever the bytes, a reader gives either an error or data that the game can use without looking at it again.
namespace {

using engine::SkeletonData;

void expect(bool condition) {
    if (!condition) std::abort();
}

void fuzzLevel(const std::string& text) {
    for (const qdr::LevelEntry& entry : qdr::parseLevel(qdr::Common::splitString(text, '\n'), "fuzz")) {
        // Entries without a zombie may have any row, as their row is not checked.
        expect(entry.second >= 1 && (!entry.zombie || qdr::field::Cell{entry.row, 0}.isOnGrid()));
    }
}

void fuzzAtlas(const std::string& text) {
    const engine::Atlas atlas = engine::readAtlas(text);
    for (const auto& entry : atlas.regions) {
        const engine::Rect& region = entry.second;
        // Regions must lie wholly within the page. Touching its far edges is allowed.
        expect(region.x >= 0 && region.y >= 0 && region.right() <= atlas.pageSize.width &&
               region.top() <= atlas.pageSize.height);
    }
}

// The input is an atlas followed by its skeleton.
void fuzzSkeleton(const std::string& text) {
    // Without a brace, find() gives npos and the minimum is the size: all the text is then the
    // atlas, and the skeleton is empty.
    const std::size_t start = std::min(text.find('{'), text.size());
    const SkeletonData data = engine::readSkeleton(text.substr(start), engine::readAtlas(text.substr(0, start)));
    // A parent comes before its children, so one pass in order can place the bones. Bone 3 may
    // hang from bone 2, but not from bone 3 or 4.
    for (int bone = 0; bone < std::ssize(data.bones); ++bone) expect(data.bones[bone].parent < bone);
    for (const SkeletonData::Slot& slot : data.slots) expect(slot.bone >= 0 && slot.bone < std::ssize(data.bones));
    for (const SkeletonData::Animation& animation : data.animations) {
        expect(animation.length > 0);
        for (const auto& track : animation.boneTracks)
            expect(!track.keys.empty() && track.bone < std::ssize(data.bones));
        for (const auto& track : animation.slotTracks) {
            // A track with a bad slot makes at() throw std::out_of_range, which the handler below
            // does not catch.
            for (const auto& key : track.keys)
                expect(key.attachment < std::ssize(data.slots.at(track.slot).attachments));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Read once, as the function is called again for each input.
    static const char* const variable = std::getenv("QDR_READER");
    static const std::string reader = variable ? variable : "level";
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    const std::string text(bytes, bytes + size);
    try {
        if (reader == "level") fuzzLevel(text);
        if (reader == "atlas") fuzzAtlas(text);
        if (reader == "skeleton") fuzzSkeleton(text);
    } catch (const engine::FormatError& error) {
        // A refusal must say something about its reason.
        expect(*error.what() != '\0');
    }
    return 0;
}
