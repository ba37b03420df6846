// The native methods of Probe.java, which are linked with the library's own objects.

#include <SDL.h>
#include <jni.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

#include "app/Common.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "harness/SeenNode.h"
#include "platform/jni/JniJavaSide.h"
#include "platform/sdl/Letterbox.h"

using qdr::Common;

namespace {

constexpr int TRADING_TAG = 1;
// Atomic, so that it can be read from a thread other than the one that runs the scene's actions.
std::atomic_int goldFromTrading;

// Earns and spends in turn, and ends up one coin richer.
void trade() {
    // Every round spends exactly what it added, the round with 0 included, so 4950 coins pass
    // through and none of them stays. Only the single coin after the loop changes the balance.
    for (int amount = 0; amount < 100; ++amount) {
        qdr::addGold(amount);
        // The gold just added must cover the spending, so a refusal means that coins were lost on
        // the way. There is no test framework to report to in here, hence the abort.
        if (!qdr::spendGold(amount, [] {})) std::abort();
    }
    qdr::addGold(1);
    // Counted only once the coin has been added, so the count never runs ahead of the balance.
    ++goldFromTrading;
}

}  // namespace

// The JVM looks a native method up by this exact symbol, made of package, class and method, and
// extern "C" keeps C++ from altering it. Moving or renaming the Java class means changing the
// prefix.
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
    // Three ways for a lookup to fail: no such class, no such method, and a known name with
    // another return type. JNI matches name and signature together, so "()V" does not find a
    // method that returns an int.
    java.callStatic({"com/quorvane/tirvel/absent", "getElapsedTime", "()I"}, {});
    java.callStatic({"com/quorvane/tirvel/tirvel", "absent", "()V"}, {});
    java.callStatic({"com/quorvane/tirvel/tirvel", "getElapsedTime", "()V"}, {});
}

PROBE(jint, elapsedTime)(JNIEnv*, jclass) {
    return Common::getElapsedTime();
}

PROBE(jboolean, logSurveyStatus)(JNIEnv* env, jclass) {
    // The status comes from Java as a string and goes straight back as a parameter, so the text
    // crosses the bridge in both directions.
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
    // The tag is how stopTrading() finds this action again. It asks the scene that is running at
    // that moment, so the scene must not change in between.
    engine::director().getRunningScene()->runAction(engine::every(0, trade), TRADING_TAG);
}

PROBE(jint, goldFromTrading)(JNIEnv*, jclass) {
    return goldFromTrading;
}

PROBE(void, stopTrading)(JNIEnv*, jclass) {
    engine::director().getRunningScene()->stopActionByTag(TRADING_TAG);
}

PROBE(jfloatArray, whereIs)(JNIEnv* env, jclass, jstring name) {
    const std::string wanted = platform::textOf(*env, name);
    const std::vector<qdr::SeenNode> seen = qdr::seeTree(*engine::director().getRunningScene());
    // Searched from the back, so of several nodes with the same name the last one in the list is
    // taken. A name that is not found gives null.
    const auto topmost =
        std::find_if(seen.rbegin(), seen.rend(), [&](const auto& node) { return node.name == wanted; });
    if (topmost == seen.rend()) return nullptr;

    const engine::Size window = engine::director().platform().window.frameSize();
    const engine::Vec2 pixel =
        platform::letterbox(engine::director().getVisibleSize(), window).apply(topmost->box.center());
    // Fractions of the window are what touch() takes, since SDL gives finger positions from 0 to
    // 1. Pixel (320, 90) in a window of 1280x720 becomes (0.25, 0.125).
    const std::array<jfloat, 2> fractions{pixel.x / window.width, pixel.y / window.height};
    jfloatArray result = env->NewFloatArray(fractions.size());
    env->SetFloatArrayRegion(result, 0, fractions.size(), fractions.data());
    return result;
}

PROBE(void, touch)(JNIEnv*, jclass, jboolean isDown, jfloat x, jfloat y) {
    SDL_Event event{};
    event.type = isDown ? SDL_FINGERDOWN : SDL_FINGERUP;
    // The finger's own id stays 0 from the initialiser, so a press and its release belong to the
    // same finger.
    event.tfinger.touchId = 1;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}
