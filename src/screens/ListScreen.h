#pragma once

#include <string>
#include <vector>

#include "screens/GoldScreen.h"

namespace qdr {

// A scrolling list on the left, and on the right a card about the selected row. Rows are numbered from 1.
class ListScreen : public GoldScreen {
protected:
    static constexpr const char* ROW_IMAGE = "selection_item_bg.png";
    static constexpr const char* SELECTED_ROW_IMAGE = "item_selected_bg.png";

    // The rows start out blank, and none is selected. The last image shows while the selected row is pressed.
    ListScreen(const std::string& titleImage, int rowCount, std::string pressedSelectionImage);

    Node& row(int number) const { return *itemButtons[number - 1]; }
    void addRowIcon(int number, const std::string& image);
    // `y` is a share of the row's height.
    void addRowText(int number, std::string text, double y, double size = 40, Color color = BEIGE);
    void scrollToRow(int number);

    // Selects the row and draws its card afresh.
    void drawItemdescPanel(int number);
    virtual void fillCard(Node& card, int number) = 0;
    static void addDescription(Node& card, std::string text);
    static Vec2 buttonPositionOn(const Node& card) { return card.pointAt(0.5, 0.15); }

private:
    void addList(int rowCount);
    void clickOnItem(Node& sender, TouchEventType type, int number);
    void markSelectedRow(int number);

    std::string pressedSelectionImage;
    ScrollView* itemsScrollView = nullptr;
    std::vector<Button*> itemButtons;
    Sprite* selectionArrow = nullptr;
    Node* descPanel = nullptr;
};

}  // namespace qdr
