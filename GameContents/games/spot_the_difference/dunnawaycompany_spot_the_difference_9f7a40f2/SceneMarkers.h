#pragma once
#include "engine/core/Behaviour.h"

namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2 {

// Markers the scene carries on its panel and on its scene group; the game never looks them up.
class PanelSlot : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }
};

class SceneSlot : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2
