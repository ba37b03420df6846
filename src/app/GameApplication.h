/*
 * Connects the game to the engine's launch, background and foreground callbacks. The helpers are
 * static because all lasting state lives in the settings.
 */
#pragma once

#include "engine/Application.h"

namespace qdr {

class GameApplication : public engine::Application {
public:
    engine::GraphicsAttributes graphicsAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    static void createUserDefaultValues();
    static void createThemeWiseUserDefaults();
    static void startFlurrySession();
};

}  // namespace qdr
