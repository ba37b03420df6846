#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"

// What the two files of a skeleton say (docs/skeleton-format.md). Every node of that skeleton shares it.
namespace engine {

struct Image;

// A bone's values as one row of numbers, so that a track of any kind is a run of them and poses blend alike.
enum BoneValue {
    BONE_X,
    BONE_Y,
    BONE_ROTATION,
    BONE_SCALE_X,
    BONE_SCALE_Y,
    BONE_RED,
    BONE_GREEN,
    BONE_BLUE,
    BONE_OPACITY
};
using BonePose = std::array<float, BONE_OPACITY + 1>;

enum class Ease { InOut, In, Out, Linear, Step };

struct SkeletonData {
    static constexpr int NONE = -1;

    struct Bone {
        std::string name;
        int parent = NONE;
        BonePose setup{0, 0, 0, 1, 1, 1, 1, 1, 1};
    };

    struct Attachment {
        std::string name;
        Rect source;
        Rect area;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int setupAttachment = NONE;
        std::vector<Attachment> attachments;
    };

    // The setup pose is already worked into the values.
    struct BoneKey {
        float time = 0;
        std::array<float, 3> values{};
        Ease ease = Ease::InOut;
    };

    struct BoneTrack {
        int bone = 0;
        int firstValue = 0;
        int valueCount = 0;
        std::vector<BoneKey> keys;
    };

    struct SlotKey {
        float time = 0;
        int attachment = NONE;
    };

    struct SlotTrack {
        int slot = 0;
        std::vector<SlotKey> keys;
    };

    struct Animation {
        std::string name;
        float length = 0;
        std::vector<BoneTrack> boneTracks;
        std::vector<SlotTrack> slotTracks;
    };

    const Image* page = nullptr;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

}  // namespace engine
