/*
 * Moves each child of the chosen transform to a randomly drawn sibling index, falling back to the
 * component's own transform.
 */
#include "shell/startup/devscenes/RandomSiblingOrder.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Velmora::DevScenes {

void RandomSiblingOrder::RandomizeSiblingOrder()
{
    engine::Transform* target = parent.Get();
    if (!target) {
        engine::Log::Warning("parent was not specified. Using self.");
        target = GetTransform();
    }
    // Collected first: each move changes the order the loop would walk.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < target->ChildCount(); ++i) children.push_back(target->GetChild(i));
    // The draws are independent, so two children can draw the same number, and a later move can
    // shift a child placed earlier.
    for (auto* child : children) child->SetSiblingIndex(engine::Random::Range(0, 1000));
}

} // namespace Velmora::DevScenes
