#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, const std::string& line)>;

// Lines go to standard error until a platform takes them. The sink may be called from any thread.
void setLogSink(LogSink sink);

// Silent in a release build.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

}  // namespace engine
