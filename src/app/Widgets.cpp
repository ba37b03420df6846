/*
 * Assembles the buttons, labels, panels and small animations that screens share. The larger pieces
 * build on the smaller: a price button is a text button, which is an image button with a label.
 * Functions returning a `Ref` leave it to the caller to add the node, while those returning a
 * plain pointer have already added it to a parent.
 */
#include "app/Widgets.h"

#include <algorithm>

#include "app/Common.h"

namespace qdr {

Ref<CustomMenuItemImage> makeImageButton(const std::string& image, MenuItemImage::Callback callback) {
    return CustomMenuItemImage::create(image, image, true, std::move(callback));
}

Ref<CustomMenuItemImage> makeTextButton(const ButtonStyle& style, std::string text, MenuItemImage::Callback callback,
                                        double textSize) {
    // The text size is converted here, so callers pass the size for a screen 600 high: 40 becomes
    // about 42.7 on a design 640 high.
    auto button = makeImageButton(style.image, std::move(callback));
    button->addLabel(std::move(text), FONT, fontSize(textSize), style.lettering);
    return button;
}

Ref<CustomMenuItemImage> makePriceButton(int price, MenuItemImage::Callback callback) {
    auto button = makeTextButton(GREEN_BUTTON, std::to_string(price), std::move(callback));
    // Moves the number right of the middle to make room for the coin.
    button->setLabelPosition(button->pointAt(0.65, 0.5));
    button->addChildAt(Sprite::create("game_coin_icon.png"), button->pointAt(0.2, 0.5))
        ->scaleToHeight(0.6 * button->getContentSize().height);
    return button;
}

Menu* addToNewMenu(Node& parent, const Ref<MenuItemImage>& item, Vec2 position, int z) {
    item->setPosition(position);
    return parent.addChild(Menu::create(item), z);
}

Label* addLabel(Node& parent, std::string text, double size, Vec2 position, Color color, int z) {
    return parent.addChild(Common::makeLabel(std::move(text), FONT, fontSize(size), position, color), z);
}

Label* addLeftLabel(Node& parent, std::string text, double size, Vec2 position, Color color, int z) {
    Label* label = addLabel(parent, std::move(text), size, position, color, z);
    // The position stays the same; the new anchor makes it mean the middle of the left edge, so
    // text of any length starts there.
    label->setAnchor({0, 0.5});
    return label;
}

// The label's text is the only state, so this is called repeatedly until it returns false. From
// 120 towards 300 in steps of 50 it shows 170, 220, 270 and then 300, because the clamp stops at
// the target; counting down works alike. The step must be positive: 0 would never arrive, and a
// negative one would swap the clamp's limits.
bool countTowards(Label& label, int target, int step, int digits) {
    const long long shown = Common::toInteger(label.getString());
    if (shown == target) return false;
    label.setString(formatted("%0*lld", digits, std::clamp<long long>(target, shown - step, shown + step)));
    return true;
}

// Takes the node's present scale as its full size, so set the scale before calling this.
void pulse(Node& node) {
    const float scale = node.getScaleX();
    node.runAction(repeatForever(sequence(scaleTo(0.5, 0.9f * scale), scaleTo(0.5, scale))));
}

Sprite* addBackdrop(Node& parent, const std::string& image) {
    Sprite* backdrop = parent.addChildAt(Sprite::create(image), screenPoint(0.5, 0.5));
    backdrop->scaleToHeight(screenHeight());
    return backdrop;
}

Menu* addBottomBar(Node& backdrop) {
    // The content size is unscaled, which suits children of the backdrop, as they are scaled along
    // with it.
    const auto [width, height] = backdrop.getContentSize();
    return backdrop.addChild(LayerColor::create(BLACK.withAlpha(220), Size{width, 0.15 * height}))
        ->addChild(Menu::create());
}

Sprite* addDialog(Node& parent, std::string title, std::string message) {
    Sprite* panel = parent.addChildAt(Sprite::create("generic_popup_bg.png"), screenPoint(0.5, 0.5));
    panel->scaleToHeight(0.7 * screenHeight());
    // Both text boxes are measured in the panel's unscaled size, so they keep their proportions at
    // any screen height.
    const auto [width, height] = panel->getContentSize();
    addLabel(*panel, std::move(title), 70, panel->pointAt(0.5, 0.7), WHITE)
        ->setTextBox({0.9 * width, 0.3 * height}, HAlign::Center, VAlign::Center);
    addLabel(*panel, std::move(message), 40, panel->pointAt(0.5, 0.5), {156, 186, 228})
        ->setTextBox({0.9 * width, 0.4 * height}, HAlign::Center, VAlign::Center);
    return panel;
}

Ref<Sprite> makeHelpArrow(Vec2 position, float rotation) {
    auto arrow = Sprite::create("help_arrow.png");
    arrow->setPosition(position);
    // Makes `position` the picture's lower left corner instead of its centre.
    arrow->setAnchor({0, 0});
    arrow->setRotation(rotation);
    // Must come before `pulse`, which then swings between 1.35 and 1.5.
    arrow->setScale(1.5);
    pulse(*arrow);
    return arrow;
}

}  // namespace qdr
