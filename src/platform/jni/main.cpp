// The load hook, and the native methods that it gives the Java side. The call-backs arrive on any Java thread, at any
// time after the load hook.

#include <jni.h>

#include <array>
#include <atomic>
#include <cstdlib>

#include "app/Common.h"
#include "engine/Log.h"
#include "platform/host/Host.h"
#include "platform/jni/JniJavaSide.h"

using platform::textOf;
using qdr::Common;

namespace {

constexpr const char* JAVA_SIDE = "com/quorvane/tirvel/tirvel";

// Never deleted: a Java thread may still be calling back while the process exits.
platform::Host* host = nullptr;

// Makes the calling thread the engine's, and returns the exit code when the player has quit.
jint JNICALL nativeRun(JNIEnv*, jclass) {
    static std::atomic_flag hasRun;
    if (!hasRun.test_and_set()) return host->run();
    engine::logError("The game runs only once in a process");
    return EXIT_FAILURE;
}

void JNICALL nativeRewardUserForVideoAd(JNIEnv*, jobject, jint amount) {
    Common::giveRewardOnVideoAd(amount);
}

void JNICALL nativeRewardUserForSurvey(JNIEnv*, jobject, jint amount) {
    Common::giveRewardOnSurvey(amount);
}

void JNICALL nativeVideoAdFailed(JNIEnv*, jobject) {
    Common::videoAdFailed();
}

void JNICALL nativeRewardUserForDownloadingOurOtherApplication(JNIEnv*, jobject) {
    Common::rewardUserForDownloadingOurOtherApplication();
}

void JNICALL nativeOurcallFromGCM(JNIEnv* env, jobject, jstring s1, jstring s2, jstring s3, jstring s4, jstring s5,
                                  jstring s6, jstring s7) {
    const std::string kind = textOf(*env, s7);
    engine::logDebug("%s", kind.c_str());
    Common::callOurMethodAfterGCM(textOf(*env, s1), textOf(*env, s2), textOf(*env, s3), textOf(*env, s4),
                                  textOf(*env, s5), textOf(*env, s6), kind);
}

template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

// Java binds a native that it finds exported by its name alone, whatever types its class declares it with, and the call
// then reads arguments that are not there or are of another kind. Registered with their exact types and exported by no
// name, one that the class declares otherwise stays unbound, and calling it throws Java's own UnsatisfiedLinkError.
const std::array NATIVES{
    native("nativeRun", "()I", nativeRun),
    native("nativeRewardUserForVideoAd", "(I)V", nativeRewardUserForVideoAd),
    native("nativeRewardUserForSurvey", "(I)V", nativeRewardUserForSurvey),
    native("nativeVideoAdFailed", "()V", nativeVideoAdFailed),
    native("nativeRewardUserForDownloadingOurOtherApplication", "()V",
           nativeRewardUserForDownloadingOurOtherApplication),
    native("nativeOurcallFromGCM",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
           "Ljava/lang/String;Ljava/lang/String;)V",
           nativeOurcallFromGCM),
};

// One at a time, so that a method that the class lacks or declares otherwise leaves the others bound. The class is
// found through the loader that loads this library, the only one whose classes its natives can be bound to.
void registerNatives(JavaVM& vm) {
    JNIEnv* env = nullptr;
    if (vm.GetEnv(reinterpret_cast<void**>(&env), platform::REQUIRED_JNI_VERSION) != JNI_OK) {
        engine::logError("Java cannot call the game: its VM does not speak this library's version of JNI");
        return;
    }
    jclass javaSide = env->FindClass(JAVA_SIDE);
    if (!javaSide) {
        env->ExceptionClear();
        engine::logError("Java cannot call the game: the loader of the library cannot find %s", JAVA_SIDE);
        return;
    }
    for (const JNINativeMethod& method : NATIVES) {
        if (env->RegisterNatives(javaSide, &method, 1) == JNI_OK) continue;
        env->ExceptionClear();
        engine::logError("Java cannot call %s: %s declares no native method of that name with the types %s",
                         method.name, JAVA_SIDE, method.signature);
    }
    env->DeleteLocalRef(javaSide);
}

}  // namespace

// The one name that the library exports.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::logDebug("main: the library is loaded");
    host = new platform::Host(*new platform::JniJavaSide(*vm));
    registerNatives(*vm);
    return platform::REQUIRED_JNI_VERSION;
}
