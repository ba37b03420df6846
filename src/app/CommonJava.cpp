/*
 * Carries calls between the game and its Java class in both directions. Outgoing calls pass
 * through callJava, which packs the arguments and names a static method with its JNI signature,
 * and resultOf unpacks what comes back. Incoming calls pay gold, show a message or store the
 * content of a notification. Paid rewards are flushed to the settings, and state shared with other
 * threads is reached through the settings store's own guards.
 */
#include <array>

#include "app/Common.h"
#include "app/Settings.h"

namespace qdr {
namespace {

constexpr const char* JAVA_CLASS = "com/quorvane/tirvel/tirvel";
constexpr int OTHER_APP_REWARD = 1000;

// The signature must match the arguments in number, order and type, since nothing here compares
// them. With no arguments the array is simply empty.
template <class... Arguments>
JavaValue callJava(const char* method, const char* signature, const Arguments&... arguments) {
    const std::array<JavaValue, sizeof...(Arguments)> values{arguments...};
    return director().platform().java.callStatic({JAVA_CLASS, method, signature}, values);
}

template <class Result>
Result resultOf(const JavaValue& value) {
    // The pointer is null when the value holds another type, and the caller then gets 0 or an
    // empty text.
    const Result* result = std::get_if<Result>(&value);
    return result ? *result : Result{};
}

// The amount comes from the Java side, which could take gold away and announce it as a gift.
void payBonus(int amount, const char* deed) {
    // Zero and negative amounts are logged and dropped before the balance is touched.
    if (amount <= 0) return logError("A reward for %s of %d gold is no reward, and was not paid", deed, amount);
    addGold(amount);
    // The new balance is flushed before the player is told about it.
    settings().flush();
    director().showMessageBox(formatted("Thanks for %s.We have just added %d gold to your balance !", deed, amount),
                              "Bonus gold earned!");
}

}  // namespace

void Common::flurryStartSession() {
    callJava("startFlurrySession", "()V");
}

void Common::flurryEndSession() {
    callJava("endFlurrySession", "()V");
}

void Common::logFlurryEventWithParameters(const std::string& eventName, const std::string& eventValue,
                                          const std::string& eventGroup) {
    // The group goes first on the Java side, ahead of the name and the value, unlike in this
    // method's own parameters. All three are strings, so a wrong order would still match the
    // signature.
    callJava("logFlurryEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", eventGroup, eventName,
             eventValue);
}

void Common::showVideoAdOnDemand() {
    callJava("showVideoAdOnDemand", "()V");
}

void Common::uploadApplicationHeartBeatCount() {
    callJava("uploadApplicationHeartBeatCount", "()V");
}

std::string Common::getUnomerBigSurveyStatus(const std::string& surveyId) {
    // The method is declared to return Object, so the text is taken only if the value that arrives
    // is a string.
    return resultOf<std::string>(
        callJava("getUnomerBigSurveyStatus", "(Ljava/lang/String;)Ljava/lang/Object;", surveyId));
}

void Common::fetchUnomerBigSurvey(const std::string& surveyId) {
    callJava("fetchUnomerBigSurvey", "(Ljava/lang/String;)V", surveyId);
}

void Common::showUnomerBigSurvey(const std::string& surveyId) {
    callJava("showUnomerBigSurvey", "(Ljava/lang/String;)V", surveyId);
}

void Common::openFacebookLink() {
    callJava("openFacebookLink", "()V");
}

void Common::openGooglePlayLink() {
    callJava("openGooglePlayLink", "()V");
}

void Common::setNotification(int day) {
    callJava("setNotification", "(I)V", day);
}

int Common::getElapsedTime() {
    return resultOf<int>(callJava("getElapsedTime", "()I"));
}

void Common::giveRewardOnVideoAd(int amount) {
    payBonus(amount, "watching the video");
}

void Common::giveRewardOnSurvey(int amount) {
    payBonus(amount, "taking the survey");
}

void Common::videoAdFailed() {
    director().showMessageBox("There are no video ads available at the moment. Please try later sometime",
                              "Video Ad not found");
}

void Common::rewardUserForDownloadingOurOtherApplication() {
    SettingsStore& store = settings();
    // This object lives until the function returns, so it spans the test of the flags, the payment
    // and the clearing of the flag.
    const auto reward = store.group();
    // Both flags must be set: the reward is still due, and the other game was requested from here.
    if (!store.getBool(key::OTHER_APP_REWARD_DUE) || !store.getBool(key::OTHER_APP_REQUESTED)) return;
    addGold(OTHER_APP_REWARD);
    director().showMessageBox(
        formatted("We have added %d gold to your balance for downloading our new game !", OTHER_APP_REWARD),
        "Bonus gold added");
    // Clearing this flag is what stops a repeated call from paying again, because the test above
    // then fails.
    store.setBool(key::OTHER_APP_REWARD_DUE, false);
    store.flush();
}

void Common::callOurMethodAfterGCM(const std::string& /*sender*/, const std::string& function, const std::string& name,
                                   const std::string& value, const std::string& title, const std::string& message,
                                   const std::string& kind) {
    // Only this kind is stored. For other kinds the values are just logged, and the function name
    // is logged in either case but never called.
    if (kind == "GOODIE") {
        logDebug("########## DEBUG INSIDE GOODIE");
        // Text that does not start with a number is stored as 0.
        setRemoteNotificationValues(toInteger(value), name, title, message);
    } else {
        logDebug("########## DEBUG ELSE OF GOODIE param3=%s#", kind.c_str());
    }
    logDebug("########## DEBUG CALLING Function = %s , key = %s , value = %s", function.c_str(), name.c_str(),
             value.c_str());
}

void Common::setRemoteNotificationValues(int value, const std::string& name, const std::string& title,
                                         const std::string& message) {
    logDebug("########## DEBUG SETTING VALUES OF GOODIE :: %d for %s", value, name.c_str());
    SettingsStore& store = settings();
    // Held until the function returns, so all five writes are made under one lock and the value,
    // key, title and message belong together.
    const auto lock = store.lock();
    store.setInteger(key::NOTIFICATION_VALUE, value);
    store.setString(key::NOTIFICATION_KEY, name);
    store.setInteger(key::NOTIFICATION_ENABLED, 1);
    store.setString(key::NOTIFICATION_TITLE, title);
    store.setString(key::NOTIFICATION_MESSAGE, message);
}

}  // namespace qdr
