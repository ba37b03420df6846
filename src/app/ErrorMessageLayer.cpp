/*
 * Shows short messages stacked upwards from a given height. Each new label is added to the layer
 * and to messageLabels, the stack is laid out again, and a two-second timer is scheduled. Each
 * tick fades the oldest label and drops it from the list, until an empty list stops the timer. The
 * layer owns the labels, and the list only points at them.
 */
#include "app/ErrorMessageLayer.h"

#include "app/Common.h"

namespace qdr {
namespace {

constexpr std::size_t MOST_MESSAGES = 3;
constexpr std::size_t LONGEST_SINGLE_LINE = 45;
constexpr double MESSAGE_HEIGHT = 0.7;

}  // namespace

void ErrorMessageLayer::showRefusal(const std::string& text, double size) {
    makeErrorMessageLabel(text, MESSAGE_HEIGHT * screenHeight(), FONT, fontSize(size), RED);
}

void ErrorMessageLayer::showHint(const std::string& text) {
    makeErrorMessageLabel(text, MESSAGE_HEIGHT * screenHeight(), FONT, fontSize(40), GREEN);
}

void ErrorMessageLayer::makeErrorMessageLabel(const std::string& text, double y, const std::string& fontFile,
                                              double size, Color color) {
    messageLabels.push_back(addChild(addLabelWithStroke(text, fontFile, size, color), 5));
    // A fourth message removes the oldest at once, without a fade.
    if (messageLabels.size() > MOST_MESSAGES) {
        messageLabels.front()->removeFromParent();
        messageLabels.erase(messageLabels.begin());
    }
    showErrorMessage(y);
    schedule(&ErrorMessageLayer::fadeOutErrorMessage, 2);
}

void ErrorMessageLayer::resetErrorMsgLabelArray() {
    // Stops the timer along with the labels, so no tick is left over for an emptied list.
    unschedule(&ErrorMessageLayer::fadeOutErrorMessage);
    for (Label* label : messageLabels) label->removeFromParent();
    messageLabels.clear();
}

Ref<Label> ErrorMessageLayer::addLabelWithStroke(const std::string& text, const std::string& fontFile, double size,
                                                 Color color) {
    auto label = Common::makeLabel(text, fontFile, 0.85 * size, {}, color);
    // Above 45 bytes of text the box is nearly twice as high, which leaves room for a second line.
    const double height = text.size() > LONGEST_SINGLE_LINE ? 0.15 : 0.08;
    label->setTextBox({0.95 * screenWidth(), height * screenHeight()}, HAlign::Center);
    label->setOutline(BLACK, 2);
    return label;
}

void ErrorMessageLayer::showErrorMessage(double y) {
    // Runs from newest to oldest, so the newest sits at y. With labels of equal height h, the next
    // two sit at y + 1.1h and y + 2.2h.
    for (auto label = messageLabels.rbegin(); label != messageLabels.rend(); ++label) {
        (*label)->setPosition({0.5 * screenWidth(), y});
        y += 1.1 * (*label)->getContentSize().height;
    }
}

void ErrorMessageLayer::fadeOutErrorMessage(float) {
    // The timer ends itself on the first tick that finds no message.
    if (messageLabels.empty()) return unschedule(&ErrorMessageLayer::fadeOutErrorMessage);
    fadeOutLabel(*messageLabels.front(), 1);
    // The label leaves the list as its fade begins, so the pointer is gone before removeSelf takes
    // the label away. The remaining labels keep their places until the next message.
    messageLabels.erase(messageLabels.begin());
}

void ErrorMessageLayer::fadeOutLabel(Label& label, float duration) {
    label.runAction(sequence(fadeOut(duration), removeSelf()));
}

}  // namespace qdr
