#pragma once
#include "GameContents/kits/tracing/ColourWave.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::OblasterCompany_tracing_0457a44a {

class Item;

// The path of arrow parts the character follows, with its wave: yellow runs along the parts
// from the first remaining one, a part every 0.2 s; half-way a white wave follows; when the white
// one has passed the end the yellow one starts again 0.5 s later.
class ArrowLine {
public:
    explicit ArrowLine(engine::SceneObject* container);
    ArrowLine(const ArrowLine&) = delete;
    ArrowLine& operator=(const ArrowLine&) = delete;

    engine::Transform* Parent() const;

    void Dye();
    void Fade();
    // Stops the wave and whitens every part; false while the path is inactive.
    bool Decolor();
    // The distance from the current part to `item`, and the part's position; 0 and the origin
    // without one.
    float GetDistanceCurrentPart(const Item& item, engine::Vector3& position) const;
    // Takes the first part: the last one at any place, else when `position` is near the second.
    void CheckAndRemove(engine::Vector3 position, const engine::AudioClipPtr& sound);
    void RemovePart(engine::SceneObject* part);
    void Hide();
    void Empty();
    void Destroy();

    // For the game and its tests.
    engine::SceneObject* CurrentPart() const { return currentPart.Get(); }
    std::vector<engine::SceneObject*> Parts() const;
    int ColorIndex() const { return _wave.colorIndex; }
    int FadeIndex() const { return _wave.fadeIndex; }
    int LimitIndex() const { return _limitIndex; }
    engine::Color DyeColor() const { return _wave.color; }

private:
    engine::SceneObject* PartAt(int index) const;
    static void TintPart(engine::SceneObject* part, engine::Color colour);
    static void KillPart(engine::SceneObject* part);

    engine::Ref<engine::SceneObject> _container;
    int _limitIndex = 0;
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> _parts;
    engine::Ref<engine::SceneObject> currentPart;
    // Yellow, and white from half-way along the path; none once the path is destroyed.
    Tracing::ColourWave _wave{[this] { return _parts ? int(_parts->size()) : 0; }, [this] { return _limitIndex / 2; },
                              [this](int index, engine::Color colour) { TintPart(PartAt(index), colour); }};
};

} // namespace GameContents::OblasterCompany_tracing_0457a44a
