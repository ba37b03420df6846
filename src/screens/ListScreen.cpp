/*
 * Lays out a list of rows on the left and a card for the selected row on the right. The
 * constructor makes the fixed parts and blank rows; a derived class then fills the rows and
 * selects one. A finished touch and a direct call both go through drawItemdescPanel, which marks
 * the row, refreshes the gold and has the derived fillCard draw the card. Row numbers start at 1,
 * while itemButtons is indexed from 0.
 */
#include "screens/ListScreen.h"

#include <algorithm>

namespace qdr {
namespace {

// In row heights.
constexpr double ROW_PITCH = 1.08;
constexpr int LIST_Z = 12;

Size shareOf(const Node& node, double width, double height) {
    const Vec2 corner = node.pointAt(width, height);
    return {corner.x, corner.y};
}

}  // namespace

// No row is selected here: that would call fillCard, which has no body until the derived class is
// constructed.
ListScreen::ListScreen(const std::string& titleImage, int rowCount, std::string pressedSelectionImage)
    : GoldScreen(WHITE), pressedSelectionImage(std::move(pressedSelectionImage)) {
    Node& backdrop = *backgroundSprite;
    backdrop.addChildAt(LayerColor::create(BLACK.withAlpha(175), shareOf(backdrop, 1, 0.12)),
                        backdrop.pointAt(0, 0.88));
    addHeader(titleImage, 0.5);
    addList(rowCount);
    descPanel =
        backdrop.addChildAt(LayerColor::create(CLEAR, shareOf(backdrop, 0.36, 0.73)), backdrop.pointAt(0.55, 0.13));
    addWayBack(BLUE_BUTTON, "BACK", 0.2, 0.017);
    offerSurvey(0.32);
}

void ListScreen::addRowIcon(int number, const std::string& image) {
    row(number).addChildAt(Sprite::create(image), row(number).pointAt(0.11, 0.5))->setScale(1.1);
}

void ListScreen::addRowText(int number, std::string text, double y, double size, Color color) {
    addLeftLabel(row(number), std::move(text), size, row(number).pointAt(0.35, y), color);
}

void ListScreen::scrollToRow(int number) {
    const auto rowCount = static_cast<double>(itemButtons.size());
    // With 10 rows and 4 in view, row 2 scrolls to max(10, -33) = 10 percent, row 9 to max(80,
    // 83.3) = 83.3 and row 10 to 100.
    const double rowsInView = itemsScrollView->getContentSize().height / row(number).pointAt(0, ROW_PITCH).y;
    // In proportion to the row's place in the list, but for the last rows that would leave them under the edge.
    const double percent = 100 * std::max((number - 1) / rowCount, (number - rowsInView) / (rowCount - rowsInView));
    logDebug("DEBUG:: OFFSET ::%d,%f", number - 1, percent);
    itemsScrollView->scrollToPercentVertical(percent, 0.2);
}

void ListScreen::drawItemdescPanel(int number) {
    markSelectedRow(number);
    showGoldBalance();
    descPanel->removeAllChildren();
    fillCard(*descPanel->addChildAt(Sprite::create("item_desc.png"), descPanel->pointAt(0.5, 0.52)), number);
}

void ListScreen::addDescription(Node& card, std::string text) {
    addLabel(card, std::move(text), 40, card.pointAt(0.5, 0.35), BEIGE)
        ->setTextBox(shareOf(card, 0.7, 0.25), HAlign::Center, VAlign::Top);
}

void ListScreen::addList(int rowCount) {
    itemsScrollView = backgroundSprite->addChildAt(ScrollView::create(shareOf(*backgroundSprite, 0.49, 0.67)),
                                                   backgroundSprite->pointAt(0.13, 0.18), LIST_Z);
    Node* list = itemsScrollView->getInnerContainer();
    for (int number = 1; number <= rowCount; ++number) {
        const auto onTouch = [=, this](Button& sender, TouchEventType type) { clickOnItem(sender, type, number); };
        const auto button = Button::create(ROW_IMAGE, onTouch);
        // The last row sits lowest. Of 5 rows, row 5 is centred 0.5 row heights above the bottom
        // and row 1 at 0.5 + 4 * 1.08 = 4.82.
        const Vec2 center = button->pointAt(0.5, 0.5 + (rowCount - number) * ROW_PITCH);
        itemButtons.push_back(list->addChildAt(button, list->pointAt(0.02, 0) + center));
    }
    // Reads the height of row 1, so it must follow the loop and needs at least one row.
    itemsScrollView->setInnerHeight(row(1).pointAt(0, rowCount * ROW_PITCH).y);
    selectionArrow = list->addChild(Sprite::create("power_selected_arrow.png"));
}

void ListScreen::clickOnItem(Node& sender, TouchEventType type, int number) {
    if (type == TouchEventType::Moved) return;
    // Every event left but Began restores the full size, while only Ended selects.
    sender.runAction(scaleTo(0.02, type == TouchEventType::Began ? 0.95 : 1));
    if (type == TouchEventType::Ended) drawItemdescPanel(number);
}

void ListScreen::markSelectedRow(int number) {
    // The previous selection is not remembered, so all rows are reset first.
    for (Button* button : itemButtons) button->setImages(ROW_IMAGE, ROW_IMAGE);
    Button* selected = itemButtons[number - 1];
    selected->setImages(SELECTED_ROW_IMAGE, pressedSelectionImage);
    // Arrow and rows share the inner container, so the row's centre plus half its width is the
    // row's right edge.
    selectionArrow->setPosition(selected->getPosition() + selected->pointAt(0.5, 0));
}

}  // namespace qdr
