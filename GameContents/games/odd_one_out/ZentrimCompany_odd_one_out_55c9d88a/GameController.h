#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a {

// The three-rounds odd-one-out game: in each round four objects of the round's topic and one of
// another pop up at shuffled places; a tap on the odd one (named "correct-" and the round)
// makes it vanish and the others shrink away. Taps on its objects (its children) reach it.
class GameController : public FillTheRowBase::RowController, public engine::IPointerClickHandler {
public:
    // The input switch by the name this game has always given it (its field is named so too).
    engine::Ref<engine::SceneObject>& eventSystem = _eventSystem;
    std::vector<engine::Ref<engine::Transform>> _positionsList;
    Objects _roundOneItemsList, _roundTwoItemsList, _roundThreeItemsList;
    std::vector<Objects> _allItemsList;
    Objects _roundItemsList;
    Objects _otherTopicItemsList;
    int _round = -1;
    bool timerStart = false;
    std::vector<engine::AudioClipPtr> intros;
    engine::AudioClipPtr task;
    std::vector<engine::AudioClipPtr> compliments;
    float timer = 0;
    ObjectRef _cursor;

    template <class V>
    void Fields(V& v)
    {
        v("_positionsList", _positionsList)("_roundOneItemsList", _roundOneItemsList)("_roundTwoItemsList", _roundTwoItemsList)(
            "_roundThreeItemsList", _roundThreeItemsList)("_otherTopicItemsList", _otherTopicItemsList)(
            "eventSystem", _eventSystem)("_audioManager", _audioManager)("intros", intros)("task", task)(
            "compliments", compliments)("_cursor", _cursor);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void RoundSetup();
    void OnRepeat() override;
    void ShowHint();
    void StartTimer();
    void StopTimer();
    void RestartTimer();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine NextRound();
    engine::Routine RoundTaskAudio(int i);
    engine::Routine EndRound();
    engine::Routine PlayHint();
    void Place(engine::SceneObject* object, engine::Transform* slot, bool odd);
};

} // namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a
