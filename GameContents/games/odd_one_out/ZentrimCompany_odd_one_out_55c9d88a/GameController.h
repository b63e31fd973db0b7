#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"
#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a {

using ObjectRef = engine::Ref<engine::SceneObject>;
using Objects = std::vector<ObjectRef>;

// The three-rounds odd-one-out game: in each round four objects of the round's topic and one of
// another pop up at shuffled places; a tap on the odd one (named "correct-" and the round)
// makes it vanish and the others shrink away. Taps on its objects (its children) reach it.
class GameController : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    std::vector<engine::Ref<engine::Transform>> _positionsList;
    Objects _roundOneItemsList, _roundTwoItemsList, _roundThreeItemsList;
    std::vector<Objects> _allItemsList;
    Objects _roundItemsList;
    Objects _otherTopicItemsList;
    ObjectRef eventSystem;
    engine::Ref<NamedSoundTable::AudioManagerInGame> _audioManager;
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
            "eventSystem", eventSystem)("_audioManager", _audioManager)("intros", intros)("task", task)(
            "compliments", compliments)("_cursor", _cursor);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Shuffle(Objects& list);
    void Shuffle(std::vector<engine::Ref<engine::Transform>>& list);
    void RoundSetup();
    void WrongAnimation(engine::SceneObject* go);
    void OnButtonRepetitionClick();
    void ShowHint();
    void EnableTouch(bool isEnabled);
    void StartTimer();
    void StopTimer();
    void RestartTimer();
    bool RepeatSubscribed() const { return _repeat.Subscribed(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine NextRound();
    engine::Routine RoundTaskAudio(int i);
    engine::Routine EndRound();
    engine::Routine PlayHint();
    void Place(engine::SceneObject* object, engine::Transform* slot, bool odd);
    engine::AudioClipPtr Named(const std::string& name) const;

    CountingKit::RepeatSubscription _repeat{this, &GameController::OnButtonRepetitionClick};
};

} // namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a
