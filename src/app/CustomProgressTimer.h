#pragma once

#include <string>

#include "app/Layout.h"

namespace qdr {

// A bar over its own track, whose 0 to 100 covers only the given part of the fill image.
class CustomProgressTimer : public Creatable<CustomProgressTimer, ProgressTimer> {
public:
    CustomProgressTimer(const std::string& backgroundImage, const std::string& fillImage, float minPercentage,
                        float maxPercentage)
        : Creatable(fillImage), minPercentage(minPercentage), maxPercentage(maxPercentage) {
        addChildAt(Sprite::create(backgroundImage), pointAt(0.5, 0.5), -1);
    }

    void setPercentage(float percent) override {
        ProgressTimer::setPercentage(minPercentage + (maxPercentage - minPercentage) * percent / 100);
    }

private:
    float minPercentage;
    float maxPercentage;
};

}  // namespace qdr
