#pragma once

#include "app/Layout.h"

namespace qdr {

// The red mine just left of a row, its last defence. The battle fires it, once.
class VehicleGrassMower : public Creatable<VehicleGrassMower, LayerColor> {
public:
    explicit VehicleGrassMower(int rowNum);

    void playVehicaleBoostUpAnimation() { vehicleSkeleton->setAnimation("blust", false); }

    const int rowNum;
    bool isVehicleActivated = false;

private:
    void runGrossMowerAppearAction();

    Skeleton* vehicleSkeleton;
};

}  // namespace qdr
