/*
 * Holds the shared helpers for text, labels, skeletons, random numbers, sound and node trees, plus
 * the attack lookup. Files come in through the director's assets and are cut into lines by the
 * same splitter that other callers use. Sound goes to the platform's audio under a full path, and
 * isSoundOn decides whether playback starts. isBackgroundMusic links the music calls: starting
 * sets it, stopping clears it, and resuming depends on it.
 */
#include "app/Common.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "units/WeaponLayer.h"

namespace qdr {
namespace {

constexpr HumanData HUMAN_DATA;

Audio& audio() {
    return director().platform().audio;
}

const std::string& pathOf(const std::string& file) {
    return director().assets().fullPath(file);
}

}  // namespace

// Points at a compile-time constant, so it is already set when other files' static initialisers
// run.
const HumanData* const Common::humanData = &HUMAN_DATA;
std::unique_ptr<Common::Weapons> Common::arrayOfWeapon;

std::vector<std::string> Common::fileReader(const std::string& fileName) {
    const std::string text = director().assets().readText(fileName).value_or("");
    logDebug("DEBUG::DATA::%s", text.c_str());
    // The added newline keeps the text after the last newline as a piece of its own: "a\nb" gives
    // "a" and "b", while "a\n" gives "a" and an empty piece.
    return splitString(text + '\n', '\n');
}

std::vector<std::string> Common::splitString(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, delimiter);) pieces.push_back(piece);
    return pieces;
}

int Common::toInteger(const std::string& text) {
    // Parsing as long long leaves room to clamp before the cast: "99999999999" becomes 2147483647
    // instead of wrapping.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10),
                                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Ref<Label> Common::makeLabel(std::string text, const std::string& fontFile, double size, Vec2 position, Color color) {
    auto label = Label::create(std::move(text), fontFile, size);
    label->setPosition(position);
    label->setColor(color);
    return label;
}

Ref<Skeleton> Common::getSkeletonAnimationObject(const std::string& jsonFile, const std::string& atlasFile,
                                                 std::string_view animationName, float timeScale, Vec2 position,
                                                 Size size, bool loop) {
    auto skeleton = Skeleton::create(jsonFile, atlasFile);
    skeleton->setContentSize(size);
    skeleton->setPosition(position);
    skeleton->setTimeScale(timeScale);
    skeleton->setAnimation(animationName, loop);
    return skeleton;
}

float Common::getRandomNumber(float min, float max) {
    const auto span = static_cast<long>(max - min);
    // The span loses its fraction, so 2 to 5.5 has a span of 3 and yields 2, 3 or 4. The test for
    // a positive span also keeps the remainder from dividing by zero.
    return span > 0 ? static_cast<float>(lrand48() % span) + min : min;
}

void Common::playEffectSound(const std::string& file) {
    if (isSoundOn == 1) audio().playEffect(pathOf(file));
}

void Common::stopLoopEffectSound(const std::string& file) {
    if (isSoundOn == 1) unloadEffectSound(file);
}

void Common::unloadEffectSound(const std::string& file) {
    audio().unloadEffect(pathOf(file));
}

void Common::playBackGroundSound(const std::string& file, bool loop) {
    // Leaving before the flag is set means that a track refused while sound is off is not resumed
    // later.
    if (isSoundOn != 1) return;
    isBackgroundMusic = true;
    audio().playMusic(pathOf(file), loop);
}

void Common::stopBackGroundMusic() {
    audio().stopMusic();
    isBackgroundMusic = false;
}

void Common::resumeBackGroundMusic() {
    if (isSoundOn != 0 && isBackgroundMusic) audio().resumeMusic();
}

void Common::safeRelease(std::unique_ptr<Weapons>& weapons) {
    logDebug(weapons ? "Test:: Resource released" : "Test:: Resource NULL :: can't release");
    // Destroys the list with the references it holds and leaves the pointer null, so a second call
    // only logs.
    weapons.reset();
}

void Common::pauseActionAndScheduler(Node& node) {
    node.walk([](Node& each) { each.pause(); });
}

void Common::resumeActionAndSchedulerForNode(Node& node) {
    node.walk([](Node& each) { each.resume(); });
}

void Common::resumeListenersForNode(Node& node) {
    node.walk([](Node& each) { each.resumeListeners(); });
}

int Common::getAttckValueForHumanZombieCombination(int attackerType, int /*zombieType*/, bool isRanged) {
    // These two attackers have fixed values that apply to ranged and collision attacks alike, so
    // they must be tested before the table is consulted. The zombie's type has no influence on the
    // result.
    if (attackerType == HUMAN_ANGRY_GUNMAN) return 100000;
    if (attackerType == HUMAN_AIR_BALLOON) return 100;
    return isRanged ? humanData->getRangedAttack(attackerType) : humanData->getCollisionAttack(attackerType);
}

}  // namespace qdr
