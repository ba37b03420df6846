// The native methods of Probe.java, which are linked with the library's own objects.

#include <SDL.h>
#include <jni.h>

#include <atomic>
#include <cstdlib>

#include "app/Common.h"
#include "app/Settings.h"
#include "engine/Director.h"

using qdr::Common;

namespace {

constexpr int TRADING_TAG = 1;
std::atomic_int goldFromTrading;

// Earns and spends in turn, and ends up one coin richer.
void trade() {
    for (int amount = 0; amount < 100; ++amount) {
        qdr::addGold(amount);
        if (!qdr::spendGold(amount, [] {})) std::abort();
    }
    qdr::addGold(1);
    ++goldFromTrading;
}

}  // namespace

#define PROBE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_quorvane_tirvel_Probe_##name

PROBE(void, callEveryMethod)(JNIEnv*, jclass) {
    Common::flurryStartSession();
    Common::flurryEndSession();
    Common::logFlurryEventWithParameters("name", "value", "group");
    Common::showVideoAdOnDemand();
    Common::uploadApplicationHeartBeatCount();
    Common::getUnomerBigSurveyStatus("asked");
    Common::fetchUnomerBigSurvey("fetched");
    Common::showUnomerBigSurvey("shown");
    Common::openFacebookLink();
    Common::openGooglePlayLink();
    Common::setNotification(7);
    Common::getElapsedTime();
}

// An exception that was left pending would be thrown when this returns.
PROBE(void, callMissingMethods)(JNIEnv*, jclass) {
    engine::JavaSide& java = engine::director().platform().java;
    java.callStatic({"com/quorvane/tirvel/absent", "getElapsedTime", "()I"}, {});
    java.callStatic({"com/quorvane/tirvel/tirvel", "absent", "()V"}, {});
    java.callStatic({"com/quorvane/tirvel/tirvel", "getElapsedTime", "()V"}, {});
}

PROBE(jint, elapsedTime)(JNIEnv*, jclass) {
    return Common::getElapsedTime();
}

PROBE(jboolean, logSurveyStatus)(JNIEnv* env, jclass) {
    Common::logFlurryEventWithParameters("name", Common::getUnomerBigSurveyStatus("asked"), "group");
    jclass test = env->FindClass("com/quorvane/tirvel/BridgeTest");
    return env->CallStaticBooleanMethod(test, env->GetStaticMethodID(test, "areTextsCollected", "()Z"));
}

PROBE(void, setMinimised)(JNIEnv*, jclass, jboolean minimised) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&event);
}

// On the scene itself, which a paused battle leaves running.
PROBE(void, startTrading)(JNIEnv*, jclass) {
    engine::director().getRunningScene()->runAction(engine::every(0, trade), TRADING_TAG);
}

PROBE(jint, goldFromTrading)(JNIEnv*, jclass) {
    return goldFromTrading;
}

PROBE(void, stopTrading)(JNIEnv*, jclass) {
    engine::director().getRunningScene()->stopActionByTag(TRADING_TAG);
}
