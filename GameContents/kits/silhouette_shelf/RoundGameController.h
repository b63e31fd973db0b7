#pragma once
// The round generation of the silhouette game: in each of three rounds one target picture comes
// to a fixed place and the same three pictures come into three slots in a new order; the child
// drags the one that belongs to the target onto it (or near it while dragging). The round's
// closing voice plays, everything leaves, a cover fades in and out and the next round begins.
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
} // namespace engine

namespace GameContents::SilhouetteShelf {

enum class RoundForm {
    IntroSound, // the opening voice before the first round; slot 0 on the right
    Grasp,      // the grasp point kept, input locked while a wrong item returns; slot 0 on the left
    OneTarget,  // one target for all rounds: a single item first, then two lists of three
    LastGame,   // a target and a list of three items of its own in each round
    FunGames,   // silhouettes where they stand, a picture and a figure of each round
};

class RoundGameController : public FillTheRowBase::DragRowController {
public:

    static constexpr float kHintSeconds = 8.0f;
    static constexpr int kRounds = 3;

    engine::AudioClipPtr bg, tapSound, putSound, appearSound, wrongSound, leaveSound, introMain;
    std::vector<engine::AudioClipPtr> intros, outros;
    engine::Ref<engine::Transform> _mainPosition;
    std::vector<engine::Ref<engine::Transform>> _positions;
    Objects _roundItems;
    Objects _mainItems;
    engine::Ref<engine::SpriteRenderer> _fadeItem;
    int _round = -1;
    ObjectRef _dragItem;
    engine::Vector2 mousePosition;
    bool _isDrag = false;
    engine::Vector2 _initPosition;
    double timer = 0;
    bool isOver = false;
    bool isPlaced = false;
    ObjectRef _cursor;
    engine::Vector2 offset;
    bool isMoveBack = false;
    // The rounds with lists of their own.
    Objects _roundOneItems, _roundTwoItems, _roundThreeItems;
    ObjectRef _mainItem;
    ObjectRef _roundOneItem;
    bool updateTiemer = false;
    // The fun-games scenes.
    Objects _dynamicItems, _staticItems, _silhouettes;
    ObjectRef _body;
    std::vector<engine::Ref<engine::SkeletonAnimation>> _skeletonItems;

    template <class V>
    void Fields(V& v)
    {
        v("bg", bg)("tapSound", tapSound)("putSound", putSound)("appearSound", appearSound)("wrongSound", wrongSound)(
            "leaveSound", leaveSound)("introMain", introMain)("intros", intros)("outros", outros)(
            "eventSystem", _eventSystem)("_mainPosition", _mainPosition)("_positions", _positions)(
            "_roundItems", _roundItems)("_mainItems", _mainItems)("_fadeItem", _fadeItem)("_cursor", _cursor)(
            "_roundOneItems", _roundOneItems)("_roundTwoItems", _roundTwoItems)("_roundThreeItems", _roundThreeItems)(
            "_mainItem", _mainItem)("_roundOneItem", _roundOneItem)("_dynamicItems", _dynamicItems)(
            "_staticItems", _staticItems)("_silhouettes", _silhouettes)("_body", _body)("_skeletonItems", _skeletonItems);
    }

    void SetForm(RoundForm form) { _form = form; }
    RoundForm Form() const { return _form; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void PlayIntroSound();
    void ShowHint();
    void OnTap(engine::Transform* item, float scale, float rotation);
    void CheckItemName();
    void CheckItemPosition(bool nameMatches);
    void Put();
    void ActionWrong(engine::Transform* item, engine::Vector2 start);
    void MoveBack(engine::Transform* item, engine::Vector2 position);
    void OnRepeat() override;
    // The repetition handler under the name the one-target and last-game scenes know.
    void OnRepaet() { OnRepeat(); }

    // The round's target, or none outside the rounds the scene gives.
    engine::SceneObject* MainItem() const;
    // The items the round offers, in slot order.
    Objects RoundItems() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine NextRound();
    engine::Routine EndRound();
    engine::Routine EndFunRound();
    // The round's pictures one by one, 0.1 s apart, each with the appear sound: at its slot (or
    // all at `slot` when it is not negative), grown to the resting scale, given a collider it
    // lacks. `items` is read as it stands at each step, so it must outlive the awaited routine.
    engine::Routine BringIn(const Objects& items, int slot);
    bool Fun() const { return _form == RoundForm::FunGames; }
    // The fun-games scale of a picture in play, else the others'.
    float Rest() const { return Fun() ? 0.8f : 0.75f; }
    void Delay(float seconds, std::function<void()> then);
    void TaskVoiceEnded();
    engine::AudioClipPtr Intro() const;
    void CheckScene() const;

    bool OwnLists() const { return _form == RoundForm::OneTarget || _form == RoundForm::LastGame; }
    void RestartClock();
    void Placement();

    RoundForm _form = RoundForm::IntroSound;
    FillTheRowBase::IdleHand _hand;
};

} // namespace GameContents::SilhouetteShelf
