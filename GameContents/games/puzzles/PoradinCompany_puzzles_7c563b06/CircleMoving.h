#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

// Carries its object round `center` at the distance it starts at; a positive speed turns it
// clockwise.
class CircleMoving : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> center;
    float angularSpeed = 0;
    float angle = 0;
    float radius = 0;
    float positionX = 0, positionY = 0;

    template <class V>
    void Fields(V& v)
    {
        v("center", center)("angularSpeed", angularSpeed)("angle", angle);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
