/*
 * Reuses effect objects from a pool the caller owns, so that one is built only when no spare is
 * left. TakeOrMake may empty its pool and then builds from a prefab, whereas TakeBlast builds by
 * copying a pooled object and so has to leave one behind.
 */
#include "GameContents/kits/tap_kit/Creator.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::TapKit {

engine::SceneObject* TakeOrMake(std::vector<engine::Ref<engine::SceneObject>>& pool,
                                const std::shared_ptr<engine::Prefab>& blastTemplate, engine::Transform* parent)
{
    // Refs whose object is gone are dropped first, or Get below could yield null.
    std::erase_if(pool, [](const engine::Ref<engine::SceneObject>& b) { return !b; });
    engine::SceneObject* object = nullptr;
    if (!pool.empty()) {
        object = pool.back().Get();
        pool.pop_back();
    } else if (blastTemplate) {
        object = blastTemplate->Instantiate(parent);
    }
    if (object) object->SetActive(true);
    return object;
}

void Park(engine::SceneObject* blast, std::optional<engine::Vector3> park)
{
    if (!blast) return;
    if (park) blast->GetTransform()->SetPosition(*park);
    blast->SetActive(false);
}

Blast* TakeBlast(std::vector<engine::Ref<engine::SceneObject>>& pool, int type, engine::Color colour)
{
    std::erase_if(pool, [](const engine::Ref<engine::SceneObject>& b) { return !b; });
    if (pool.empty()) return nullptr;
    engine::SceneObject* object = nullptr;
    // The last object is not popped, since it is the model for copies: a pool of three gives out
    // two, then copies the third.
    if (pool.size() >= 2) {
        object = pool.back().Get();
        pool.pop_back();
    } else {
        auto* model = pool.back().Get();
        object = engine::Instantiate(model, model->GetTransform()->Parent());
    }
    auto* blast = object->GetComponent<Blast>();
    if (!blast) blast = object->AddComponent<Blast>();
    blast->Init(nullptr);
    blast->SetColor(colour);
    object->SetName("Blast_" + std::to_string(type));
    return blast;
}

} // namespace GameContents::TapKit
