#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ErrorMessageLayer.h"
#include "app/Field.h"
#include "battle/GamePlayGridLayer.h"
#include "battle/IronLayer.h"
#include "battle/LevelFile.h"
#include "battle/SpecialPowerMenuItem.h"
#include "battle/TappedObject.h"
#include "battle/VehicleGrassMower.h"
#include "units/Battlefield.h"
#include "units/HeroLayer.h"
#include "units/Humans.h"
#include "units/ZombieKinds.h"

namespace qdr {

class GamePauseLayer;
class TutorialLayer;

inline constexpr int GAME_PLAY_LAYER_TAG = 740;
inline constexpr int FIRST_ZOMBIE_TAG = 3000;
inline constexpr int TUTORIAL_LAYER_Z_ORDER = 5;
inline constexpr int TOUCH_BLOCKER_Z_ORDER = 100;
inline constexpr int POPUP_Z_ORDER = 10000;

// One level being played: all of its state and all of its rules. Each group below has the source that it is named for.
// A restart builds a new one, so nothing here is ever reset.
class _GamePlayLayer final : public Creatable<_GamePlayLayer, LayerColor>, public Battlefield {
public:
    // The battle of the selected level; or the map, with a message, when that level has nothing to play.
    static Ref<Scene> createScene();
    // Null when another screen is up.
    static _GamePlayLayer* running();
    _GamePlayLayer(int theme, int level, std::vector<LevelEntry> entries);
    ~_GamePlayLayer() override;

    void resetGame();
    // For when the app goes to the background.
    void showResumePopUP();
    // Undoes the pause popup's pause, but not a lesson's or the power hint's.
    void resumePlay();

    void onKeyReleased(int keyCode) override;
    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;
    void onTouchesEnded(std::span<const Touch> touches) override;

    void produceIron(Humans* miner) override;
    Node* getFirstFriendlyUnitInRow(const Zombie& zombie, int row) const override;
    const std::vector<Ref<Zombie>>& getZombiesOnField() const override { return arrayOfZombies; }
    Node& getTimerNode() override { return *this; }

    bool isDecided() const { return isGameOver || isLevelCompleted; }

    const int selectedTheme;
    const int selectedLevel;
    bool isGameStarted = false;
    // Lost, and won. At most one of the two is ever set.
    bool isGameOver = false;
    bool isLevelCompleted = false;
    // Each list is oldest first. A zombie is incoming until it has walked on to the grid.
    std::vector<Ref<Humans>> arrayOfHumans;
    std::vector<Ref<Zombie>> arrayOfIncomingZombies;
    std::vector<Ref<Zombie>> arrayOfZombies;
    std::vector<Ref<IronLayer>> arrayOfProducedIron;
    std::vector<VehicleGrassMower*> arrayOfGrassMowers;
    GamePlayGridLayer* gamePlayGridLayer = nullptr;
    // Null in a battle without a hero, but not while he is dead.
    HeroLayer* heroLayer = nullptr;
    // Null outside the guided battles.
    TutorialLayer* tutorialLayer = nullptr;

private:
    friend class GamePlayGridLayer;
    friend class TutorialLayer;

    // GamePlayLayer
    static std::vector<LevelEntry> readContentFile(int theme, int level);
    void initializeComponents();
    void reportBattleStart() const;
    void reportForLevel(const char* eventName, const char* eventGroup) const;
    void loadGamePauseLayer();
    // The battle stands still but goes on taking touches and keys.
    void holdStill();

    const bool isGuided;
    Node* movingLayer = nullptr;
    ErrorMessageLayer* errorMessageLayer = nullptr;
    Node* touchDisableLayer = nullptr;
    GamePauseLayer* gamePauseLayerObj = nullptr;

    // Start
    void addMovingLayer();
    void showStaticZombie();
    void drawGrid();
    void createComponents();
    void continueButtonClick();
    void removeZombiesFromStaticZombieArray(float);
    void callScheduler(float);
    void addHud();

    std::vector<Zombie*> arrayOfStaticZombies;
    int goldScoreAtStart = 0;
    Sprite* gemIconSprite = nullptr;
    Label* ironCountLabel = nullptr;
    Sprite* goldCoinIcon = nullptr;
    Label* goldCountLabel = nullptr;
    Sprite* timerIcon = nullptr;
    Label* timerLabel = nullptr;

    // Clock
    void startClock();
    void incrementTimerValue(float);
    void updateCountdown();
    void releaseEntry(const LevelEntry& entry);
    void createZombie(const LevelEntry& entry);
    void addZombieToZombiesArray();

    const std::vector<LevelEntry> levelEntries;
    int timerValue = 0;
    // Counts down to the level's last line.
    int lastZombieArrivalTime;
    int zombieTagCounter = FIRST_ZOMBIE_TAG;
    // The level's lines that are done with: zombies killed, and other words whose second has come.
    int resolvedZombieCount = 0;

    // Tick
    void tick(float);
    void refreshGemCounter();
    void updateCollectedIron(float);
    void resolveUnitContacts();
    void resolveContactsOf(Humans& unit);
    void startBiting(Zombie& zombie, Humans& unit);
    void explodeSoonIfBomb(Zombie& zombie);

