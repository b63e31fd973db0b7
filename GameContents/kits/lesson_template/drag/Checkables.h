#pragma once
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class RectTransform;
} // namespace engine

namespace GameContents::LessonTemplate {

// The dragged piece.
class ICheckable {
public:
    virtual ~ICheckable() = default;
    virtual engine::SceneObject* MySceneObject() const = 0;
};

// A target a piece may be dropped on.
class ICheckableAgainst {
public:
    virtual ~ICheckableAgainst() = default;
    virtual engine::SceneObject* MySceneObject() const = 0;
    // The rectangle a piece must lie over, when it is not the target's own.
    virtual engine::RectTransform* CheckRt() const { return nullptr; }
    virtual engine::Vector2 SnapPosition() const = 0;
    virtual bool IsDone() const = 0;
    virtual void SetIsDone(bool value) = 0;
    // Copies that skip filled targets on release send a piece home from these.
    virtual bool SendsPiecesHome() const { return IsDone(); }
};

// The lesson's judge. Asked again and again for the same pair, it answers the same each time.
class ISnapMatchComparer {
public:
    virtual ~ISnapMatchComparer() = default;
    virtual bool CheckMatch(ICheckableAgainst* ca, ICheckable* c) = 0;
};

} // namespace GameContents::LessonTemplate
