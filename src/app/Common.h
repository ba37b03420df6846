#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/HumanData.h"
#include "app/Layout.h"
#include "app/Types.h"

namespace qdr {

class WeaponLayer;

inline constexpr const char* SURVEY_ID = "QDR_V2_HEAVY_SURVEY";

// The process-wide flags, and the helpers that every part of the game uses.
class Common {
public:
    using Weapons = std::vector<Ref<WeaponLayer>>;

    Common() = delete;

    static inline int isSoundOn = 1;
    // Music was started and not stopped since.
    static inline bool isBackgroundMusic = false;
    static const HumanData* const humanData;
    // The projectiles in flight. Null outside a battle.
    static std::unique_ptr<Weapons> arrayOfWeapon;
    // The battle's iron, which the player sees as gems.
    static inline int ScoreOfProducedIronCollected = 0;
    static inline bool shouldUpdateIronCollectionCounter = false;
    // The home screen and the map play their intro animations.
    static inline bool hasComeFromSplash = true;
    static inline bool isQuitPopupOpen = false;
    static inline bool isRewardPopupOpen = false;
    // The battle's pause popup.
    static inline bool isSceneQuitpopUpShow = false;

    // The last element is what follows the last newline, and so is empty for a tidy or a missing file.
    static std::vector<std::string> fileReader(const std::string& fileName);
    // A trailing delimiter adds no empty piece.
    static std::vector<std::string> splitString(const std::string& text, char delimiter);
    // The number that the text starts with: 0 when there is none, and the nearest int when it does not fit.
    static int toInteger(const std::string& text);

    static Ref<Label> makeLabel(std::string text, const std::string& fontFile, double size, Vec2 position, Color color);
    static Ref<Skeleton> getSkeletonAnimationObject(const std::string& jsonFile, const std::string& atlasFile,
                                                    std::string_view animationName, float timeScale, Vec2 position,
                                                    Size size, bool loop);

    // min plus a whole number, and always below max; min itself when they are less than 1 apart.
    static float getRandomNumber(float min, float max);

    static void playEffectSound(const std::string& file);
    static void stopLoopEffectSound(const std::string& file);
    static void unloadEffectSound(const std::string& file);
    static void playBackGroundSound(const std::string& file, bool loop);
    static void stopBackGroundMusic();
    static void resumeBackGroundMusic();

    static void safeRelease(std::unique_ptr<Weapons>& weapons);
    // Each acts on the node and all its descendants.
    static void pauseActionAndScheduler(Node& node);
    static void resumeActionAndSchedulerForNode(Node& node);
    static void resumeListenersForNode(Node& node);

    static int getAttckValueForHumanZombieCombination(int attackerType, int zombieType, bool isRanged);

    static void openPopupAnimation(Node& node);
    static void closePopupAnimation(Node& node);
    static void fadeOutAnimation(Node& node);
    static void buttonBezierAnimation(float duration, Node& node);
    static void runBounceActionOnNode(Node& node);
    // Degrees anticlockwise, from -90 to 270.
    static float findAngleToRotate(Vec2 from, Vec2 to);
    static void whiteLayerAnimation(Node& node, float duration);

    // Builds the survey offer on `parent` when a survey is ready, and otherwise asks for one to be prepared.
    static void showSurveyAvailableButton(MenuItemImage::Callback callback, Node& parent, const std::string& surveyId,
                                          Vec2 position, bool flip);
    static void removeShowSurveyButton(Node& sender);
    // The call-back that every screen gives the offer's button.
    static void showSurvey(MenuItemImage& sender);

    // Calls to the Java side. One whose method is missing does nothing, and gives 0 or an empty text.
    static void flurryStartSession();
    static void flurryEndSession();
    static void logFlurryEventWithParameters(const std::string& eventName, const std::string& eventValue,
                                             const std::string& eventGroup);
    static void showVideoAdOnDemand();
    static void uploadApplicationHeartBeatCount();
    static std::string getUnomerBigSurveyStatus(const std::string& surveyId);
    static bool isSurveyReady(const std::string& statusText);
    static void fetchUnomerBigSurvey(const std::string& surveyId);
    static void showUnomerBigSurvey(const std::string& surveyId);
    static void openFacebookLink();
    static void openGooglePlayLink();
    static void setNotification(int day);
    static int getElapsedTime();

    // Calls from the Java side. These alone may come on any thread, whether or not the frame loop runs.
    static void giveRewardOnVideoAd(int amount);
    static void giveRewardOnSurvey(int amount);
    static void videoAdFailed();
    static void rewardUserForDownloadingOurOtherApplication();
    static void callOurMethodAfterGCM(const std::string& sender, const std::string& function, const std::string& name,
                                      const std::string& value, const std::string& title, const std::string& message,
                                      const std::string& kind);
    static void setRemoteNotificationValues(int value, const std::string& name, const std::string& title,
                                            const std::string& message);
};

// The sound of nearly every button, and of a gunshot.
inline void playClick() {
    Common::playEffectSound("button.mp3");
}

}  // namespace qdr
