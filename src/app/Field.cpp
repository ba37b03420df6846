/*
 * Builds the two battle pictures. The ground sits against the left screen edge and scales by
 * height alone, while the grid picture is fitted to the whole rectangle that `origin`, `width` and
 * `height` describe, margins included.
 */
#include "app/Field.h"

namespace qdr::field {

Ref<Sprite> makeBackground() {
    auto background = Sprite::create("theme1_images/game_screen.jpg");
    background->setAnchor({0, 0.5});
    background->setPosition(screenPoint(0, 0.5));
    background->scaleToHeight(screenHeight());
    return background;
}

Ref<Sprite> makeGridPicture() {
    auto picture = Sprite::create("theme1_images/game_grid.jpg");
    picture->setPosition(origin() + Vec2{width() / 2, height() / 2});
    picture->scaleToSize({width(), height()});
    return picture;
}

}  // namespace qdr::field
