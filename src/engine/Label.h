#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// UTF-8 text, placed by its centre. Its content size is that of the text, or of its text box once it has one.
class Label : public Creatable<Label, Node> {
public:
    Label(std::string text, const std::string& fontFile, double fontSize);

    const std::string& getString() const { return text; }
    void setString(std::string newText);
    // Lines break between words to fit the box's width. Text that is too tall spills over; it is never cut.
    void setTextBox(Size size, HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);
    void setOutline(Color color, float width);
    // The area that the lines really cover, in the label's own space.
    Rect getTextBounds() const { return textBounds; }

protected:
    void draw(DrawList& list, const Transform& nodeToWorld) const override;

private:
    struct Letter {
        char32_t character;
        Vec2 pen;
    };

    void layOut();
    std::vector<std::u32string> breakIntoLines() const;
    float widthOf(std::u32string_view line) const;
    float advanceAt(std::u32string_view line, std::size_t index) const;
    // What the character moves the pen on by, when the next one follows it (0 for none).
    float advanceOf(char32_t character, char32_t next) const;
    void drawLetters(DrawList& list, const Transform& nodeToWorld, float outline, Color color) const;

    std::string text;
    const Font* font;
    float fontSize;
    std::optional<Size> box;
    HAlign horizontalAlignment = HAlign::Left;
    VAlign verticalAlignment = VAlign::Top;
    Color outlineColor;
    float outlineWidth = 0;
    std::vector<Letter> letters;
    Rect textBounds;
};

}  // namespace engine
