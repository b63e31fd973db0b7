#pragma once
#include "GameContents/kits/tappable_kit/HintCursor.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace GameContents::TappableKit {

// A spawner's new object: an active copy of `blueprint` under `parent`, and its T. A copy without
// one is destroyed again and `missing` logged: the template is wrong, and nothing is made of it.
template <class T>
T* ActiveCopyOf(engine::SceneObject* blueprint, engine::Transform* parent, const std::string& missing)
{
    auto* copy = engine::Instantiate(blueprint, parent);
    copy->SetActive(true);
    auto* made = copy->GetComponent<T>();
    if (!made) {
        engine::Log::Warning(missing);
        engine::Object::Destroy(copy);
    }
    return made;
}

// The base of the spawners that place tappables on a play area: the life span of new objects
// shortens by 0.1 s every 5 s while spawning, and a touch on the area outside the objects
// postpones the next hint.
class TappableFactory : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float kRampEvery = 5.0f;
    static constexpr float kRampStep = 0.1f;
    static constexpr float kRampFloor = 1.5f;

    bool spawn = true;
    engine::Ref<HintCursor> cursor;
    engine::Ref<engine::RectTransform> rect;
    float tappableLifetime = 3.0f;
    float timer = 5.0f;
    float spawnTimer = 0;

    template <class V>
    void Fields(V& v)
    {
        v("spawn", spawn)("cursor", cursor)("rect", rect)("tappableLifetime", tappableLifetime)("timer", timer)(
            "spawnTimer", spawnTimer);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Points the hint at the factory and starts its countdown; takes the own rectangle as the
    // play area when none is set.
    virtual engine::Routine Spawn();
    void ResetCursor();

    // The play area's size.
    engine::Vector2 AreaSize() const;

protected:
    void Update() override;
};

} // namespace GameContents::TappableKit
