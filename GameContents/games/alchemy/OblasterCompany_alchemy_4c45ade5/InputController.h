#pragma once
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/Entities.h"

#include "GameContents/kits/tap_kit/InputController.h"

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

#include <vector>

namespace GameContents::OblasterCompany_alchemy_4c45ade5 {

// The cauldron's drag: a press over the interface picks the nearest item (the earlier on a tie,
// however far), which gives its tap feedback and, unless blocked, in a slot or while the engine
// works, follows the finger until the release raises OnDrop.
class InputController : public TapKit::InputController {
public:
    InputController(std::vector<Entities::Item*> items, Entities::Engine* engine);

    engine::Event<Entities::Item*> OnDrop;

    bool IsMoving() const { return _isMoving; }
    Entities::Item* CurrentItem() const { return _currentItem; }

    void CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int pointer) override;
    void Destroy() {}

private:
    Entities::Item* PickItem(engine::Vector3 position) const;

    engine::Vector2 _delta{};
    bool _isMoving = false;
    Entities::Item* _currentItem = nullptr;
    std::vector<Entities::Item*> _items;
    Entities::Engine* _engine;
};

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5
