#pragma once
// The moving scenery of the bird game: the trunk pieces that step down at every jump, the
// bottom of the tree, the background that crossfades every few hundred points with its colour
// layers, and the drifting clouds. None of it decides a landing.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::LantorixManagment_tap_ee367c62 {

// A trunk piece: steps down through `placeholders` from `defaultId` towards 0, then starts
// again at the third from the top.
class TreeMovement : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> placeholders;
    float moveDuration = 0;
    int defaultId = 0;
    int currentId = 0;

    template <class V>
    void Fields(V& v)
    {
        v("placeholders", placeholders)("moveDuration", moveDuration)("defaultId", defaultId);
    }

    void ResetTree();
    void MoveToDown();
    engine::Vector3 GetPos() const;

protected:
    void Start() override;
};

// The bottom of the tree: steps down like a trunk piece and goes away once past its last step.
class StartTreeMovement : public TreeMovement {
public:
    void ResetTree();
    void MoveToDown();
};

class NextColorChanger : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image, secondImage;
    std::vector<engine::Color> colors, secondColors;
    int nextId = 0;

    template <class V>
    void Fields(V& v)
    {
        v("image", image)("secondImage", secondImage)("colors", colors)("secondColors", secondColors);
    }

    void SetNextColor();
    void ResetColor() { nextId = 0; }
    engine::Routine ChangeColor(engine::Color startImsge, float duration, engine::Color startSecondImsge);

protected:
    void Start() override;
};

class BackgroundChanger : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image, chengeImage;
    std::vector<engine::Ref<NextColorChanger>> colorChangers;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    int nextId = 0;

    template <class V>
    void Fields(V& v)
    {
        v("image", image)("chengeImage", chengeImage)("colorChangers", colorChangers)("sprites", sprites);
    }

    void SetNextSprite();
    void ResetBG();
    engine::Routine ChangeColor(float duration);

protected:
    void Start() override;
};

// A cloud that drifts right by `moveSpeed` units a frame and starts again on the left.
class CloudMovement : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> leftUp, rightDown;
    float moveSpeed = 10;

    template <class V>
    void Fields(V& v)
    {
        v("leftUp", leftUp)("rightDown", rightDown)("moveSpeed", moveSpeed);
    }

protected:
    void Update() override;
};

} // namespace GameContents::LantorixManagment_tap_ee367c62
