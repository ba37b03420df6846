#pragma once

#include "engine/Director.h"

namespace qdr {

// Runs an empty scene in place of the game, for looking at the engine or the assets on their own.
class EmptyApplication : public engine::Application {
public:
    explicit EmptyApplication(engine::Size designSize) : designSize(designSize) {}

    bool onLaunch() override {
        engine::Director& director = engine::director();
        director.setDesignSize(designSize);
        director.assets().setSearchPaths({"fonts", "skeletons", "theme1_images"});
        director.replaceScene(engine::Scene::create());
        return director.openWindow("");
    }

private:
    engine::Size designSize;
};

}  // namespace qdr
