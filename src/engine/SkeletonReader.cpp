/*
 * Turns the text of an atlas and of a skeleton into checked data, or throws a `FormatError`. The
 * atlas is needed first, since an attachment of a skeleton must name one of its regions.
 * `readSkeleton` then reads bones, slots and animations in that order, and turns the names it
 * meets into indexes into what is already stored. The `CHANNELS` table drives both setup poses and
 * animation keys, so both get their values through `readValues`.
 */
#include "engine/SkeletonReader.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// The limit holds for both signs: 1e6 passes, -1000001 throws. Atlas numbers come from a stream
// and are not held to it.
constexpr double LARGEST_NUMBER = 1e6;

// How a key's values combine with the bone's setup pose. Only `readBoneKey` looks at this; a
// bone's own setup values simply overwrite the defaults.
enum class Effect { Add, Multiply, Replace };

// A run of neighbouring values in a `BonePose` that the file sets under one name. A run has at
// most three values, which is the room in `BoneKey::values`.
struct Channel {
    const char* name;
    int firstValue;
    int valueCount;
    Effect effect;
};

// The runs depend on the order of `BoneValue`: "scale" starts at BONE_SCALE_X and takes in
// BONE_SCALE_Y only because that comes next.
constexpr std::array CHANNELS{
    Channel{"position", BONE_X, 2, Effect::Add},          Channel{"rotation", BONE_ROTATION, 1, Effect::Add},
    Channel{"scale", BONE_SCALE_X, 2, Effect::Multiply},  Channel{"color", BONE_RED, 3, Effect::Replace},
    Channel{"opacity", BONE_OPACITY, 1, Effect::Replace},
};

// In the order of `Ease`.
constexpr std::array EASE_NAMES{"inOut", "in", "out", "linear", "step"};

void require(bool condition, const std::string& problem) {
    if (!condition) throw FormatError(problem);
}

float number(const json& value) {
    const auto result = value.get<double>();
    if (std::abs(result) > LARGEST_NUMBER) throw FormatError("a number is out of range");
    return static_cast<float>(result);
}

// A loop over a plain `json` would also accept an object or a single number. Asking for the array
// type makes those throw.
const json::array_t& list(const json& value) {
    return value.get_ref<const json::array_t&>();
}

// The members of an object that may be left out.
const json::object_t& members(const json& parent, const char* key) {
    // Static because callers receive a reference to it, which has to outlive this call.
    static const json::object_t none;
    return parent.contains(key) ? parent[key].get_ref<const json::object_t&>() : none;
}

// A missing name throws, so callers can use the index unchecked. Of items with the same name, the
// first is found.
template <class Items>
int indexOf(const Items& items, const std::string& name, const char* kind) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    if (found == std::end(items)) throw FormatError(std::string("there is no ") + kind + " called " + name);
    return static_cast<int>(found - std::begin(items));
}

int attachmentIndex(const SkeletonData::Slot& slot, const json& name) {
    return name.is_null() ? SkeletonData::NONE : indexOf(slot.attachments, name.get<std::string>(), "attachment");
}

std::array<float, 3> readColor(const std::string& text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The length is tested before `text[0]` is read. Parsing must also stop exactly at the end,
    // which refuses "#12g456".
    require(text.size() == 7 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
            text + " is not a colour");
    // "#ff8000" gives 1, 128/255 (about 0.502) and 0.
    const auto part = [=](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {part(16), part(8), part(0)};
}

// Reads a channel's values from `fields`, starting at `next`, which it leaves just past them.
std::array<float, 3> readValues(const Channel& channel, const json& fields, std::size_t& next) {
    // A value outside an array serves for each number of the channel, so a bone's "scale": 2 means
    // 2 on both axes. Too short an array throws in `at`.
    const auto take = [&]() -> const json& { return fields.is_array() ? fields.at(next++) : fields; };
    if (channel.firstValue == BONE_RED) return readColor(take().get<std::string>());
    std::array<float, 3> values{};
    for (int i = 0; i < channel.valueCount; ++i) values[i] = number(take());
    require(channel.firstValue != BONE_OPACITY || (values[0] >= 0 && values[0] <= 1), "an opacity is not from 0 to 1");
    return values;
}

SkeletonData::Bone readBone(const json& source, const SkeletonData& data) {
    SkeletonData::Bone bone{source.at("name").get<std::string>()};
    if (source.contains("parent")) {
        // `data.bones` holds only the bones read so far, so a parent's index is lower than its
        // child's, and a bone cannot be its own ancestor.
        bone.parent = indexOf(data.bones, source["parent"].get<std::string>(), "earlier bone");
    }
    for (const Channel& channel : CHANNELS) {
        if (!source.contains(channel.name)) continue;
        std::size_t next = 0;
        // Channels that the bone leaves out keep the defaults of `Bone::setup`.
        std::copy_n(readValues(channel, source[channel.name], next).begin(), channel.valueCount,
                    bone.setup.begin() + channel.firstValue);
    }
    return bone;
}

SkeletonData::Slot readSlot(const json& source, const SkeletonData& data, const Atlas& atlas) {
    SkeletonData::Slot slot;
    slot.name = source.at("name").get<std::string>();
    slot.bone = indexOf(data.bones, source.at("bone").get<std::string>(), "bone");
    // The library keeps an object's members sorted by name, so attachment indexes follow that
    // order and not the order in the file.
    for (const auto& [name, box] : members(source, "attachments")) {
        // Without this check, `regions.at` would throw a `std::out_of_range`, which `readSkeleton`
        // does not translate.
        require(atlas.regions.contains(name), "the atlas has no region called " + name);
        const Rect area{number(box.at(0)), number(box.at(1)), number(box.at(2)), number(box.at(3))};
        slot.attachments.push_back({name, atlas.regions.at(name), area});
    }
    // This has to follow the loop above, because the name is looked up among the slot's
    // attachments. A null or absent name leaves the slot empty.
    if (source.contains("attachment")) slot.setupAttachment = attachmentIndex(slot, source["attachment"]);
    return slot;
}

template <class Keys>
void requireInOrder(const Keys& keys) {
    // Keys with equal times pass, and a track that gets through has at least one key.
    require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Keys::value_type::time),
            "a track's keys are missing or out of order");
}

