/*
 * Integrates a vertical speed by hand each frame, without a physics body: Space sets the speed and
 * switches gravity on, and until then both stay at their initial zero and the object rests.
 */
#include "shell/startup/devscenes/Candy2.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

#include <string>

namespace Velmora::DevScenes {

void Candy2::Update()
{
    engine::Log::Info("Candy2 yVel: " + std::to_string(yVel));
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        yVel = jump;
        gravity = gravity2;
    }
    // The speed turns negative just past the top; `g` keeps the offset from flipping again on each
    // falling frame.
    if (yVel < 0 && !g) {
        offset = offset * -1.0f;
        g = true;
    }
    const float dt = engine::Time::DeltaTime();
    yVel -= gravity * dt;
    auto* t = GetTransform();
    t->SetPosition(t->Position() + (t->Up() + offset) * yVel * dt);
}

} // namespace Velmora::DevScenes
