#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Color.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>

namespace GameContents::SortByColor {

class ZumaGameController;

// A ball identity of the shooter: its colour, its pattern and its id.
struct Ball {
    engine::Color color;
    std::shared_ptr<engine::Sprite> pattern;
    int id = 0;

    template <class V>
    void Fields(V& v)
    {
        v("color", color)("pattern", pattern)("id", id);
    }
};

// A ball: the gun's loaded one or a shot copy of it.
class BallBehaviour : public Toolkit::ToolkitBehaviour {
public:
    engine::Ref<engine::Image> baseImage;    // tinted with the ball's colour
    engine::Ref<engine::Image> patternImage; // shows the pattern
    int _id = 0;

    template <class V>
    void Fields(V& v)
    {
        v("baseImage", baseImage)("patternImage", patternImage)("_id", _id);
    }

    int GetId() const { return _id; }
    bool CheckId(int id) const { return _id == id; }
    void SetData(const Ball& ball);
    // Gives its own tint, pattern and id to `other`.
    void SetData(BallBehaviour& other) const;
};

// A target at one of the three places; a ball of its id that enters its trigger pops it.
class TargetBehaviour : public Toolkit::ToolkitBehaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::Image> color;
    engine::Ref<engine::Image> pattern;
    int id = 0;
    int pid = 0; // its place
    engine::Ref<ZumaGameController> controller;

    template <class V>
    void Fields(V& v)
    {
        v("color", color)("pattern", pattern);
    }

    int GetId() const { return id; }
    int GetPid() const { return pid; }
    void Init(const Ball& ball, int positionId, ZumaGameController* owner);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The progress bar: its image's fill follows the shooter's progress.
class ProgressListener : public Toolkit::ToolkitBehaviour {
public:
    engine::Ref<engine::Image> progress;

    template <class V>
    void Fields(V& v)
    {
        v("progress", progress);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Updated(float value);
};

} // namespace GameContents::SortByColor
