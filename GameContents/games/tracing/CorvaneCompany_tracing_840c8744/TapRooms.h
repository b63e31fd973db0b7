#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/counting_kit/HintControllers.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace engine {
class TrackEntry;
}

namespace GameContents::CorvaneCompany_tracing_840c8744 {

// One item of a room: tapped once, it plays a sound of its own and its "tap" animation, then
// rests on "empty".
class TapItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    int id = 0;
    bool complite = false;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::vector<engine::AudioClipPtr> audioClips;
    bool IsBlocked = false;

    engine::Event<TapItem*> OnTap;
    engine::Event<TapItem*> OnEndAnimation;

    const char* TypeName() const override { return "TapItem"; }

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("complite", complite)("rigVisual", rigVisual)("audioClips", audioClips)("IsBlocked", IsBlocked);
    }

    int ID() const { return id; }
    bool Complite() const { return complite; }
    void SetID(int value) { id = value; }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void FinishAnimation(engine::TrackEntry* entry);

protected:
    void Start() override;
};

// A room of items; its completion is checked 0.1 s after the latest "tap" animation ends.
class Room : public engine::Behaviour {
public:
    engine::AudioClipPtr fanfars;
    std::vector<engine::Ref<TapItem>> tapItems;
    engine::Ref<CountingKit::HintDragController> hintController;

    engine::Event<Room*> OnStageComplite;

    const char* TypeName() const override { return "Room"; }

    template <class V>
    void Fields(V& v)
    {
        v("fanfars", fanfars)("tapItems", tapItems)("hintController", hintController);
    }

    // The hint armed on the last untapped item in list order; untouched when none is left.
    void ChecHint();
    void OnInitialized() { ChecHint(); }
    void OnTapItem(TapItem* tapItem);
    void OnEndItemAnimation(TapItem* tapItem);

protected:
    void Start() override;

private:
    engine::Routine WaitCotask();
    engine::RoutineHandle waitCroutine;
};

// Three rooms in turn behind a curtain, the task spoken at the start of each and on the repeat
// press; the game ends after the third room's fanfare.
class GameController : public engine::Behaviour {
public:
    static constexpr int kRooms = 3;
    static constexpr float kCurtain = 1.0f;

    int currentRoom = 0;
    std::vector<engine::Ref<Room>> rooms;
    engine::Ref<engine::CanvasGroup> canvasTransition;
    engine::AudioClipPtr bacMysik;
    engine::AudioClipPtr voiceOver;

    const char* TypeName() const override { return "GameController"; }

    template <class V>
    void Fields(V& v)
    {
        v("currentRoom", currentRoom)("rooms", rooms)("canvasTransition", canvasTransition)("bacMysik", bacMysik)(
            "voiceOver", voiceOver);
    }

    void SetUpStage();
    void PlayTask();
    void CheckStage(Room* room);
    // The rooms that are played: three, or fewer when the scene holds fewer.
    int RoomsToPlay() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Task();
    engine::RoutineHandle cotask;
    CountingKit::RepeatSubscription _repeat{this, &GameController::PlayTask};
};

} // namespace GameContents::CorvaneCompany_tracing_840c8744
