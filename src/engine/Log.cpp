/*
 * Formats printf-style text and either returns it or passes it on as a line, to one shared sink
 * or, while that is empty, to standard error. The variadic functions just open and close their
 * argument lists around a common `print`.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

#ifdef NDEBUG
constexpr bool LOGS_DEBUG_LINES = false;
#else
constexpr bool LOGS_DEBUG_LINES = true;
#endif

LogSink& currentSink() {
    // Made on first use, so that code running before `main` can log too.
    static LogSink sink;
    return sink;
}

std::string print(const char* format, std::va_list arguments) {
    std::va_list forMeasuring;
    // Measuring uses up an argument list, so it gets a copy and the second pass keeps the
    // original.
    va_copy(forMeasuring, arguments);
    // A formatting error is reported as a negative length, which becomes an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, forMeasuring)), '\0');
    va_end(forMeasuring);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void write(LogLevel level, const std::string& line) {
    if (currentSink()) return currentSink()(level, line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void setLogSink(LogSink sink) {
    currentSink() = std::move(sink);
}

void logDebug(const char* format, ...) {
    if (!LOGS_DEBUG_LINES) return;
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, print(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, print(format, arguments));
    va_end(arguments);
}

std::string formatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = print(format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
