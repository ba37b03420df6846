#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/SkeletonData.h"

namespace engine {

// An animated figure, placed by its origin. Its bounding box is the pose it draws; its content size is only a number
// for callers to scale by. Asking for an animation or a bone that it lacks logs an error and does nothing.
class Skeleton : public Creatable<Skeleton, Node> {
public:
    Skeleton(const std::string& jsonFile, const std::string& atlasFile);
    // From "name.json" and "name.atlas".
    explicit Skeleton(const std::string& name) : Skeleton(name + ".json", name + ".atlas") {}

    const std::string& getName() const { return name; }
    std::string_view getAnimationName() const;
    // Starts over from the setup pose. "" is the first animation. One that does not loop holds its last frame.
    void setAnimation(std::string_view animationName, bool loop);
    float getAnimationDuration(std::string_view animationName) const;
    // Whenever `to` follows `from`, `from` plays on and fades into it for this long.
    void setMix(std::string_view from, std::string_view to, float seconds);
    float getTimeScale() const { return timeScale; }
    void setTimeScale(float scale) { timeScale = scale; }
    // Overrides the bone's rotation in every pose of this node alone. Degrees anticlockwise.
    void setBoneRotation(std::string_view boneName, float degrees);

    Rect getLocalBounds() const override;

protected:
    void draw(DrawList& list, const Transform& nodeToWorld) const override;

private:
    struct Playback {
        const SkeletonData::Animation* animation = nullptr;
        bool loops = false;
        double time = 0;
    };

    struct Mix {
        const SkeletonData::Animation* from;
        const SkeletonData::Animation* to;
        float seconds;
    };

    struct TurnedBone {
        std::size_t bone;
        float degrees;
    };

    struct Pose;

    void advance(float seconds);
    const SkeletonData::Animation* findAnimation(std::string_view animationName) const;
    void sample(const Playback& playback, Pose& pose) const;
    template <class Visit>
    void forEachDrawnAttachment(const Transform& base, const Visit& visit) const;

    std::string name;
    const SkeletonData& data;
    Playback current;
    Playback outgoing;
    float mixSeconds = 0;
    float timeScale = 1;
    std::vector<Mix> mixes;
    std::vector<TurnedBone> turnedBones;
};

}  // namespace engine
