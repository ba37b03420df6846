/*
 * Builds a mine one cell in size just left of the grid, starts its looping idle animation and sets
 * off a kaboom over it at once.
 */
#include "battle/VehicleGrassMower.h"

#include "app/Effects.h"
#include "app/Field.h"

namespace qdr {

VehicleGrassMower::VehicleGrassMower(int rowNum)
    : Creatable(CLEAR, Size{field::cellWidth(), field::cellHeight()}),
      rowNum(rowNum),
      vehicleSkeleton(addChildAt(Skeleton::create("god_mine"), pointAt(0.5, 0))) {
    // Row 0 is the lowest; row 2 sits 2.15 cells up.
    setPosition({-field::cellWidth(), field::cellHeight() * (rowNum + 0.15)});
    vehicleSkeleton->setContentSize({200, 150});
    vehicleSkeleton->scaleToHeight(field::cellHeight());
    vehicleSkeleton->setAnimation("stand", true);
    runGrossMowerAppearAction();
}

void VehicleGrassMower::runGrossMowerAppearAction() {
    addKaboom(*this, pointAt(0.3, 0.65), 1.7, 0.5, EFFECT_Z_ORDER);
}

}  // namespace qdr
