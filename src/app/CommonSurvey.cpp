/*
 * Offers the player a survey in exchange for a reward. The Java side gives a status text, which is
 * split at '#' and checked before a panel is built from its fields. If the status is not ready or
 * is incomplete, a survey is fetched instead and nothing is added to the parent. Taking the survey
 * from the button also removes the panel.
 */
#include "app/Common.h"
#include "app/Widgets.h"

namespace qdr {
namespace {

// The fields of a survey's status, which '#' separates.
enum StatusField { READY, QUESTIONS, REWARD_AMOUNT, REWARD_UNIT, STATUS_FIELD_COUNT };

// The fields are read by index without a check, so the caller must have made sure that all four
// are there. "true#5#100#gold" reads as 5 questions for "100 gold".
void describeSurvey(Node& panel, const std::vector<std::string>& status) {
    constexpr Color DARK_GREEN{22, 73, 0};
    const auto addText = [&](const std::string& text, double size, Vec2 position, Color color) {
        const auto [width, height] = panel.getContentSize();
        addLabel(panel, text, size, position, color)
            ->setTextBox({0.4 * width, 0.5 * height}, HAlign::Left, VAlign::Center);
    };
    addText("Earn free", 32, panel.pointAt(0.44, 0.65), DARK_GREEN);
    addText(status[REWARD_AMOUNT] + " " + status[REWARD_UNIT], 36, panel.pointAt(0.65, 0.67), {254, 215, 1});
    addText("Answer survey of", 25, panel.pointAt(0.44, 0.25), DARK_GREEN);
    addText(status[QUESTIONS] + " questions", 28, panel.pointAt(0.73, 0.24), WHITE);
}

}  // namespace

bool Common::isSurveyReady(const std::string& statusText) {
    // Without a '#' the whole text is compared, so a bare "true" counts as ready. That is why the
    // number of fields is tested separately before a panel is built.
    return statusText.substr(0, statusText.find('#')) == "true";
}

void Common::showSurveyAvailableButton(MenuItemImage::Callback callback, Node& parent, const std::string& surveyId,
                                       Vec2 position, bool flip) {
    const std::string statusText = getUnomerBigSurveyStatus(surveyId);
    const std::vector<std::string> status = splitString(statusText, '#');
    const bool isReady = isSurveyReady(statusText);
    if (!isReady || status.size() < STATUS_FIELD_COUNT) {
        logDebug(isReady || status.empty() ? "DEBUG:::BIG SURVEY STATUS NOT CORRECT" : "DEBUG:::BIG SURVEY NOT READY");
        return fetchUnomerBigSurvey(SURVEY_ID);
    }

    Sprite* panel = parent.addChildAt(Sprite::create("unomer_ad_bg.jpg"), position);
    // Makes `position` the panel's lower left corner.
    panel->setAnchor({0, 0});
    describeSurvey(*panel, status);
    const auto button = makeImageButton("btn_take_survey.png", std::move(callback));
    // Taking off half the button's width puts the right edge of a centred button at 99.5% of the
    // panel's width.
    addToNewMenu(*panel, button, panel->pointAt(0.995, 0.5) - button->pointAt(0.5, 0));
    if (flip) {
        // Starting half a turn back and turning another half completes a full turn, so the panel
        // ends face up.
        panel->setFlip(-180);
        panel->runAction(flipBy(1, -180));
    }
}

void Common::removeShowSurveyButton(Node& sender) {
    // The button sits in a menu and the menu in the panel, so two steps up reach the panel. A
    // button nested differently would remove the wrong node.
    sender.getParent()->getParent()->removeFromParent();
}

void Common::showSurvey(MenuItemImage& sender) {
    showUnomerBigSurvey(SURVEY_ID);
    // Comes last because it takes the sender's own panel out of the scene.
    removeShowSurveyButton(sender);
}

}  // namespace qdr
