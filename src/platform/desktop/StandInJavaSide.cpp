#include "platform/desktop/StandInJavaSide.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string_view>

#include "app/Common.h"

namespace platform {
namespace {

// Counted from 2020, the seconds fit an int until 2088. They are never 0, which stands for having no clock.
int elapsedSeconds() {
    using namespace std::chrono;
    const auto elapsed = floor<seconds>(system_clock::now()) - sys_days(2020y / January / 1);
    return static_cast<int>(std::clamp<seconds::rep>(elapsed.count(), 1, std::numeric_limits<int>::max()));
}

}  // namespace

engine::JavaValue StandInJavaSide::callStatic(const engine::JavaMethod& method, std::span<const engine::JavaValue>) {
    const std::string_view name = method.name;
    if (name == "getElapsedTime") return elapsedSeconds();
    if (name == "showVideoAdOnDemand") qdr::Common::videoAdFailed();
    return {};
}

}  // namespace platform
