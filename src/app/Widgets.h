#pragma once

#include <string>

#include "app/CustomMenuItemImage.h"

// The small pieces that the screens and popups are put together from. Text sizes are as for `fontSize`.
namespace qdr {

inline constexpr Color BEIGE{208, 195, 167};
// The beige of gold figures and gift names.
inline constexpr Color SAND{208, 194, 167};
inline constexpr Color GOLD{250, 187, 1};
inline constexpr Color TITLE_BLUE{0, 143, 194};

// A blank button and the lettering that suits it.
struct ButtonStyle {
    const char* image;
    Color lettering;
};

inline constexpr ButtonStyle GREEN_BUTTON{"btn_green.png", {138, 209, 119}};
inline constexpr ButtonStyle BLUE_BUTTON{"btn_blue.png", {139, 206, 214}};
inline constexpr ButtonStyle RED_BUTTON{"btn_red.png", {240, 169, 139}};
inline constexpr ButtonStyle GRAY_BUTTON{"btn_gray.png", {125, 125, 125}};

Ref<CustomMenuItemImage> makeImageButton(const std::string& image, MenuItemImage::Callback callback);
Ref<CustomMenuItemImage> makeTextButton(const ButtonStyle& style, std::string text, MenuItemImage::Callback callback,
                                        double textSize = 40);
// A green button with a coin and the price.
Ref<CustomMenuItemImage> makePriceButton(int price, MenuItemImage::Callback callback);
// Gives the item a menu of its own on `parent`, and returns that menu.
Menu* addToNewMenu(Node& parent, const Ref<MenuItemImage>& item, Vec2 position, int z = 0);

// Placed by its centre, and by the middle of its left edge.
Label* addLabel(Node& parent, std::string text, double size, Vec2 position, Color color, int z = 0);
Label* addLeftLabel(Node& parent, std::string text, double size, Vec2 position, Color color, int z = 0);

// Moves the number on a label one step towards the target, padded with zeros to `digits`. Returns false, and leaves
// the label alone, when it shows the target already.
bool countTowards(Label& label, int target, int step, int digits);

// Shrinks to nine tenths and back, once a second, for ever.
void pulse(Node& node);

// "screen_bg.jpg" or the like, centred and as tall as the screen. Its children are laid out in its own pixels.
Sprite* addBackdrop(Node& parent, const std::string& image = "screen_bg.jpg");
// The dark bar along the bottom of a backdrop. Returns the bar's menu, whose space is that of the backdrop.
Menu* addBottomBar(Node& backdrop);
// The panel of the pause and quit dialogs, without its buttons.
Sprite* addDialog(Node& parent, std::string title, std::string message);
// The pulsing hand that points at a button outside the guided battles. Add it at `HELP_ARROW_Z_ORDER`.
Ref<Sprite> makeHelpArrow(Vec2 position, float rotation);
inline constexpr int HELP_ARROW_Z_ORDER = 110;

}  // namespace qdr
