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

namespace GameContents::ZentrimCompany_odd_one_out_01672d28 {

// The conveyor odd-one-out game: three rounds of four pictures riding in on a belt, three alike
// and one odd (its name holds "odd"); a tap on the odd one shrinks it away and the belt carries
// the rest off. Taps on the pictures (children of "GameManager") reach it through the parents.
class GameController : public FillTheRowBase::RowController, public engine::IPointerClickHandler {
public:
    // The input switch by the name this game has always given it (its field is named so too).
    engine::Ref<engine::SceneObject>& eventSystem = _eventSystem;
    ObjectRef _conveyerTape;
    std::vector<engine::Ref<engine::Transform>> _positionsList;
    ObjectRef _conveyer;
    Objects _roundItemsList;
    Objects _itemsList;
    Objects _oddItemsList;
    Objects _preDefinedItemsList;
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
        v("eventSystem", _eventSystem)("_audioManager", _audioManager)("_conveyerTape", _conveyerTape)(
            "_positionsList", _positionsList)("_conveyer", _conveyer)("_itemsList", _itemsList)("_oddItemsList", _oddItemsList)(
            "_nullObject", _nullObject)("intros", intros)("compliments", compliments)("roundTasks", roundTasks)(
            "_isAudioDevided", _isAudioDevided)("_positionOnY_1", _positionOnY_1)("_positionOnY_2", _positionOnY_2)(
            "_positionOnY_3", _positionOnY_3)("_cursor", _cursor);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void PopulatePreDefinedItemsList();
    void OnRepeat() override;
    void ShowHint();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine RoundSetup();
    engine::Routine MoveConveyer();
    engine::Routine EndRound();
    void ConveyerRide();
    void VoiceTimer(float seconds, bool resubscribe);
    float ConveyerTime() const;
    engine::AudioClipPtr RoundClip(const std::vector<engine::AudioClipPtr>& list, const char* what) const
    {
        return FillTheRowBase::RoundClipAt(list, _round, what);
    }
};

} // namespace GameContents::ZentrimCompany_odd_one_out_01672d28
