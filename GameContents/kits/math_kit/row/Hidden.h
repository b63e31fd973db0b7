#pragma once
#include "GameContents/kits/lesson_template/drag/Checkables.h"

#include "engine/core/Behaviour.h"

#include <functional>

namespace GameContents::MathKit {

// The gap of an equation row: it covers one number and accepts only that number.
class Hidden : public engine::Behaviour, public LessonTemplate::ICheckableAgainst {
public:
    float _fadeTime = 0;
    int MyNumber = 0;
    int MyIndex = 0;
    bool _isDone = false;

    template <class V>
    void Fields(V& v)
    {
        v("_fadeTime", _fadeTime)("MyNumber", MyNumber)("MyIndex", MyIndex);
    }

    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool value) override { _isDone = value; }

    // Fades the slot's own picture away.
    void Fade(std::function<void()> finishCallback = {});
};

} // namespace GameContents::MathKit
