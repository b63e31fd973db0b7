#pragma once
#include "GameContents/kits/sort_by_color/Color6GamePair.h"
#include "GameContents/kits/sort_by_color/SortByColorGamePair.h"

#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace GameContents::SortByColor {

// A drag step of the runner over a pair driver: it hands the pairs to the driver and ends its
// level after the last pair of the last group.
template <class Pair>
class SortByColorStep : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::Transform> objectsHolder;
    engine::Ref<engine::Transform> holesHolder;
    engine::Ref<Pair> pair;

    template <class V>
    void Fields(V& v)
    {
        v("objectsHolder", objectsHolder)("holesHolder", holesHolder)("pair", pair);
    }

protected:
    // Starts the pair driver, or ends the step when it has none.
    void StartPair()
    {
        engine::Ref<SortByColorStep> self(this);
        if (!pair) {
            engine::Log::Warning("\"" + this->Name() + "\": no pair driver; the level ends");
            this->EndGameLevel();
            return;
        }
        pair->Init(holesHolder.Get(), objectsHolder.Get(), [self] {
            if (self) self->EndGameLevel();
        });
    }
};

// Over a sort-by-colour pair driver, after the step's first second.
class SortByColorController : public SortByColorStep<SortByColorGamePair> {
public:
    engine::Routine Init() override;
};

// Over a colour pair driver, which starts at once.
class Color6Controller : public SortByColorStep<Color6GamePair> {
public:
    engine::Routine Init() override;
};

} // namespace GameContents::SortByColor