    // The units being bitten, once for each biter, and in the same order the zombies that bite them.
    std::vector<Ref<Humans>> arrayOfCollidingHumans;
    std::vector<Ref<Zombie>> arrayOfCollidingZombies;

    // Touch
    static bool isLocationValidOnGridLayer(Vec2 point);
    void beginTouch(const Touch& touch);
    Sprite* pickCardAt(Vec2 location);
    void pickCard(std::size_t index, Vec2 location);
    Sprite* pickHeroAt(Vec2 location);
    void completeTapSelection(Vec2 point);
    void dragCard(const Touch& touch);
    void endTouch(const Touch& touch);
    void releaseCard(const Touch& touch);
    void releaseHero(const Touch& touch);
    bool isDragEnd(const Touch& touch, TappedObjectType type) const;
    void putPickDown();
    void endSelection();
    void cancelDrag();

    // The sprite that each finger carries, by the touch's id.
    std::map<int, Sprite*> dictionaryOfDraggedSprite;
    TappedObject tappedObject;
    // What the previous tap picked, so that a second tap on it can put it down.
    Sprite* lastTappedSprite = nullptr;
    Sprite* lastTappedHumanIcon = nullptr;
    bool isHumanDragging = false;
    bool isIronTappedOnTouch = false;

    // Cards
    void initUnlockHumanCount();
    void fillCardBar();
    void drawBlankHumanGrid();
    void addHumanOnHumanGrid(HumanType type);
    void refreshCardAffordability();
    void refuseCard(const Sprite& card);
    void insufficientIronAnimation(float);
    void showIronShortage(bool isRed);
    void placeHumanOnGrid(GamePlayGrid& cell);
    void createAndPlaceHuman(HumanType type, GamePlayGrid& cell);
    void startCooldown(Sprite& card, float seconds);
    void removeHumanFromDisableArray(Sprite& card) { std::erase(arrayOfDisableHumans, &card); }
    void sendDragImageBack();
    void hideHumanImageToDrag() { humanImageToDrag->setVisible(false); }

    std::size_t unlockHumanCount = 0;
    // These four go by slot, and a card's node tag is its slot.
    std::vector<GamePlayGrid*> arrayOfHumanGridSlots;
    std::vector<Sprite*> selectedHumanSprites;
    std::vector<HumanType> selectedHumanTypes;
    std::vector<bool> selectedHumanAffordable;
    // The cards that are cooling down.
    std::vector<Sprite*> arrayOfDisableHumans;
    // The picked card, or null; the frame around it; and its unit under the finger.
    Sprite* selectedHumanIcon = nullptr;
    Sprite* selectedIconSprite = nullptr;
    Sprite* humanImageToDrag = nullptr;
    Node* priceLabelToBlink = nullptr;

    // Hero
    void initializeAndPlaceHeroOnGrid(float);
    bool hasLiveHero() const { return heroLayer && heroLayer->isAlive; }
    void moveHeroToPosition(GamePlayGrid& cell);
    void appearHeroOnNewGrid(GamePlayGrid& cell);
    void standHeroOn(GamePlayGrid& cell);
    void setHeroSelectionSpriteVisibleFalse();
    void checkForHeroCollisionWithZombie();
    void startHeroContact(Zombie& zombie);
    void endHeroContact(Zombie& zombie);
    void endHeroMelee();
    void updateHeroHealth(int damage);
    void updateZombieHealthByHero(Zombie& zombie);
    void runEarthquakeActionOnEnemyUnit(int attackerCode, float seconds);
    static void resumeZombieActionAfterEarthQuake(Zombie& zombie) { zombie.endStun(); }

    // Never seen: it stands for the hero wherever a pick is a sprite.
    Sprite* heroTapSprite = nullptr;

    // Fire
    void letUnitsAttack();
    std::optional<Vec2> getFirstObjectPositionInRow(const Humans& unit) const;
    void fireZombieWeaponOnHuman(Zombie& zombie);
    void fireHeroWeaponIfZombieIsInSameRow();
    void checkForcollisionWithWeapon();
    bool hitZombie(WeaponLayer& weapon);
    bool hitDefender(const WeaponLayer& weapon);
    bool hitHero(const WeaponLayer& weapon);

    // Damage
    void decreaseZombieHealth(Zombie& zombie, int attackerCode, bool isRanged, WeaponLayer* projectile);
    int heroAttackValue() const;
    std::vector<Ref<Zombie>> zombiesWhere(const std::function<bool(const Zombie&)>& isChosen) const;
    void blastZombies(const std::vector<Ref<Zombie>>& zombies, int damage);
    void removeZombie(Zombie& zombie);
    void updateHumanHealth(Humans& unit, int damage);
    void removeHumanAndResumeCollidingUnits(Humans& unit);
    void retireHuman(Humans& unit);
    Ref<Humans> forgetBite(const Zombie& zombie);

