#pragma once

#include "app/Common.h"
#include "support/GameTest.h"

namespace qdr {

// The game after its first launch, on an empty scene and with no events so far.
class BlankScreen : public GameTest {
protected:
    BlankScreen() {
        launch();
        engine::director().replaceScene(Scene::create());
        step();
        takeEvents();
    }

    template <class T>
    static T& add(const Ref<T>& node) {
        return *engine::director().getRunningScene()->addChild(node);
    }
};

}  // namespace qdr
