#pragma once

#include <string>

#include "app/Layout.h"

namespace qdr {

// The sergeant with his speech bubble, who stands in the bottom right corner of the screen.
class StoryTeller : public Creatable<StoryTeller, Sprite> {
public:
    StoryTeller();

    void riseIntoView();
    void say(std::string text);
    // A letter at a time, starting after `delay`. Replaces whatever is being typed.
    void type(std::string text, float delay);

private:
    void updatePaperText(float);

    Label* messageLabel;
    std::string message;
};

}  // namespace qdr
