#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace engine {
enum class SpriteMaskInteraction;
}

namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5 {

// Marks a target once its own card lies on it ("placed").
class Item : public engine::Behaviour {
public:
    std::string itemTag;
    template <class V>
    void Fields(V& v)
    {
        v("itemTag", itemTag);
    }
};

// The numbers on a shelf: ten targets wait for their number cards; three fly in by themselves,
// the child drags the rest from the shelf. A card on its own target stays; on another it turns
// red until moved or pushed off by another card; away from every free target it goes back.
// Cards and targets are under its object, so their presses, drags and releases reach it.
class GameController : public FillTheRowBase::DragRowController {
public:
    Objects _numbers;
    Objects _tempNumbers;
    std::vector<engine::Ref<engine::Transform>> _shelfPositions;
    Objects _imageNumbers;
    ObjectRef _shelf;
    Objects _masks;
    Objects _activeOutline;
    ObjectRef _dragItem;
    ObjectRef _cursor;
    bool onAction = false;
    bool _isReArranged = false;
    engine::Vector2 mousePosition;
    std::string _tempName;
    bool _isFirstRun = true;
    bool isActive = false;
    bool _isIntro = true;
    ObjectRef _tempGO;
    engine::AudioClipPtr intro, intro2, task, outro;
    std::vector<engine::Tween> tweeners;
    bool startDrag = false;
    bool waitMove = false;

    template <class V>
    void Fields(V& v)
    {
        v("_audioManager", _audioManager)("_eventSystem", _eventSystem)("_numbers", _numbers)(
            "_shelfPositions", _shelfPositions)("_imageNumbers", _imageNumbers)("_shelf", _shelf)("_masks", _masks)(
            "_activeOutline", _activeOutline)("_cursor", _cursor)("intro", intro)("intro2", intro2)("task", task)(
            "outro", outro);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Shuffle(Objects& list);
    void ReArrangeList();
    void TopLayer(engine::SceneObject* card);
    void MidLayer(engine::SceneObject* card);
    void DefaultLayer(engine::SceneObject* card);
    void RemoveFromList(engine::SceneObject* card);
    void AddToList();
    void CheckPosition(engine::SceneObject* card, engine::SceneObject* target);
    void ChangeColor(engine::SceneObject* card, bool isWrong);
    void ChangeScale(engine::SceneObject* card, bool scaleOut);
    void OnRepeat() override;
    static bool IsPlaced(const engine::SceneObject* target);
    int PlacedCount() const;
    bool HintRunning() const { return _hint.IsRunning(); }

protected:
    void Start() override;

private:
    engine::Routine RoundSetup();
    engine::Routine CheckDistance(ObjectRef card);
    engine::Routine CheckGameState();
    engine::Routine Hint();
    void StartHint();
    void IntroCard(engine::SceneObject* target, bool last);
    void Arrived(engine::SceneObject* card, engine::SceneObject* target, bool last);
    void Place(engine::SceneObject* card, engine::SceneObject* target);
    void Layer(engine::SceneObject* card, int base, engine::SpriteMaskInteraction masks);
    // The card's own sprite and those of its "outline" and "image" children.
    static void SetVisibleOutsideMasks(engine::SceneObject* card);
    void VoiceTimer(float seconds, std::function<void()> then);

    engine::RoutineHandle _hint;
};

} // namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5
