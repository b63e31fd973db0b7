#pragma once
#include "GameContents/kits/tracing/Step.h"

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"

#include <vector>

namespace GameContents::Tracing {

// The dotted guide along a step: line parts from the step's start and the arrow head last, with
// a colour wave running along them. Parts are pooled between steps.
class ArrowLine {
public:
    static constexpr float kStep = 0.2f;
    static constexpr float kTint = 0.3f;
    static constexpr float kRestart = 0.5f;

    // `view` holds the line part template (first child) and the head (second child).
    explicit ArrowLine(engine::SceneObject* view);
    ~ArrowLine();
    ArrowLine(const ArrowLine&) = delete;
    ArrowLine& operator=(const ArrowLine&) = delete;

    void SetColor(engine::Color color) { _color = color; }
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
    int ColorIndex() const { return _colorIndex; }
    int FadeIndex() const { return _fadeIndex; }
    int LimitIndex() const { return _limitIndex; }
    bool Shown() const { return _container && _container->ActiveSelf(); }

private:
    void Tint(int index, engine::Color colour);

    engine::Ref<engine::SceneObject> _container;
    engine::Ref<engine::SceneObject> _line;
    engine::Ref<engine::SceneObject> _arrow;
    int _colorIndex = 0;
    int _fadeIndex = 0;
    int _limitIndex = 1;
    engine::Color _color{1, 1, 1, 1};
    engine::Sequence _dyeSequence;
    engine::Sequence _fadeSequence;
    std::vector<engine::Ref<engine::SceneObject>> _pool;
    std::vector<engine::Ref<engine::SceneObject>> _parts;
};

} // namespace GameContents::Tracing
