#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/dynamic_items_shelf/Number.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemHandlers.h"

#include <map>
#include <string>
#include <vector>

namespace GameContents::DynamicItemsShelf {

// Which game the controller plays: its own stages of silhouettes that each item may fill, or
// the silhouette shelf's one list of pictures, each dropped on the silhouette of its own name:
// twelve placements ending with a clock, or bordered pictures, the last two and the last one
// laid out on their own, input held while a placed picture moves, ending at `roundsCount`.
enum class ShelfForm {
    Stages,
    DynamicList,
    DynamicItems,
};

// The shelf game in stages: at most three of a stage's items stand on the shelf, the others
// wait at a fourth place; an item dragged near a silhouette it may fill glides onto it, the
// silhouette goes and the shelf is rearranged. After a stage's last item an outro plays and
// the next stage comes; after the last stage a compliment plays and finish is raised. The
// items' pointer events reach the controller through the hierarchy: stages are its children.
class GameControllerDynamicItems : public engine::Behaviour,
                                   public engine::IPointerDownHandler,
                                   public engine::IDragHandler,
                                   public engine::IPointerUpHandler {
public:
    static constexpr float kHintSeconds = 8.0f;
    static constexpr float kSnapShare = 0.05f;    // of the visible height: taken while dragged
    static constexpr float kDropShare = 0.15f;    // taken on release
    static constexpr float kShelfShare = 0.2f;    // released near the shelf: back to its size
    static constexpr float kPairAbove = 1.5f;     // two items left: one above place 1 …
    static constexpr float kPairBelow = -2.0f;    // … and one below
    static constexpr float kWobbleScale = 0.85f;
    // The long list's own numbers.
    static constexpr float kListDropShare = 0.1f;
    static constexpr float kListPlacedScale = 0.834f;
    static constexpr float kListDragScale = 0.9f;
    static constexpr int kListLastRound = 11;   // the twelfth placement ends the game
    static constexpr int kListAppearUntil = 7;  // the last round whose refilled shelf still sounds
    static constexpr float kItemsPlacedScale = 0.934f;
    static constexpr float kItemsTapScale = 0.9f;

    engine::AudioClipPtr bgMusic, putSound, getSound, wrongSound, appearSound, intro, task, outro;
    std::vector<engine::AudioClipPtr> soundCompliments;
    engine::Ref<engine::SceneObject> eventSystem;
    std::vector<engine::Ref<Number>> _gameNumbers;
    std::vector<engine::Ref<engine::Transform>> _shelfPositions;
    engine::Ref<engine::SceneObject> _shelf;
    float _scale = 0.834f;
    std::map<std::string, float> _scales;
    int roundsCount = 0;
    engine::Ref<engine::SceneObject> _cursor;
    engine::Ref<engine::SceneObject> table;
    // The long list's scene: its pictures and silhouettes, the clock's sound and its skeleton.
    engine::AudioClipPtr clockSound;
    std::vector<engine::Ref<engine::SceneObject>> _gameItems;
    std::vector<engine::Ref<engine::SceneObject>> _silhouettes;
    engine::Ref<engine::SceneObject> _mainAnim;
    int _iteracion = -1;
    engine::Ref<engine::SceneObject> _dragItem; // the object of the item being handled
    engine::Ref<engine::Camera> cam;
    float _height = 0, _width = 0;
    bool _isDrag = false;
    engine::Vector2 mousePosition, mouseDragStartPosition, objectDragPosition, _initialPosition;
    int index = 0;
    double timer = 0;
    bool isintroPlaying = false;
    bool isWrongPlaying = false;
    bool isMowe = false;
    bool isBlocked = false; // the bordered list: from a placement until its move has ended
    int currentStage = 0;
    engine::Ref<Number> currentNumber;
    std::vector<int> blockedIndexses;
    engine::Vector3 factor;

    template <class V>
    void Fields(V& v)
    {
        v("bgMusic", bgMusic)("putSound", putSound)("getSound", getSound)("wrongSound", wrongSound)(
            "appearSound", appearSound)("intro", intro)("task", task)("outro", outro)("soundCompliments",
                                                                                      soundCompliments)(
            "eventSystem", eventSystem)("_gameNumbers", _gameNumbers)("_shelfPositions", _shelfPositions)(
            "_shelf", _shelf)("_scale", _scale)("roundsCount", roundsCount)("_cursor", _cursor)("table", table)(
            "cam", cam)("clockSound", clockSound)("_gameItems", _gameItems)("_silhouettes", _silhouettes)(
            "_mainAnim", _mainAnim);
    }

    void SetForm(ShelfForm form) { _form = form; }
    ShelfForm Form() const { return _form; }
    bool Finished() const { return _finished; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void EnableTouch(bool on);
    void GetScreenToWorldCoordinates();
    static void Shuffle(std::vector<Item>& list);
    void ListSetup();
    engine::Routine RoundSetup();
    engine::Routine PlayIntro();
    engine::Routine ReArrange();
    engine::Routine EndRound(engine::Ref<engine::SceneObject> silhouette);
    void NextRound();
    void OnTap(engine::Transform* item, float scale);
    static void ChangeLayer(engine::SceneObject* object, int order);
    void Put(engine::SceneObject* silhouette);
    void CheckIfInShelf(engine::Transform* item);
    void CheckDistance();
    void CheckName(engine::SceneObject* silhouette, int i);
    void MoveBack(engine::Transform* item, engine::Vector2 target, float scale);
    void ActionWrong(engine::Transform* item, engine::Vector2 target, float scale);
    static void RemoveFromList(std::vector<Item>& list, const engine::SceneObject* object);
    static float GetAnimationTime(engine::Vector2 a, engine::Vector2 b);
    void OnRepeat();
    void ShowHint();

    // What the stage holds now.
    std::vector<Item>& Items();
    const std::vector<engine::Ref<engine::SceneObject>>& Silhouettes() const;
    // The spot of the list's entry `i` when two items are left.
    engine::Vector2 PairSpot(size_t i) const;
    // The recorded shelf scale of the item (the controller's `_scale` for one not recorded).
    float ScaleOf(const engine::SceneObject* object) const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ActivateStage();
    Item* FindItem(const engine::SceneObject* object);
    engine::Vector2 PointerWorld(const engine::PointerEventData& eventData) const;
    engine::Routine Repeat();
    engine::Vector3 Place(size_t i) const;
    bool MayFill(const Item& item, int i) const;
    bool List() const { return _form == ShelfForm::DynamicList || _form == ShelfForm::DynamicItems; }
    bool Bordered() const { return _form == ShelfForm::DynamicItems; }
    // The bordered list's spot for entry `i`: the slots, or the pair's and the last one's spots.
    engine::Vector2 ListSpot(size_t count, size_t i) const;
    static engine::SceneObject* Outline(engine::SceneObject* object);
    static void FadeSprite(engine::SceneObject* object, float alpha, float seconds);
    void ItemsTap(engine::Transform* item, float scale);
    // The long list's ways where they part from the stages'.
    void StartList();
    bool CheckList() const;
    void MirrorList();
    engine::Routine ListRoundSetup();
    engine::Routine ListReArrange();
    void ListPointerDown(engine::SceneObject* object, const engine::PointerEventData& eventData);
    void ListDrag(engine::SceneObject* object);
    void ListCheckDistance(engine::SceneObject* object);
    void ListPut(engine::SceneObject* silhouette);
    engine::Routine ListEndRound(engine::Ref<engine::SceneObject> silhouette);
    void ListMoveBack(engine::Transform* item, engine::Vector2 target, float scale);
    void ListActionWrong(engine::Transform* item, engine::Vector2 target, float scale);
    void ListRepeat();
    void ListShowHint();
    void Subscribe();
    void Unsubscribe();
    CountingKit::RepeatSubscription _repeat{this, &GameControllerDynamicItems::OnRepeat};
    ShelfForm _form = ShelfForm::Stages;
    std::vector<Item> _listItems; // the long list's pictures still to place, in shelf order
    bool _finished = false;
};

} // namespace GameContents::DynamicItemsShelf