SkeletonData::BoneKey readBoneKey(const json& source, const Channel& channel, const BonePose& setup) {
    // Element 0 is the time. For a scale key [0.5, 2, 3, "out"], `readValues` takes elements 1 and
    // 2 and leaves `next` at 3, where the ease is.
    std::size_t next = 1;
    SkeletonData::BoneKey key{number(source.at(0)), readValues(channel, source, next)};
    for (int i = 0; i < channel.valueCount; ++i) {
        // With a setup x of 10, a key of 5 is stored as 15. With a setup scale of 2, a key of 1.5
        // is stored as 3. Colours and opacities stay as written.
        if (channel.effect == Effect::Add) key.values[i] += setup[channel.firstValue + i];
        if (channel.effect == Effect::Multiply) key.values[i] *= setup[channel.firstValue + i];
    }
    if (next < source.size()) {
        const auto name = source[next].get<std::string>();
        const auto* found = std::find(EASE_NAMES.begin(), EASE_NAMES.end(), name);
        require(found != EASE_NAMES.end(), "there is no ease called " + name);
        // The position in `EASE_NAMES` is cast straight to the enum, so the two must change
        // together. A key without a name keeps `InOut`.
        key.ease = static_cast<Ease>(found - EASE_NAMES.begin());
    }
    return key;
}

SkeletonData::Animation readAnimation(const json& source, const SkeletonData& data) {
    SkeletonData::Animation animation{source.at("name").get<std::string>(), number(source.at("length")), {}, {}};
    require(animation.length > 0, "the animation " + animation.name + " has no length");

    for (const auto& [boneName, tracks] : members(source, "bones")) {
        const int bone = indexOf(data.bones, boneName, "bone");
        for (const auto& [channelName, keys] : tracks.get_ref<const json::object_t&>()) {
            const Channel& channel = CHANNELS[indexOf(CHANNELS, channelName, "kind of track")];
            SkeletonData::BoneTrack track{bone, channel.firstValue, channel.valueCount, {}};
            for (const json& key : list(keys)) track.keys.push_back(readBoneKey(key, channel, data.bones[bone].setup));
            requireInOrder(track.keys);
            animation.boneTracks.push_back(std::move(track));
        }
    }
    for (const auto& [slotName, keys] : members(source, "slots")) {
        SkeletonData::SlotTrack track{indexOf(data.slots, slotName, "slot"), {}};
        for (const json& key : list(keys)) {
            // A null attachment becomes `NONE`, so a key can also empty the slot.
            track.keys.push_back({number(key.at(0)), attachmentIndex(data.slots[track.slot], key.at(1))});
        }
        requireInOrder(track.keys);
        animation.slotTracks.push_back(std::move(track));
    }
    return animation;
}

}  // namespace

Atlas readAtlas(const std::string& text) {
    std::istringstream words(text);
    std::string keyword;
    Atlas atlas;
    words >> keyword >> atlas.pageFile >> atlas.pageSize.width >> atlas.pageSize.height;
    require(words && keyword == "page", "the first line does not describe a page");

    const Rect page{{}, atlas.pageSize};
    // Words are split at any white space, so line breaks carry no meaning and names cannot contain
    // spaces. A clean end is a missing keyword; a region cut short fails the check below.
    while (words >> keyword) {
        std::string name;
        Rect region;
        words >> name >> region.x >> region.y >> region.width >> region.height;
        require(words && keyword == "region", "a line does not describe a region");
        // Two opposite corners are tested, so a region that starts on the page but runs off it is
        // refused.
        require(region.width > 0 && region.height > 0 && page.contains(region.origin()) &&
                    page.contains({region.right(), region.top()}),
                "the region " + name + " is not on the page");
        atlas.regions[name] = region;
    }
    return atlas;
}

SkeletonData readSkeleton(const std::string& text, const Atlas& atlas) {
    try {
        const json source = json::parse(text);
        SkeletonData data;
        // Each bone is read before it is appended, so it sees only its predecessors. `page` is not
        // set here and stays null.
        for (const json& bone : list(source.at("bones"))) data.bones.push_back(readBone(bone, data));
        for (const json& slot : list(source.at("slots"))) data.slots.push_back(readSlot(slot, data, atlas));
        for (const json& animation : list(source.at("animations"))) {
            data.animations.push_back(readAnimation(animation, data));
        }
        return data;
    } catch (const json::exception& error) {
        // Wrong types, absent fields and malformed JSON all surface as the library's exceptions
        // and are translated here. A `FormatError` from the helpers passes straight through.
        throw FormatError(error.what());
    }
}

}  // namespace engine