    // Gems
    void dropIronFromSky();
    void throwIronFromMiner(Humans& miner);
    IronLayer& addIronAt(Vec2 centre, float lifetime = 10);
    void checkForIronTapping(IronLayer& gem);
    void forgetIron(IronLayer& gem);
    void animateIronToMagnetZombie();
    void stopIronMoveAnimation(IronLayer& gem, MagnetZombie& zombie);
    void hideIronSprite(IronLayer& gem, MagnetZombie& zombie);
    void releaseStolenIron(MagnetZombie& zombie);
    bool isMagnetZombieInField() const { return !arrayOfMagnetZombies.empty(); }

    std::vector<Ref<MagnetZombie>> arrayOfMagnetZombies;
    std::vector<Ref<IronLayer>> arrayOfIronMovingToMagnet;

    // Mines
    void addGrassMowerToGamePlay(float);
    void fireRowMines();
    void vehicleBlastWithZombies(const VehicleGrassMower& mower);
    void mineCollisionWithZombie(Humans& mine);
    void generateMineAreaDamage(const Humans& mine);
    void freezZombie(Humans& iceMine, Zombie& zombie);
    void startFreezActionOnZombie(Zombie& zombie, float seconds);
    void resumeZombie(Zombie& zombie);

    // Powers. Each that can be refused returns whether it was used.
    void addPowerBar();
    void clickonSpecialPowerMenuItem(SpecialPowerMenuItem& item);
    bool usePower(SpecialPowerType type);
    bool refuse(const std::string& reason);
    bool heroHealthPack();
    bool allHumansHealthPack();
    bool gunManHumansBoostPack();
    bool creatorHumansBoostPack();
    bool boostAll(HumanType type);
    void boost(Humans& unit);
    bool checkHumanTypeAvailableOnGamePlayOrNot(HumanType type) const;
    void singlePowerUpBoostClick(SpecialPowerType type);
    void useArmedPower(Vec2 point);
    void checkAndPlacePowerOnHumans(const GamePlayGrid* cell, Vec2 point);
    void showPowerHintIfDue();
    void showPointerOnSpecialPowerUp();
    void holdForPowerHint();
    void endPowerHint();

    Menu* specialPowerMenu = nullptr;
    // The button clicked last, until the next touch on the field; and the frame around it while a boost is armed.
    SpecialPowerMenuItem* selectedPowerItem = nullptr;
    Sprite* selectedPowerUpIcon = nullptr;
    bool isPowerHintShown = false;
    // Null unless the hint is up.
    Node* powerHintBlackLayer = nullptr;
    Node* powerHintBox = nullptr;
    Node* powerHintArrow = nullptr;

    // Strikes: the powers that act on every zombie.
    void freezePower();
    void nuclearMissileAttack();
    void airStrike() { flyPlanes("zombie_fighter_jet", 10); }
    void boomerStrike() { flyPlanes("santa_boomer", 15); }
    void flyPlanes(const std::string& skeletonName, int bombDamage);
    void fireAirStrikeattack(Skeleton& plane, int damage);
    void playBlastAnimation(Skeleton& bomb, int damage);
    static void shakeAnimation(Node& node);

    // Victory, and defeat.
    bool checkForLoss();
    void showGameOverPopUpLayer();
    void checkForGameWinCondition(const Node* lastDead);
    void recordVictory() const;
    void animateGamewincoinBagJumpAnimation(Vec2 position);
    void setUnlockButtonClickflag() { coinBagMenuItem->setEnabled(true); }
    void gameWinCoinBagClicked();
    void sendCoinToCounter(Vec2 position, int z, const Action& flourish, const Action& arrival, int gold);
    void removeGoldCoinAndIncrementGoldScore(Node& coin, int gold);
    void updateGoldScore(float);
    void grassMowerRemoveFromGamePlay();
    void grassMoverRemoveActionSeq(VehicleGrassMower& mower);
    void animateCoinValueLabelOnGameWin(Vec2 position, int value);
    void addWhiteLayer();
    void changeSceneToLevelScene();

    int goldEarnedInLevel = 0;
    Node* coinBagNode = nullptr;
    Sprite* coinBagRaysSprite = nullptr;
    MenuItemImage* coinBagMenuItem = nullptr;

    // Lessons: the battle's side of the guided battles.
    void initializeGamePlayComponentsForTutorial();
    // In the soldier and miner lessons, before the step at which a drop on the grid places a unit.
    bool isPlacingByTargetOnly() const;
    void teachCardPick();
    void teachFirstCardPick();
    void offerTargetForCard(field::Cell cell, Vec2 tilePosition);
    void pointAtTargetAfter(float seconds, const std::function<void()>& show);
    void teachHeroPick();
    // Blocks every touch but one on an invisible tile at this point of the screen.
    void offerTarget(Vec2 position, MenuItemImage::Callback onTap);
    bool isTargetOffered() const { return tutorialMenu != nullptr; }
    void withdrawTarget();
    void placeHumanForTutorial(Sprite& card, field::Cell cell);
    void placeHeroForTutorial(const Node& tile);
    void finishGuidedBattle();

    Node* tutorialTouchDisableLayer = nullptr;
    Menu* tutorialMenu = nullptr;
};

}  // namespace qdr
