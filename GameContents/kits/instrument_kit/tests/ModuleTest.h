#pragma once
// A module on the instrument kit tested in a scene made in code: the instrument scene, with the
// root canvas in any render mode and the module's types made by their names under its prefix.
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/ui/Canvas.h"

#include <memory>
#include <string>

namespace GameContents::InstrumentKit::test {

class InstrumentModuleTest : public InstrumentSceneParts {
protected:
    // The root canvas (an overlay unless given a mode and camera) with the event system.
    static engine::Canvas* MakeScreen(engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay,
                                      engine::Component* camera = nullptr)
    {
        auto* canvas = MakeCanvas()->GetSceneObject()->GetComponent<engine::Canvas>();
        if (mode != engine::RenderMode::ScreenSpaceOverlay) {
            canvas->SetRenderMode(mode);
            canvas->SetWorldCamera(camera);
            canvas->SetPlaneDistance(10);
        }
        return canvas;
    }
    // A type of the module, by its name under the module's prefix.
    template <class T>
    T* Make(const std::string& name, engine::SceneObject& obj)
    {
        return Made<T>(name, obj);
    }
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& name) { return SpriteOf(name); }
};

template <const std::string* Prefix, void (*RegisterModule)(engine::Registry&)>
using InstrumentModuleFixture = ModuleFixture<InstrumentModuleTest, Prefix, RegisterModule>;

} // namespace GameContents::InstrumentKit::test
