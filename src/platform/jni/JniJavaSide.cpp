#include "platform/jni/JniJavaSide.h"

#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace platform {
namespace {

using engine::JavaValue;

// Thrown to give up a call as soon as Java has an exception pending, after which JNI allows next to nothing.
struct JavaException {};

template <class Result>
Result checked(JNIEnv& env, Result result) {
    if (env.ExceptionCheck()) throw JavaException{};
    return result;
}

// Runs some JNI work, then releases every local reference that it made and clears any exception that it left. The
// game's loop is one endless native call, so the VM would never do either by itself.
template <class Work>
auto inLocalFrame(JNIEnv& env, const Work& work) {
    constexpr jint MOST_REFERENCES = 32;
    decltype(work()) result;
    if (env.PushLocalFrame(MOST_REFERENCES) == JNI_OK) {
        try {
            result = work();
        } catch (const JavaException&) {
            engine::logDebug("Skipped a Java method that is missing or threw");
        }
        env.PopLocalFrame(nullptr);
    }
    env.ExceptionClear();
    return result;
}

// Java's own class does the encoding. JNI's string functions speak a dialect of UTF-8 that mangles emoji, and may
// abort on a malformed text.
class Utf8Strings {
public:
    explicit Utf8Strings(JNIEnv& env)
        : env(env),
          stringClass(checked(env, env.FindClass("java/lang/String"))),
          charset(checked(env, env.NewStringUTF("UTF-8"))) {}

    jobject toJava(const std::string& text) const {
        const auto length = static_cast<jsize>(text.size());
        jbyteArray bytes = checked(env, env.NewByteArray(length));
        env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        return checked(env, env.NewObject(stringClass, method("<init>", "([BLjava/lang/String;)V"), bytes, charset));
    }

    std::string fromJava(jobject string) const {
        if (!string || !env.IsInstanceOf(string, stringClass)) return {};
        auto* bytes = static_cast<jbyteArray>(
            checked(env, env.CallObjectMethod(string, method("getBytes", "(Ljava/lang/String;)[B"), charset)));
        const jsize length = env.GetArrayLength(bytes);
        std::string text(length, '\0');
        env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

private:
    jmethodID method(const char* name, const char* signature) const {
        return checked(env, env.GetMethodID(stringClass, name, signature));
    }

    JNIEnv& env;
    jclass stringClass;
    jstring charset;
};

JavaValue call(JNIEnv& env, const engine::JavaMethod& method, std::span<const JavaValue> arguments) {
    jclass owner = checked(env, env.FindClass(method.classPath));
    jmethodID id = checked(env, env.GetStaticMethodID(owner, method.name, method.signature));

    const Utf8Strings strings(env);
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        jvalue& value = values.emplace_back();
        if (const auto* number = std::get_if<int>(&argument)) value.i = *number;
        if (const auto* text = std::get_if<std::string>(&argument)) value.l = strings.toJava(*text);
    }

    const std::string_view signature = method.signature;
    if (signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(owner, id, values.data());
        return checked(env, JavaValue{});
    }
    if (signature.ends_with(")I")) return checked(env, env.CallStaticIntMethodA(owner, id, values.data()));
    return strings.fromJava(checked(env, env.CallStaticObjectMethodA(owner, id, values.data())));
}

}  // namespace

std::string textOf(JNIEnv& env, jobject string) {
    return inLocalFrame(env, [&] { return Utf8Strings(env).fromJava(string); });
}

JavaValue JniJavaSide::callStatic(const engine::JavaMethod& method, std::span<const JavaValue> arguments) {
    JNIEnv* env = nullptr;
    if (vm.GetEnv(reinterpret_cast<void**>(&env), REQUIRED_JNI_VERSION) != JNI_OK) {
        engine::logError("Cannot call %s from a thread that is not Java's", method.name);
        return {};
    }
    return inLocalFrame(*env, [&] { return call(*env, method, arguments); });
}

}  // namespace platform
