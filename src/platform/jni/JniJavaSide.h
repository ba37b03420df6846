#pragma once

#include <jni.h>

#include <string>

#include "engine/Platform.h"

namespace platform {

constexpr jint REQUIRED_JNI_VERSION = JNI_VERSION_1_6;

// The UTF-8 text of a Java string. Null, or an object of another class, gives an empty text.
std::string textOf(JNIEnv& env, jobject string);

// Calls static methods in a Java VM, from a thread that belongs to it, as the one that runs the game's loop does.
class JniJavaSide : public engine::JavaSide {
public:
    explicit JniJavaSide(JavaVM& vm) : vm(vm) {}

    engine::JavaValue callStatic(const engine::JavaMethod& method,
                                 std::span<const engine::JavaValue> arguments) override;

private:
    JavaVM& vm;
};

}  // namespace platform
