#include "engine/Label.h"

#include <algorithm>
#include <bit>

#include "engine/Director.h"

namespace engine {
namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.1f;
constexpr float TOP_TO_BASELINE = 0.9f;

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int marks = std::countl_one(byte);
        const char32_t bits = byte & (0x7fu >> marks);
        if (marks == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters += bits;
        }
    }
    return characters;
}

// Both kinds of alignment list the start, the middle and the end, in that order.
template <class Alignment>
float indent(Alignment alignment, float slack) {
    return slack * static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(std::string text, const std::string& fontFile, double fontSize)
    : text(std::move(text)), font(director().assets().font(fontFile)), fontSize(static_cast<float>(fontSize)) {
    setAnchor({0.5, 0.5});
    layOut();
}

void Label::setString(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    layOut();
}

void Label::setTextBox(Size size, HAlign horizontal, VAlign vertical) {
    box = size;
    horizontalAlignment = horizontal;
    verticalAlignment = vertical;
    layOut();
}

void Label::setOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
}

void Label::layOut() {
    const std::vector<std::u32string> lines = breakIntoLines();
    Size textSize{0, static_cast<float>(lines.size()) * LINE_HEIGHT * fontSize};
    for (const std::u32string& line : lines) textSize.width = std::max(textSize.width, widthOf(line));
    const Size size = box.value_or(textSize);
    setContentSize(size);
    const float top = size.height - indent(verticalAlignment, size.height - textSize.height);
    textBounds = {{indent(horizontalAlignment, size.width - textSize.width), top - textSize.height}, textSize};

    letters.clear();
    Vec2 pen{0, top - TOP_TO_BASELINE * fontSize};
    for (const std::u32string& line : lines) {
        pen.x = indent(horizontalAlignment, size.width - widthOf(line));
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != U' ') letters.push_back({line[i], pen});
            pen.x += advanceAt(line, i);
        }
        pen.y -= LINE_HEIGHT * fontSize;
    }
}

// The width of a line is kept as its letters come, since a pass over the whole line for each letter would take time
// that grows with the square of a long word. It is summed in the same order as `widthOf` sums it, so that the same
// text breaks in the same places. A letter's advance depends on the letter after it, so the sum holds every letter but
// the last.
std::vector<std::u32string> Label::breakIntoLines() const {
    std::vector<std::u32string> lines(1);
    float widthBeforeLast = 0;
    std::size_t lastSpace = std::u32string::npos;
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\n') {
            lines.emplace_back();
            widthBeforeLast = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        std::u32string& line = lines.back();
        if (!line.empty()) widthBeforeLast += advanceOf(line.back(), character);
        line += character;
        if (character == U' ') lastSpace = line.size() - 1;
        if (!box || character == U' ' || lastSpace == std::u32string::npos) continue;
        const float width = widthBeforeLast + advanceOf(character, 0);
        if (width <= box->width) continue;
        // Each letter moves down at most once, so this pass over the word costs no more than the letters themselves.
        std::u32string word = line.substr(lastSpace + 1);
        line.resize(lastSpace);
        widthBeforeLast = 0;
        for (std::size_t i = 0; i + 1 < word.size(); ++i) widthBeforeLast += advanceOf(word[i], word[i + 1]);
        lastSpace = std::u32string::npos;
        lines.push_back(std::move(word));
    }
    return lines;
}

float Label::widthOf(std::u32string_view line) const {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += advanceAt(line, i);
    return width;
}

float Label::advanceAt(std::u32string_view line, std::size_t index) const {
    return advanceOf(line[index], index + 1 < line.size() ? line[index + 1] : 0);
}

float Label::advanceOf(char32_t character, char32_t next) const {
    return font ? fontSize * font->advance(character, next) : 0;
}

void Label::draw(DrawList& list, const Transform& nodeToWorld) const {
    if (!font) return;
    if (outlineWidth > 0) drawLetters(list, nodeToWorld, outlineWidth / fontSize, outlineColor.withAlpha(getOpacity()));
    drawLetters(list, nodeToWorld, 0, getColor());
}

void Label::drawLetters(DrawList& list, const Transform& nodeToWorld, float outline, Color color) const {
    for (const Letter& letter : letters) {
        const Transform emsToWorld = nodeToWorld * Transform::of(letter.pen, 0, {fontSize, fontSize});
        list.emplace_back(Glyph{font, letter.character, emsToWorld, outline, color});
    }
}

}  // namespace engine
