/*
 * Decides how a battle ends and plays out the ending. A loss is a zombie reaching the house: the
 * field goes dark, then the popup opens. A win needs all level entries resolved and no zombie
 * left; progress is stored at once, and a bag of gold jumps out for the player to click. The click
 * starts timed chains that run side by side: coins fly to the counter, unfired row mines turn into
 * gold, and the screen turns white before the final popup. The chains share goldEarnedInLevel,
 * which the coins fill and the popup shows.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/Effects.h"
#include "app/Settings.h"
#include "app/TouchDisableLayer.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"
#include "overlays/GameOverPopUpLayer.h"
#include "overlays/NewHumanUnlockPopUpLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

// A win at this level makes the unit available; recordVictory matches the level exactly.
struct UnitUnlock {
    int level;
    HumanType type;
};

// The whole table is searched on a win, so two units may share a level, and the order does not
// matter.
constexpr std::array UNIT_UNLOCKS{
    UnitUnlock{2, HUMAN_MORTAR_RANGER}, UnitUnlock{4, HUMAN_BLACK_COMMANDO}, UnitUnlock{5, HUMAN_LAND_MINE},
    UnitUnlock{6, HUMAN_ROAD_BLOCK},    UnitUnlock{8, HUMAN_ANTI_AIRCRAFT},  UnitUnlock{10, HUMAN_NITRO_MINE},
};

// The directions in which the bag's coins burst out, in degrees.
constexpr std::array COIN_ANGLES{45.0, 67.5, 90.0, 112.5, 135.0};
constexpr int UNFIRED_ROW_MINE_GOLD = 100;

// Level 1 gives 400 and level 10 gives 1300. The result is always a multiple of 5, so splitting it
// among the five coins of the bag loses nothing: 400 becomes 5 coins of 80.
int rewardForLevel(int level) {
    return 100 * level + 300;
}

// Two cells to the side, and away from the top and right edges.
Vec2 bagLandingPoint(Vec2 start) {
    // A start at 0.9 of the field's width lands two cells to the left, one at 0.5 two cells to the
    // right.
    const double dx = (start.x > 0.85f * field::width() ? -2 : 2) * field::cellWidth();
    const double dy = start.y > 0.85f * field::height() ? -field::cellHeight() : 0;
    return start + Vec2{dx, dy};
}

}  // namespace

// Returns true if this call found the battle lost. The first zombie in the list that touches the
// house becomes the intruder, even if others touch it too.
bool _GamePlayLayer::checkForLoss() {
    // On a screen 1000 wide this strip runs from x = -100 to x = -50, so a zombie is in the house
    // once its box reaches past -50.
    const Rect houseRect{-0.1 * screenWidth(), 0.1 * screenHeight(), 0.05 * screenWidth(), 0.8 * screenHeight()};
    const auto found = std::ranges::find_if(
        arrayOfZombies, [&](const Zombie* zombie) { return houseRect.intersects(zombie->getBoundingBox()); });
    if (found == arrayOfZombies.end()) return false;

    isGameOver = true;
    reportForLevel("GAME_LOOSE", "LEVEL_ANALYTICS");
    Common::playBackGroundSound("game_loose.mp3", false);

    // The intruder is lifted out of the dark that falls on everything else.
    Zombie& intruder = **found;
    intruder.moveToParent(*this, POPUP_Z_ORDER + 5);
    intruder.healthBar->setVisible(false);
    // The old y was measured within the grid, so the field's origin is added for this layer. The x
    // is replaced outright, which brings the zombie into view from beyond the left edge.
    intruder.setPosition({0.12 * screenWidth(), intruder.getPosition().y + field::origin().y});
    // Has to start transparent, because fadeIn begins at the opacity it finds. The popup waits for
    // the full 3 seconds.
    Node* dark = addChild(LayerColor::create(BLACK.withAlpha(0)), POPUP_Z_ORDER);
    dark->runAction(sequence(fadeIn(3), call([this] { showGameOverPopUpLayer(); })));
    return true;
}

void _GamePlayLayer::showGameOverPopUpLayer() {
    addChild(GameOverPopUpLayer::create(*this, goldEarnedInLevel), POPUP_Z_ORDER);
}

// Takes the zombie that died last, or null if there is none to name; the bag then starts from the
// field's origin.
void _GamePlayLayer::checkForGameWinCondition(const Node* lastDead) {
    // A bomb that was already falling can kill the last zombie of a lost battle.
    if (isDecided()) return;
    if (!tutorialLayer) {
        logDebug("DIED COUNT::%d,,TOTAL SIZE VECTOR::%zu,ZOMBIE ARRAY COUNT::%zu,VISIBLE ARRAY COUNT::%zu",
                 resolvedZombieCount, levelEntries.size(), arrayOfZombies.size(), arrayOfIncomingZombies.size());
    }
    // An empty field is not yet a win: with 19 of 20 entries resolved the battle goes on, even
    // while both lists are empty.
    if (resolvedZombieCount < std::ssize(levelEntries) || !arrayOfZombies.empty() || !arrayOfIncomingZombies.empty()) {
        return;
    }

    isLevelCompleted = true;
    cancelDrag();
    // A guided battle leaves here, so this method neither stores progress for it nor drops a bag.
    if (tutorialLayer) return finishGuidedBattle();
    reportForLevel("GAME_WIN", "LEVEL_ANALYTICS");
    Common::unloadEffectSound("Enemy_die_Gold_Coin.mp3");
    Common::playBackGroundSound("game_win.mp3", true);
    // Stored before the bag appears, so a player who quits without clicking it keeps the level and
    // misses only the coins.
    recordVictory();
    animateGamewincoinBagJumpAnimation(field::origin() + (lastDead ? lastDead->getPosition() : Vec2{}));
}

void _GamePlayLayer::recordVictory() const {
    SettingsStore& store = settings();
    const std::string newestLevelKey = key::unlockedLevel(selectedTheme);
    // Only a win at the newest unlocked level of the theme moves progress on. Winning level 4
    // while 4 is stored makes it 5; a replay of level 3 changes nothing here. At the last level
    // the number stays where it is.
    if (selectedLevel <= LAST_LEVEL && selectedLevel == store.getInteger(newestLevelKey)) {
        store.setInteger(key::SHOW_PATH_PROGRESS, 1);
        store.setInteger(newestLevelKey, std::min(selectedLevel + 1, LAST_LEVEL));
        store.addToInteger(key::LEVELS_CLEARED, 1);
    }
    // Outside the check above, so a replay stores the same 1 again, with no further effect.
    for (const UnitUnlock& unlock : UNIT_UNLOCKS) {
        if (unlock.level == selectedLevel) store.setInteger(key::unlocked(unlock.type), 1);
    }
    store.flush();
}

// Rays and bag hang on one node, so the jump here and the scaling after the click carry both.
void _GamePlayLayer::animateGamewincoinBagJumpAnimation(Vec2 position) {
    coinBagNode = addChildAt(Node::create(), position, 6);
    const double raysHeight = 3 * field::cellHeight();
    coinBagRaysSprite = coinBagNode->addChild(Sprite::create("rotating_sprite_new.png"), 1);
    coinBagRaysSprite->scaleToHeight(raysHeight);
    coinBagRaysSprite->runAction(repeatForever(rotateBy(3, 90)));

    const auto bag = makeImageButton("potli.png", [this](MenuItemImage&) { gameWinCoinBagClicked(); });
    bag->scaleToHeight(2 * field::cellHeight());
    // Not clickable in flight: setUnlockButtonClickflag is called only when the two second jump is
    // over.
    bag->setEnabled(false);
    addToNewMenu(*coinBagNode, bag, {0.15 * raysHeight, 0}, 2);
    coinBagMenuItem = bag;

    coinBagNode->runAction(sequence(jumpTo(2, bagLandingPoint(position), static_cast<float>(field::cellHeight())),
                                    call([this] { setUnlockButtonClickflag(); })));
}

void _GamePlayLayer::gameWinCoinBagClicked() {
    playClick();
    // Comes before any coin is sent, so that a second click cannot pay the reward again.
    coinBagMenuItem->setEnabled(false);
    gamePlayGridLayer->setTouchMode(TouchMode::None);
    addChild(TouchDisableLayer::create(), 2);
    coinBagNode->runAction(scaleTo(1, 1.5));
    coinBagRaysSprite->runAction(sequence(delay(2), fadeOut(3)));
    coinBagMenuItem->runAction(sequence(delay(2), fadeOut(3)));

    const int coinCount = COIN_ANGLES.size();
    const int coinValue = rewardForLevel(selectedLevel) / coinCount;
    const double radius = 1.5 * field::cellHeight();
    // The coins fan out on a circle of 1.5 cells: 90 degrees goes straight up, 45 about 1.06 cells
    // right and as many up.
    for (const double degrees : COIN_ANGLES) {
        const double angle = degrees * 3.14 / 180;
        sendCoinToCounter(coinBagNode->getPosition(), 6,
                          moveBy(1, {radius * std::cos(angle), radius * std::sin(angle)}), fadeOut(0.05), coinValue);
    }
    animateCoinValueLabelOnGameWin(coinBagNode->getPosition() + Vec2{coinBagMenuItem->getBoundingBox().width / 2, 0},
                                   coinCount * coinValue);
    // Both delays count from the click. The bag's coins land after about 2.25 seconds (1 + 0.2 + 1
    // + 0.05) and the top mine's after about 4.2, with 0.125 more for each row below. The popup
    // reads the total at 6 (3.5 + 2.5), so longer coin flights need a later white layer.
    runAction(after(2, [this] { grassMowerRemoveFromGamePlay(); }));
    runAction(after(3.5, [this] { addWhiteLayer(); }));
}

// The coin pays only when it gets there.
void _GamePlayLayer::sendCoinToCounter(Vec2 position, int z, const Action& flourish, const Action& arrival, int gold) {
    const double size = 0.005 * screenHeight();
    Skeleton* coin = addChild(Common::getSkeletonAnimationObject("skeleton_coin.json", "skeleton_coin.atlas",
                                                                 "animation", 4, position, {size, size}, true),
                              z);
    coin->setScale(0.4);
    // The callback removes the coin, so it has to stay the last step.
    coin->runAction(sequence(flourish, delay(0.2), moveTo(1, goldCoinIcon->getPosition()), arrival,
                             call([=, this] { removeGoldCoinAndIncrementGoldScore(*coin, gold); })));
}

// The gold is banked and flushed first; the label on screen only catches up afterwards.
void _GamePlayLayer::removeGoldCoinAndIncrementGoldScore(Node& coin, int gold) {
    addGold(gold);
    settings().flush();
    goldEarnedInLevel += gold;
    schedule(&_GamePlayLayer::updateGoldScore, 0.01);
    coin.removeFromParent();
}

// Reads the balance anew on each call, so a coin that lands while the label is counting just moves
// the target. Stops itself once countTowards returns false.
void _GamePlayLayer::updateGoldScore(float) {
    if (!countTowards(*goldCountLabel, goldBalance(), 2, 4)) unschedule(&_GamePlayLayer::updateGoldScore);
}

// The top row first.
void _GamePlayLayer::grassMowerRemoveFromGamePlay() {
    for (VehicleGrassMower* mower : arrayOfGrassMowers) {
        if (mower->isVehicleActivated) continue;
        // With five rows, row 4 waits 0.1 seconds and row 0 waits 0.6. Only the pointer is
        // captured, so the mine has to outlive the wait.
        const float wait = 0.1f + 0.125f * static_cast<float>(field::ROWS - 1 - mower->rowNum);
        runAction(after(wait, [this, mower] { grassMoverRemoveActionSeq(*mower); }));
    }
}

void _GamePlayLayer::grassMoverRemoveActionSeq(VehicleGrassMower& mower) {
    const Vec2 onGrid = mower.getPosition() + mower.pointAt(0.3, -0.1);
    // Hidden, not removed, so the pointer in arrayOfGrassMowers stays good.
    mower.runAction(after(0.05, [&mower] { mower.setVisible(false); }));
    addKaboom(*gamePlayGridLayer, onGrid, 1.5, 1, EFFECT_Z_ORDER);
    // The coin is a child of this layer, not of the grid, hence the added origin. It hops one cell
    // up and down on the spot. The empty arrival action adds no steps, so it pays as soon as it
    // reaches the counter.
    sendCoinToCounter(field::origin() + onGrid, 1, jumpBy(0.9, {}, static_cast<float>(field::cellHeight())), {},
                      UNFIRED_ROW_MINE_GOLD);
    animateCoinValueLabelOnGameWin(field::origin() + onGrid, UNFIRED_ROW_MINE_GOLD);
}

void _GamePlayLayer::animateCoinValueLabelOnGameWin(Vec2 position, int value) {
    addLabel(*this, std::to_string(value), 20, position, {255, 186, 0}, 7)
        ->runAction(sequence(moveBy(0.4, {0, field::cellHeight() / 2}), delay(0.16), fadeOut(0.2), removeSelf()));
}

// The screen turns white, and clears to an empty field with the popup over it.
void _GamePlayLayer::addWhiteLayer() {
    // Must equal the white's fade in and hold, 2 + 0.5 seconds: the empty field is switched on
    // just as the white begins to clear.
    constexpr float WHITE_OUT_SECONDS = 2.5f;
    logDebug("AD WHITE LAYER CALL");
    const auto white = LayerColor::create(WHITE.withAlpha(0));
    if (coinBagNode) {
        coinBagNode->addChildAt(white, -coinBagNode->getPosition());
    } else {
        addChild(white, 4);
    }
    white->runAction(sequence(fadeIn(2), delay(0.5), fadeOut(2)));

    for (const Ref<Sprite>& emptyField : {field::makeBackground(), field::makeGridPicture()}) {
        addChild(emptyField, 5)->setOpacity(0);
        emptyField->runAction(sequence(delay(WHITE_OUT_SECONDS), fadeIn(0)));
    }
    runAction(after(WHITE_OUT_SECONDS, [this] { changeSceneToLevelScene(); }));
}

// Stays in this scene, despite its name: it banks the last gold and puts the popup on top.
void _GamePlayLayer::changeSceneToLevelScene() {
    Common::unloadEffectSound("game_win.mp3");
    // The bonus is not added to goldEarnedInLevel, so the amount handed to the popup leaves it
    // out.
    addGold(bonusGoldForLevel(selectedLevel));
    settings().flush();

    logDebug("EARNED GOLD ::%d", goldEarnedInLevel);
    logDebug("BEFORE EARNED GOLD ::%d", settings().getInteger(key::GOLD_COLLECTED));
    settings().addToInteger(key::GOLD_COLLECTED, goldEarnedInLevel);
    logDebug("AFTER EARNED GOLD ::%d", settings().getInteger(key::GOLD_COLLECTED));

    const int level = tutorialLayer ? tutorialLayer->battleLevel() : selectedLevel;
    addChild(NewHumanUnlockPopUpLayer::create(level, goldEarnedInLevel), POPUP_Z_ORDER);
}

}  // namespace qdr
