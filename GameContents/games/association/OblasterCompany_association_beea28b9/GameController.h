#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/game_controller_base/DataAssets.h"
#include "GameContents/kits/game_controller_base/DragConditions.h"
#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace GameContents::OblasterCompany_association_beea28b9 {

using HintController = CountingKit::HintDragController;
using GameControllerKit::NumberDragCondition;

// What both tap games share: an item in the bubble, two characters raised from below, the one
// that carries the item's number is tapped; three rounds, then a final praise and the finish.
// The two designs differ in the set-up's sounds and moves and in the reorder of the characters.
class AssociationGame : public GameControllerKit::GameControllerBase {
public:
    int iterationCount = 3;
    GameControllerKit::ItemActionSoundsDataAsset itemActionSounds;
    engine::Ref<HintController> hint;
    std::vector<engine::AudioClipPtr> taskSounds;
    std::vector<engine::AudioClipPtr> taskComplimentSounds;
    std::vector<engine::AudioClipPtr> complimentSounds;
    engine::Ref<engine::SpriteRenderer> bubble;
    std::vector<engine::Ref<NumberDragCondition>> items;
    std::vector<engine::Ref<engine::Transform>> slots;
    std::vector<engine::Ref<engine::Transform>> slotSpawnPoints;

    int _stage = 1;
    int _currentNumber = 0;
    bool _isBusy = false;

    template <class V>
    void Fields(V& v)
    {
        GameControllerBase::Fields(v);
        v("iterationCount", iterationCount)("itemActionSounds", itemActionSounds)("hint", hint)("taskSounds", taskSounds)(
            "taskComplimentSounds", taskComplimentSounds)("complimentSounds", complimentSounds)("bubble", bubble)(
            "items", items)("slots", slots)("slotSpawnPoints", slotSpawnPoints);
    }

    void RemoveCurrentObject(engine::SceneObject* item) override;
    void EndGameHandler() override;
    virtual void OnButtonRepetitionClick() = 0;
    void InitHint();
    void InitStopHint();
    bool Finished() const { return _finished; }

protected:
    explicit AssociationGame(bool workers);
    void OnGameStart() override;
    void OnGameDestroy() override;
    engine::Routine Introduction();
    engine::Routine DoStage();
    engine::Routine TapFlow(engine::SceneObject* character);
    engine::Routine EndFlow();
    void StopHint();
    void ReorderSlots();
    virtual void StopTaskAudio() {}
    const engine::AudioClipPtr& FirstTaskSound() const;
    // The asset counts as absent when it names neither a right nor a wrong sound.
    bool HasItemActionSounds() const { return itemActionSounds.rightSound || itemActionSounds.wrongSound(); }

    // The worker design's clips; null in the animal game.
    engine::AudioClipPtr* itemAppear = nullptr;
    engine::AudioClipPtr* itemFly = nullptr;
    engine::AudioClipPtr* charactersAppear = nullptr;
    engine::AudioClipPtr* charactersDisappear = nullptr;

private:
    const bool _workers;
    bool _finished = false;
    CountingKit::RepeatSubscription _repeat{this, &AssociationGame::OnButtonRepetitionClick};
};

// The pick-the-animal game.
class GameController : public AssociationGame {
public:
    GameController() : AssociationGame(false) {}
    void OnButtonRepetitionClick() override;
};

// The pick-the-worker game: sounds for the item and the characters, the megaphone shown while
// a repeated task voice plays, and a touch anywhere dismissing the hand.
class GameController_Professions41 : public AssociationGame {
public:
    engine::AudioClipPtr _itemAppearSound, _itemFlySound, _charactersAppearSound, _charactersDisappearSound;

    GameController_Professions41();

    template <class V>
    void Fields(V& v)
    {
        AssociationGame::Fields(v);
        v("_itemAppearSound", _itemAppearSound)("_itemFlySound", _itemFlySound)(
            "_charactersAppearSound", _charactersAppearSound)("_charactersDisappearSound", _charactersDisappearSound);
    }

    void OnButtonRepetitionClick() override;
    void StopTaskAudio() override;
    static bool ScreenTouchedThisFrame();
    bool RepeatRoutineRunning() const { return _taskAudioCotask.IsRunning(); }

protected:
    void Update() override;

private:
    engine::Routine PlayTaskAudio();
    engine::RoutineHandle _taskAudioCotask;
    int _taskAudio = -1;
};

} // namespace GameContents::OblasterCompany_association_beea28b9
