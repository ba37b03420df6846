// Everything that the library exports. The callbacks arrive on any Java thread, at any time after the load hook.

#include <jni.h>

#include <atomic>
#include <cstdlib>

#include "app/Common.h"
#include "engine/Log.h"
#include "platform/host/Host.h"
#include "platform/jni/JniJavaSide.h"

using platform::textOf;
using qdr::Common;

namespace {

// Never deleted: a Java thread may still be calling back while the process exits.
platform::Host* host = nullptr;

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::logDebug("main: the library is loaded");
    host = new platform::Host(*new platform::JniJavaSide(*vm));
    return platform::REQUIRED_JNI_VERSION;
}

// Makes the calling thread the engine's, and returns the exit code when the player has quit.
JNIEXPORT jint JNICALL Java_com_quorvane_tirvel_tirvel_nativeRun(JNIEnv*, jobject) {
    static std::atomic_flag hasRun;
    if (!hasRun.test_and_set()) return host->run();
    engine::logError("The game runs only once in a process");
    return EXIT_FAILURE;
}

JNIEXPORT void JNICALL Java_com_quorvane_tirvel_tirvel_nativeRewardUserForVideoAd(JNIEnv*, jobject, jint amount) {
    Common::giveRewardOnVideoAd(amount);
}

JNIEXPORT void JNICALL Java_com_quorvane_tirvel_tirvel_nativeRewardUserForSurvey(JNIEnv*, jobject, jint amount) {
    Common::giveRewardOnSurvey(amount);
}

JNIEXPORT void JNICALL Java_com_quorvane_tirvel_tirvel_nativeVideoAdFailed(JNIEnv*, jobject) {
    Common::videoAdFailed();
}

JNIEXPORT void JNICALL Java_com_quorvane_tirvel_tirvel_nativeRewardUserForDownloadingOurOtherApplication(JNIEnv*,
                                                                                                         jobject) {
    Common::rewardUserForDownloadingOurOtherApplication();
}

JNIEXPORT void JNICALL Java_com_quorvane_tirvel_tirvel_nativeOurcallFromGCM(JNIEnv* env, jobject, jstring s1,
                                                                            jstring s2, jstring s3, jstring s4,
                                                                            jstring s5, jstring s6, jstring s7) {
    const std::string kind = textOf(*env, s7);
    engine::logDebug("%s", kind.c_str());
    Common::callOurMethodAfterGCM(textOf(*env, s1), textOf(*env, s2), textOf(*env, s3), textOf(*env, s4),
                                  textOf(*env, s5), textOf(*env, s6), kind);
}

}  // extern "C"
