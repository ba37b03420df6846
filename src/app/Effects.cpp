/*
 * Creates one-shot explosion and smoke animations as children of a given node. Each gets a delay
 * followed by removeSelf, so callers need not clean up. The hit flash is a blast that is tinted
 * after it has been created.
 */
#include "app/Effects.h"

#include "app/Common.h"

namespace qdr {

void addKaboom(Node& parent, Vec2 position, double scale, float lifetime, int z) {
    Skeleton* kaboom =
        parent.addChild(Common::getSkeletonAnimationObject("skeleton_kaboom_gold.json", "skeleton_kaboom_gold.atlas",
                                                           "kaboom_gold", 1, position, {301, KABOOM_HEIGHT}, false),
                        z);
    kaboom->setScale(scale);
    kaboom->runAction(sequence(delay(lifetime), removeSelf()));
}

// The parent owns the blast, which removes itself after 0.3 seconds, so the returned pointer is
// for immediate adjustments and must not be kept.
Skeleton* addBlast(Node& parent, Vec2 position, double size, double height, int z) {
    Skeleton* blast = parent.addChild(
        Common::getSkeletonAnimationObject("skeleton_catapult_blast.json", "skeleton_catapult_blast.atlas", "attack", 1,
                                           position, {size, size}, false),
        z);
    // Comes after the content size is set, since the scale is worked out against it.
    blast->scaleToHeight(height);
    blast->runAction(sequence(delay(0.3), removeSelf()));
    return blast;
}

void addHitFlash(Node& parent, Vec2 position) {
    Skeleton* flash = addBlast(parent, position, 100, 0.16 * screenHeight(), EFFECT_Z_ORDER);
    flash->setColor({105, 7, 0});
    flash->setOpacity(230);
}

}  // namespace qdr
