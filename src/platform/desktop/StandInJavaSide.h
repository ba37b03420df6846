#pragma once

#include "engine/Platform.h"

namespace platform {

// Takes the Java side's place on the desktop. It has a clock, for the daily reward, and never a video to show. Every
// other method is missing, so nothing is opened and nothing is sent anywhere.
class StandInJavaSide : public engine::JavaSide {
public:
    engine::JavaValue callStatic(const engine::JavaMethod& method,
                                 std::span<const engine::JavaValue> arguments) override;
};

}  // namespace platform
