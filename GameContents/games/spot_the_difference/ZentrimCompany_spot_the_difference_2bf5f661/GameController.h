#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661 {

using ObjectRef = engine::Ref<engine::SceneObject>;
using Objects = std::vector<ObjectRef>;

class GameController;

// One difference area of a picture: a press on it finds the difference in both pictures.
class Spot : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    ObjectRef tick;
    engine::Ref<GameController> gameController;

    template <class V>
    void Fields(V& v)
    {
        v("tick", tick);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void CheckRound();

protected:
    void Start() override;
};

// Spot the difference: two pictures side by side differ in three to six places; each one found
// gets a tick in both pictures and a progress dot, praise and the next task; the last ends the
// game. Presses outside the differences land on its own area behind them.
class GameController : public FillTheRowBase::RowController, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    int differencesCount = 3;
    Objects dotsList;
    Objects spotsList;
    ObjectRef dot;
    ObjectRef _cursor;
    int round = 0;
    int tempCount = 0;

    template <class V>
    void Fields(V& v)
    {
        v("differencesCount", differencesCount)("dotsList", dotsList)("spotsList", spotsList)("dot", dot)("_cursor", _cursor)(
            "_eventSystem", _eventSystem)("_audioManager", _audioManager);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void PlayTap();
    // The last row of that name; none without one.
    const NamedSoundTable::Sound* GetSoundByName(const std::string& name) const;
    void OnRepeat() override;
    void StopHint();
    void StartHint();
    // The round-end routine (1 to 5) or the outro (6) for the difference just found.
    void RoundFound(int foundBefore);

protected:
    void Start() override;

private:
    engine::Routine PlayIntroAndFirstTask();
    engine::Routine PlayRoundEnd(int n);
    engine::Routine PlayOutro();
    engine::Routine ShowHint();
};

} // namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661
