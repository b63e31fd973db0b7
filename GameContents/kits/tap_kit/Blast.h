#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace GameContents::TapKit {

class Item;

// The tap effect: plays where a cover was tapped and, when its particles have run out, hands
// on the picture found there (or none). The burst game pools several and hears which one ended.
// On an object with a skeleton graphic and no particles it is the skeleton blast: one of six
// coloured burst animations, picked by the picture's look, and its end is the effect's end.
class Blast : public engine::Behaviour {
public:
    static constexpr const char* kRigboneAnimations[6] = {"blast_blue",   "blast_green",  "blast_pink",
                                                           "blast_red",    "blast_violet", "blast_yellow"};

    engine::Event<Item*> OnComplete;
    engine::Event<Blast*> OnStopped;

    // The particles take `particle` as their sprite; the system reports its stop here.
    void Init(const std::shared_ptr<engine::Sprite>& particle);
    // An effect still holding a picture is finished first, so that picture is handed on
    // before this one is taken.
    void Deploy(engine::Vector3 position, Item* item);
    // The skeleton form's: the burst animation of look `baseType` (logged and ended at once past
    // the six).
    void Deploy(engine::Vector3 position, int baseType);
    bool IsRigbone() const { return _rig.Get() != nullptr; }
    virtual void Destroy();
    // The particles' start colour.
    void SetColor(engine::Color color);
    Item* CurrentItem() const { return _currentItem; }

    const char* TypeName() const override { return "Blast"; }
    template <class V>
    void Fields(V&)
    {
    }

protected:
    void Awake() override;

private:
    void StopHandler();

    engine::Ref<engine::ParticleSystem> _system;
    engine::Ref<engine::SkeletonGraphic> _rig;
    int _played = 0;
    Item* _currentItem = nullptr;
    bool _holding = false;
};

} // namespace GameContents::TapKit
