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

namespace GameContents::ZentrimCompany_odd_one_out_01672d28 {

using ObjectRef = engine::Ref<engine::SceneObject>;
using Objects = std::vector<ObjectRef>;

// The conveyor odd-one-out game: three rounds of four pictures riding in on a belt, three alike
// and one odd (its name holds "odd"); a tap on the odd one shrinks it away and the belt carries
// the rest off. Taps on the pictures (children of "GameManager") reach it through the parents.
class GameController : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    ObjectRef eventSystem;
    engine::Ref<NamedSoundTable::AudioManagerInGame> _audioManager;
    ObjectRef _conveyerTape;
    std::vector<engine::Ref<engine::Transform>> _positionsList;
    ObjectRef _conveyer;
    Objects _roundItemsList;
    Objects _itemsList;
    Objects _oddItemsList;
    Objects _preDefinedItemsList;
    float _width = 0;
    int _round = -1;
    ObjectRef _nullObject;
    std::vector<engine::AudioClipPtr> intros, compliments, roundTasks;
    bool _isAudioDevided = false;
    float _positionOnY_1 = 0, _positionOnY_2 = 0, _positionOnY_3 = 0;
    double timer = 0;
    ObjectRef _cursor;

    template <class V>
    void Fields(V& v)
    {
        v("eventSystem", eventSystem)("_audioManager", _audioManager)("_conveyerTape", _conveyerTape)(
            "_positionsList", _positionsList)("_conveyer", _conveyer)("_itemsList", _itemsList)("_oddItemsList", _oddItemsList)(
            "_nullObject", _nullObject)("intros", intros)("compliments", compliments)("roundTasks", roundTasks)(
            "_isAudioDevided", _isAudioDevided)("_positionOnY_1", _positionOnY_1)("_positionOnY_2", _positionOnY_2)(
            "_positionOnY_3", _positionOnY_3)("_cursor", _cursor);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void PopulatePreDefinedItemsList();
    void Shuffle(Objects& list);
    void WrongAnimation(engine::SceneObject* go);
    void OnRepeat();
    void ShowHint();
    void EnableTouch(bool isEnabled);
    bool RepeatSubscribed() const { return _repeat.Subscribed(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GetScreenToWorldCoordinates();
    engine::Routine RoundSetup();
    engine::Routine MoveConveyer();
    engine::Routine EndRound();
    void ConveyerRide();
    void VoiceTimer(float seconds, bool resubscribe);
    engine::AudioClipPtr Named(const std::string& name) const;
    float ConveyerTime() const;
    engine::AudioClipPtr RoundClip(const std::vector<engine::AudioClipPtr>& list, const char* what) const
    {
        return FillTheRowBase::RoundClipAt(list, _round, what);
    }

    CountingKit::RepeatSubscription _repeat{this, &GameController::OnRepeat};
};

} // namespace GameContents::ZentrimCompany_odd_one_out_01672d28
