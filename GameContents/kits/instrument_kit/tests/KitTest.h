/*
 * Base fixture for tests that build their objects in code. It adds the UI and animation types to
 * the engine's registry, then offers helpers for UI objects, sprites and components. A test first
 * registers a form of a type through Module(prefix) and then creates it with Make under the name
 * "prefix.Type", so registration has to come before Make.
 */
#pragma once
// A fresh engine with a module registering the instrument kit's pieces under "Kit".
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/media/AnimModule.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"

#include <memory>
#include <string>

namespace GameContents::InstrumentKit::test {

class InstrumentKitTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
    }
    // Each test module its own prefix, since a name is taken once.
    engine::Registry::Module Module(const std::string& prefix) { return engine->GetRegistry().ForModule(prefix); }
    template <class T>
    T* Make(const std::string& typeName, engine::SceneObject& obj)
    {
        // Gives null when the component created under typeName is not a T.
        return dynamic_cast<T*>(engine->GetRegistry().CreateComponent(typeName, obj));
    }
    static engine::SceneObject* UiObject(const std::string& name, engine::Transform* parent = nullptr)
    {
        return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
    }
    static SpritePtr SpriteOf(const std::string& name, int w = 10, int h = 10)
    {
        auto texture = std::make_shared<engine::Texture2D>(w, h);
        auto sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100.0f);
        sprite->SetName(name);
        return sprite;
    }
};

} // namespace GameContents::InstrumentKit::test
