/*
 * Shows the speaker and his text, either at once or letter by letter. While typing, `message`
 * holds the full text and the label's own length is the only record of progress.
 */
#include "app/StoryTeller.h"

#include "app/Widgets.h"

namespace qdr {

StoryTeller::StoryTeller() : Creatable("story_teller.png") {
    scaleToHeight(0.4 * screenHeight());
    // Placed after scaling, because the bounding box gives the scaled width.
    setAnchor({0, 0});
    setPosition({screenWidth() - getBoundingBox().width, 0});
    messageLabel = addLeftLabel(*this, "", 27, pointAt(0.03, 0.64), BLACK);
    messageLabel->setTextBox({0.6 * getContentSize().width, 0.6 * getContentSize().height});
}

void StoryTeller::riseIntoView() {
    // The current place is taken as the goal before the sprite is moved below the screen.
    runAction(moveTo(0.5, getPosition()));
    setPosition({getPosition().x, -1.1 * screenHeight()});
}

void StoryTeller::say(std::string text) {
    // Stops the typing, or its next tick would overwrite this text.
    unschedule(&StoryTeller::updatePaperText);
    messageLabel->setString(std::move(text));
}

void StoryTeller::type(std::string text, float delay) {
    // Progress is measured on the label, so it has to start empty.
    say("");
    message = std::move(text);
    schedule(&StoryTeller::updatePaperText, 0.015, static_cast<int>(message.size()), delay);
}

void StoryTeller::updatePaperText(float) {
    // "Hi" appears as "H", then "Hi"; any further tick changes nothing, since `substr` stops at
    // the end.
    messageLabel->setString(message.substr(0, messageLabel->getString().size() + 1));
}

}  // namespace qdr
