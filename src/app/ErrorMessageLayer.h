#pragma once

#include <string>
#include <vector>

#include "app/Layout.h"

namespace qdr {

// A stack of at most three short messages, the newest lowest. Every two seconds the oldest fades.
class ErrorMessageLayer : public Creatable<ErrorMessageLayer, LayerColor> {
public:
    // In red and in green, where the game shows all its messages. `size` is as for `fontSize`.
    void showRefusal(const std::string& text, double size = 40);
    void showHint(const std::string& text);

    void makeErrorMessageLabel(const std::string& text, double y, const std::string& fontFile, double size,
                               Color color);
    void resetErrorMsgLabelArray();

private:
    static Ref<Label> addLabelWithStroke(const std::string& text, const std::string& fontFile, double size,
                                         Color color);
    void showErrorMessage(double y);
    void fadeOutErrorMessage(float);
    static void fadeOutLabel(Label& label, float duration);

    // Oldest first.
    std::vector<Label*> messageLabels;
};

}  // namespace qdr
