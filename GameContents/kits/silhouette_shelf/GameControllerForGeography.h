#pragma once
// The two-stage shelf game: four pictures, then three, wait at a fourth place and stand three at
// a time on the shelf; each is dragged onto the silhouette of its own name (pulled in when near
// while dragged). Input is blocked from every release until the pictures have settled, and at
// most a little over three seconds. After the fourth placement the scenery changes.
#include "GameContents/kits/fill_the_row_base/DropRules.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace GameContents::SilhouetteShelf {

class GameControllerForGeography : public FillTheRowBase::DragRowController {
public:
    using Slots = std::vector<engine::Ref<engine::Transform>>;

    static constexpr float kHintSeconds = 8.0f;
    static constexpr float kBlockSeconds = 3.0f;
    static constexpr int kStageChange = 3; // the fourth placement
    static constexpr int kLast = 6;        // the seventh

    engine::AudioClipPtr bgMusic, putSound, getSound, wrongSound, intro, task, outro, task2;
    Objects _gameItems;
    Slots _shelfPositions;
    Slots _shelfPositions2;
    Objects _silhouettes;
    float _scale = 0.834f;
    std::vector<float> _scales;
    Objects _staticItemsRound1, _staticItemsRound2;
    engine::Ref<engine::SpriteRenderer> _fadeItem;
    ObjectRef _cursor;
    int _round = -1;
    ObjectRef _dragItem;
    bool _isDrag = false;
    engine::Vector2 mousePosition;
    engine::Vector2 _initialPosition;
    int index = 0;
    double timer = 0;
    double _blockedTime = std::numeric_limits<float>::max();
    Objects _firstStageItems, _secondStageItems;
    bool isIntroPlaying = false;
    bool isWrongPlaying = false;
    bool _isBlocked = false;

    template <class V>
    void Fields(V& v)
    {
        v("bgMusic", bgMusic)("putSound", putSound)("getSound", getSound)("wrongSound", wrongSound)("intro", intro)(
            "task", task)("outro", outro)("task2", task2)("eventSystem", _eventSystem)("_gameItems", _gameItems)(
            "_shelfPositions", _shelfPositions)("_shelfPositions2", _shelfPositions2)("_silhouettes", _silhouettes)(
            "_scale", _scale)("_staticItemsRound1", _staticItemsRound1)("_staticItemsRound2", _staticItemsRound2)(
            "_fadeItem", _fadeItem)("_cursor", _cursor);
    }

    bool isBlocked() const { return _isBlocked; }
    void SetBlocked(bool blocked);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void ListSetup();
    void ReArrange();
    void RemoveFromList(Objects& list, const engine::SceneObject* item);
    void AddToList(Objects& list, engine::SceneObject* item);
    void CheckIfInShelf();
    void CheckDistance();
    void Put(engine::SceneObject* silhouette);
    void ActionWrong(engine::Transform* item, engine::Vector2 start, float scale);
    void MoveBack(engine::Transform* item, engine::Vector2 position, float scale);
    void ShowHint();
    void OnRepeat() override;

    // Where the shelf stands entry `i` of a stage list of `count` pictures.
    engine::Vector3 Spot(size_t count, size_t i) const;
    const Objects& CurrentStage() const { return _round < kStageChange ? _firstStageItems : _secondStageItems; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine RoundSetup();
    engine::Routine ItemCount(Objects list);
    engine::Routine EndRound(ObjectRef silhouette, ObjectRef placed);
    engine::Routine AutoUnblock();
    void Delay(float seconds, std::function<void()> then);
    void CheckScene() const;

    FillTheRowBase::IdleHand _hand;
    engine::RoutineHandle cotask;
    bool _finished = false;
};

} // namespace GameContents::SilhouetteShelf
