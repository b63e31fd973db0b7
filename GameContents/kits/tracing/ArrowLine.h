#pragma once
#include "GameContents/kits/tracing/ColourWave.h"
#include "GameContents/kits/tracing/Step.h"

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace GameContents::Tracing {

// The dotted guide along a step: line parts from the step's start and the arrow head last, with
// a colour wave running along them. Parts are pooled between steps.
class ArrowLine {
public:
    // `view` holds the line part template (first child) and the head (second child).
    explicit ArrowLine(engine::SceneObject* view);
    ArrowLine(const ArrowLine&) = delete;
    ArrowLine& operator=(const ArrowLine&) = delete;

    void SetColor(engine::Color color) { _wave.color = color; }
    // Lays the guide along `step` (hidden for a step of no length); the wave runs with `withDye`.
    void Deploy(Step& step, bool withDye);
    void Dye();
    void Fade();
    // Stops the wave and whitens every element; false while the guide is hidden.
    bool Decolor();
    // Elements less than 0.06 of the screen height from `position` take the colour at once.
    void DyeOverlapped(engine::Vector3 position);
    void Withdraw();
    void Empty();
    void Destroy();
    engine::SceneObject* GetPart();

    // For the games and their tests.
    engine::SceneObject* Container() const { return _container.Get(); }
    std::vector<engine::SceneObject*> Parts() const;
    int PooledParts() const { return int(_pool.size()); }
    int ColorIndex() const { return _wave.colorIndex; }
    int FadeIndex() const { return _wave.fadeIndex; }
    int LimitIndex() const { return _limitIndex; }
    bool Shown() const { return _container && _container->ActiveSelf(); }

private:
    void Tint(int index, engine::Color colour);

    engine::Ref<engine::SceneObject> _container;
    engine::Ref<engine::SceneObject> _line;
    engine::Ref<engine::SceneObject> _arrow;
    int _limitIndex = 1;
    std::vector<engine::Ref<engine::SceneObject>> _pool;
    std::vector<engine::Ref<engine::SceneObject>> _parts;
    // The white wave follows from the limit part.
    ColourWave _wave{[this] { return int(_parts.size()); }, [this] { return _limitIndex; },
                     [this](int index, engine::Color colour) { Tint(index, colour); }};
};

} // namespace GameContents::Tracing
