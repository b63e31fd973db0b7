#pragma once
#include "GameContents/sort_by_color/Color6GamePair.h"
#include "GameContents/sort_by_color/SortByColorGamePair.h"

#include "GameContents/toolkit/runner/GameLogicElement.h"

#include "engine/core/Transform.h"

namespace GameContents::SortByColor {

// A drag step of the runner over a sort-by-colour pair driver: it hands the pairs to the
// driver and ends its level after the last pair of the last group.
class SortByColorController : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::Transform> objectsHolder;
    engine::Ref<engine::Transform> holesHolder;
    engine::Ref<SortByColorGamePair> pair;

    template <class V>
    void Fields(V& v)
    {
        v("objectsHolder", objectsHolder)("holesHolder", holesHolder)("pair", pair);
    }

    engine::Routine Init() override;
    void Finish() { EndGameLevel(); }
};

// The same over a colour pair driver, which starts at once.
class Color6Controller : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::Transform> objectsHolder;
    engine::Ref<engine::Transform> holesHolder;
    engine::Ref<Color6GamePair> pair;

    template <class V>
    void Fields(V& v)
    {
        v("objectsHolder", objectsHolder)("holesHolder", holesHolder)("pair", pair);
    }

    engine::Routine Init() override;
    void Finish() { EndGameLevel(); }
};

} // namespace GameContents::SortByColor
