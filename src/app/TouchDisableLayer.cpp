/*
 * Keeps touches from what lies beneath by claiming each one at its start and doing nothing with it
 * but log.
 */
#include "app/TouchDisableLayer.h"

namespace qdr {

TouchDisableLayer::TouchDisableLayer(int darkness) : Creatable(BLACK.withAlpha(darkness)) {
    logDebug("DEBUG::TO INIT");
    setTouchMode(TouchMode::Swallow);
}

bool TouchDisableLayer::onTouchBegan(const Touch&) {
    logDebug("DEBUG::TOUCH BEGAN LL");
    // Claims the touch; with the swallow mode set above, nodes below do not get it.
    return true;
}

void TouchDisableLayer::onTouchMoved(const Touch&) {
    logDebug("DEBUG::TOUCH Moved LL");
}

void TouchDisableLayer::onTouchEnded(const Touch&) {
    logDebug("DEBUG::TOUCH Ended LL");
}

void TouchDisableLayer::onTouchCancelled(const Touch& touch) {
    logDebug("DEBUG::TOUCH Cancelled LL");
    // A subclass that overrides `onTouchEnded` thus handles cancelled touches too.
    onTouchEnded(touch);
}

}  // namespace qdr
