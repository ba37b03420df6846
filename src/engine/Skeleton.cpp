/*
 * Plays skeleton animations and turns them into textured quads. The scheduled `advance` moves the
 * clocks; the pose is sampled anew whenever the bounds or the drawing are asked for, both through
 * the same walk over the slots. That walk samples the current animation, blends in the outgoing
 * one during a mix, applies the bones turned by hand, and then passes transforms and colours from
 * parent to child.
 */
#include "engine/Skeleton.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Maps the share of time between two keys, 0 to 1, to a share of the change. `InOut` gives about
// 0.15 at a quarter of the way and 0.5 at the middle; `Step` stays at 0, so the old value holds
// until the next key is reached.
float applyEase(Ease ease, float t) {
    constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
    switch (ease) {
        case Ease::InOut:
            return (1 - std::cos(2 * QUARTER_TURN * t)) / 2;
        case Ease::In:
            return 1 - std::cos(QUARTER_TURN * t);
        case Ease::Out:
            return std::sin(QUARTER_TURN * t);
        case Ease::Linear:
            return t;
        case Ease::Step:
            break;
    }
    return 0;
}

// Needs at least one key, sorted by time. Before the first key and after the last, both ends are
// the same key and its values hold. In between, the ease is that of the key ahead: with 10 at
// second 0 and 30 at second 2, a linear ease gives 15 at 0.5.
void applyTrack(const SkeletonData::BoneTrack& track, float time, BonePose& pose) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &SkeletonData::BoneKey::time);
    const SkeletonData::BoneKey& from = next == track.keys.begin() ? *next : next[-1];
    const SkeletonData::BoneKey& to = next == track.keys.end() ? from : *next;
    const float t = &from == &to ? 0 : applyEase(to.ease, (time - from.time) / (to.time - from.time));
    for (int i = 0; i < track.valueCount; ++i) {
        pose[track.firstValue + i] = from.values[i] + (to.values[i] - from.values[i]) * t;
    }
}

// Adding a half rounds to the nearest: 255 at 0.5 becomes 128. A factor above 1 stops at 255
// instead of wrapping round.
std::uint8_t tinted(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * factor + 0.5f, 0.f, 255.f));
}

}  // namespace

// Both lists run parallel to the data: `bones` to its bones, `attachments` to its slots, where an
// entry is an index into the slot's own attachments or `NONE`.
struct Skeleton::Pose {
    std::vector<BonePose> bones;
    std::vector<int> attachments;
};

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile)
    : name(jsonFile.substr(0, jsonFile.rfind('.'))), data(director().assets().skeleton(jsonFile, atlasFile)) {
    schedule(&Skeleton::advance);
}

std::string_view Skeleton::getAnimationName() const {
    return current.animation ? std::string_view(current.animation->name) : "";
}

// An unknown name leaves the current animation playing. The old playback moves to `outgoing` with
// its clock, to be faded from; a pair without a mix switches at once.
void Skeleton::setAnimation(std::string_view animationName, bool loop) {
    const SkeletonData::Animation* animation = findAnimation(animationName);
    if (!animation) return;
    const auto mix = std::ranges::find_if(
        mixes, [&](const Mix& mix) { return mix.from == current.animation && mix.to == animation; });
    mixSeconds = mix == mixes.end() ? 0 : mix->seconds;
    outgoing = std::exchange(current, {animation, loop});
}

float Skeleton::getAnimationDuration(std::string_view animationName) const {
    const SkeletonData::Animation* animation = findAnimation(animationName);
    return animation ? animation->length : 0;
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    const Mix mix{findAnimation(from), findAnimation(to), seconds};
    // Put in front, so that the search in `setAnimation` meets the latest mix of a pair first.
    if (mix.from && mix.to) mixes.insert(mixes.begin(), mix);
}

void Skeleton::setBoneRotation(std::string_view boneName, float degrees) {
    const auto found = std::ranges::find(data.bones, boneName, &SkeletonData::Bone::name);
    if (found == data.bones.end()) {
        if (!data.bones.empty()) logError("%s has no bone \"%s\"", name.c_str(), std::string(boneName).c_str());
        return;
    }
    const auto bone = static_cast<std::size_t>(found - data.bones.begin());
    // Keeps one entry for a bone, so a new angle replaces the old. It holds until the next call,
    // whatever animation plays.
    std::erase_if(turnedBones, [=](const TurnedBone& turned) { return turned.bone == bone; });
    turnedBones.push_back({bone, degrees});
}

// Only the clock moves here. The pose is worked out when somebody looks, so a hidden skeleton costs next to nothing.
void Skeleton::advance(float seconds) {
    current.time += seconds * timeScale;
    // The outgoing animation goes on moving while it fades. Mixes are measured on this clock too:
    // at a time scale of 2, a mix of 0.4 seconds is over in 0.2.
    outgoing.time += seconds * timeScale;
}

const SkeletonData::Animation* Skeleton::findAnimation(std::string_view animationName) const {
    for (const SkeletonData::Animation& animation : data.animations) {
        // An empty name stands for the first animation.
        if (animationName.empty() || animation.name == animationName) return &animation;
    }
    // A skeleton that failed to load has been reported already.
    if (!data.bones.empty()) logError("%s has no animation \"%s\"", name.c_str(), std::string(animationName).c_str());
    return nullptr;
}

// Fills the pose with the setup values first, which clears what the shared scratch space held and
// serves whatever the animation has no track for.
void Skeleton::sample(const Playback& playback, Pose& pose) const {
    pose.bones.resize(data.bones.size());
    pose.attachments.resize(data.slots.size());
    std::ranges::transform(data.bones, pose.bones.begin(), &SkeletonData::Bone::setup);
    std::ranges::transform(data.slots, pose.attachments.begin(), &SkeletonData::Slot::setupAttachment);
    if (!playback.animation) return;

    const double length = playback.animation->length;
    // With a length of 2, second 5 is 1 in a loop, and otherwise 2, where the last pose stays.
    const auto time =
        static_cast<float>(playback.loops ? std::fmod(playback.time, length) : std::min(playback.time, length));
    for (const SkeletonData::BoneTrack& track : playback.animation->boneTracks) {
        applyTrack(track, time, pose.bones[track.bone]);
    }
    for (const SkeletonData::SlotTrack& track : playback.animation->slotTracks) {
        const auto next = std::ranges::upper_bound(track.keys, time, {}, &SkeletonData::SlotKey::time);
        // Before its first key a slot keeps its setup attachment, whereas a bone already takes the
        // values of its first key.
        if (next != track.keys.begin()) pose.attachments[track.slot] = next[-1].attachment;
    }
}

// Calls `visit` for each visible slot, in slot order, with the attachment, the transform of its
// bone and the bone's values, colours already multiplied by those of its ancestors. `visit` must
// not start the same walk again, which would overwrite the scratch space in use.
template <class Visit>
void Skeleton::forEachDrawnAttachment(const Transform& base, const Visit& visit) const {
    // Scratch space that all skeletons share, so that drawing allocates nothing.
    static Pose pose;
    static Pose fading;
    static std::vector<Transform> transforms;

    sample(current, pose);
    if (current.time < mixSeconds) {
        sample(outgoing, fading);
        // With a mix of 0.2 seconds, the weight at 0.05 is 0.25, so a value going from 10 to 30
        // stands at 15. Attachments cannot be blended and change over halfway.
        const auto weight = static_cast<float>(current.time / mixSeconds);
        for (std::size_t i = 0; i < pose.bones.size(); ++i) {
            std::ranges::transform(fading.bones[i], pose.bones[i], pose.bones[i].begin(),
                                   [=](float from, float to) { return from + (to - from) * weight; });
        }
        if (weight < 0.5f) pose.attachments.swap(fading.attachments);
    }
    // Done after the blend, so the angle set by hand wins over both animations.
    for (const TurnedBone& turned : turnedBones) pose.bones[turned.bone][BONE_ROTATION] = turned.degrees;

    transforms.resize(data.bones.size());
    // A parent must come before its children in the data, because its finished colours and
    // transform are read here. Opacities of 0.5 on both make 0.25 for the child.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        BonePose& bone = pose.bones[i];
        const int parent = data.bones[i].parent;
        if (parent != SkeletonData::NONE) {
            for (int value = BONE_RED; value <= BONE_OPACITY; ++value) bone[value] *= pose.bones[parent][value];
        }
        // Leaves an old transform in place, which is not read: an opacity of 0 carries over to the
        // children, and the loop over the slots skips such bones.
        if (bone[BONE_OPACITY] <= 0) continue;
        transforms[i] =
            (parent == SkeletonData::NONE ? base : transforms[parent]) *
            Transform::of({bone[BONE_X], bone[BONE_Y]}, bone[BONE_ROTATION], {bone[BONE_SCALE_X], bone[BONE_SCALE_Y]});
    }

    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        const SkeletonData::Slot& slot = data.slots[i];
        if (pose.attachments[i] == SkeletonData::NONE || pose.bones[slot.bone][BONE_OPACITY] <= 0) continue;
        visit(slot.attachments[pose.attachments[i]], transforms[slot.bone], pose.bones[slot.bone]);
    }
}

// Follows the pose of the moment, so the bounds change as the animation plays, and gives a default
// rectangle when nothing is visible. The first area is taken as it stands, so that default has no
// part in the union.
Rect Skeleton::getLocalBounds() const {
    std::optional<Rect> bounds;
    forEachDrawnAttachment(
        {}, [&](const SkeletonData::Attachment& attachment, const Transform& transform, const BonePose&) {
            const Rect area = transform.bounds(attachment.area);
            bounds = bounds ? bounds->unitedWith(area) : area;
        });
    return bounds.value_or(Rect{});
}

// Adds one quad for each visible attachment, the node's colour multiplied by the bone's. Without a
// page there is no picture to take them from.
void Skeleton::draw(DrawList& list, const Transform& nodeToWorld) const {
    if (!data.page) return;
    const Color tint = getColor();
    forEachDrawnAttachment(
        nodeToWorld, [&](const SkeletonData::Attachment& attachment, const Transform& transform, const BonePose& bone) {
            const Color color{tinted(tint.r, bone[BONE_RED]), tinted(tint.g, bone[BONE_GREEN]),
                              tinted(tint.b, bone[BONE_BLUE]), tinted(tint.a, bone[BONE_OPACITY])};
            list.emplace_back(Quad{data.page, attachment.source, transform.corners(attachment.area), color});
        });
}

}  // namespace engine
