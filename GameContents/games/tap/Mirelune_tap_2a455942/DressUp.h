/*
 * Declares the parts of a dress-up game and how they hand over to one another. A clothing piece
 * takes the pointer events and raises events that carry itself; the doll has handlers of matching
 * shape and keeps what is worn and which stage is running. The wardrobe shows three pieces at a
 * time, and the game manager counts finished dolls. The doll's stage counts from 1 and the
 * wardrobe's part from 0, and both advance with an approved stage, so a change to one must keep
 * the other in step.
 */
#pragma once
#include "GameContents/kits/tappable_kit/HintCursor.h"
#include "GameContents/kits/tappable_kit/RepeatVoice.h"
#include "GameContents/kits/tappable_kit/RoutineEvent.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <span>
#include <vector>

namespace GameContents::Mirelune_tap_2a455942::TapType14 {

// The kind of a place on the doll and of a piece of clothing.
enum class ItemEnum {
    // Values run from 0 to 14 in threes, so value / 3 is the part and value % 3 the choice within
    // it: Skirt2 is 10, choice 1 of part 3. Inserting a kind shifts every later one.
    Hat1, Hat2, Hat3, Hair1, Hair2, Hair3, Top1, Top2, Top3, Skirt1, Skirt2, Skirt3, Shoes1, Shoes2, Shoes3
};
// The span does not own the names, so they must outlive whoever keeps it.
std::span<const engine::EnumName> EnumNames(ItemEnum);

// Wardrobe and DollItem refer to Doll and Doll refers back to them, so inline code above its
// definition cannot use its members.
class Doll;

// One piece of clothing in a wardrobe slot: picked up and dragged by one finger, worn on its
// place on the doll or flown back to its slot.
class DressItem : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    static constexpr float kSizeTime = 0.1f;
    // Seconds between landing in the slot and being active again. With `duration` at 0.3, a piece
    // let go off its place can be taken again about 0.4 seconds later.
    static constexpr float kBackToSlotWait = 0.1f;

    engine::Event<DressItem*> OnItemDropped;                  // let go while not worn
    engine::Event<DressItem*> OnDropped;                      // picked up, before the drag
    TappableKit::RoutineEvent<DressItem*> OnItemDragged;      // picked up: the routine it hands back runs
    ItemEnum myEnum = ItemEnum::Hat1;
    engine::AudioClipPtr appearClip, pickupClip;
    engine::Ref<engine::Animation> anim;
    engine::AnimationClipPtr appear, disappear, dress;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> myRect;
    // Home position, in the same space as the transform's Position(); a piece taken off or flown
    // back ends exactly here.
    engine::Vector2 myPos;
    engine::Vector2 mySize;
    // Not the scene object's active flag: a piece let go off its place stays inactive through its
    // flight back and the wait after it.
    bool _isActive = false;
    bool _beingDragged = false;
    float duration = 0.3f;
    int myIndex = 0;
    bool isStartHold = false;
    engine::Ref<TappableKit::HintCursor> hintCursor;

    // Each call on the visitor must return something callable again, as the calls are chained.
    // Members left out, such as myPos and the flags, are not seen by a visitor.
    template <class V>
    void Fields(V& v)
    {
        v("myEnum", myEnum)("appearClip", appearClip)("pickupClip", pickupClip)("appear", appear)("disappear", disappear)(
            "dress", dress)("duration", duration);
    }

    bool IsActive() const { return _isActive; }
    // Clears both flags together, so that a piece switched off in mid-drag does not still count as
    // dragged.
    void Deactivate()
    {
        _isActive = false;
        _beingDragged = false;
    }
    engine::Routine Show();
    engine::Routine Hide();
    engine::Routine Dress();
    engine::Routine MoveToNest();
    engine::Routine MoveTo(engine::Vector2 target);
    engine::Routine LerpSize(engine::Vector2 target);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void RestartHint();
    void PlayClip(const engine::AnimationClipPtr& clip);
};

// The wardrobe: every piece, shown a part (three of one kind) at a time.
class Wardrobe : public engine::Behaviour {
public:
    engine::Ref<Doll> doll;
    // Read in threes: indices 0 to 2 are part 0, 3 to 5 part 1. Parts() drops a remainder, so 14
    // pieces would count as four parts.
    std::vector<engine::Ref<DressItem>> dressItems;
    // Does not change the number of parts, which divides by a fixed three: with 2 here, fifteen
    // pieces still make five parts.
    int itemsPerType = 3;
    int currentPart = 0;

    template <class V>
    void Fields(V& v)
    {
        v("doll", doll)("dressItems", dressItems)("itemsPerType", itemsPerType);
    }

    engine::Routine Spawn();
    engine::Routine Clear();
    // Moves on to the next part and wraps after the last: with fifteen pieces, part 1 goes to 2
    // and part 4 to 0.
    engine::Routine Restock();
    // Rewinds the counter only; it hides and shows no pieces itself.
    void Reset() { currentPart = 0; }
    // The number of parts Restock cycles through: the pieces in threes.
    int Parts() const { return int(dressItems.size()) / 3; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    DressItem* PieceOfPart(int i) const;
};

// A place on the doll, shown while a piece of its kind is worn there.
class DollItem : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    ItemEnum myEnum = ItemEnum::Hat1;
    engine::Ref<Doll> doll;
    engine::AnimationClipPtr appear, disappear, blink;
    engine::Ref<engine::RectTransform> myRect;
    engine::Ref<engine::Animation> anim;

    template <class V>
    void Fields(V& v)
    {
        v("myEnum", myEnum)("doll", doll)("appear", appear)("disappear", disappear)("blink", blink);
    }

    // These three differ only in the clip, so a change to PlayOnAnim reaches appearing,
    // disappearing and blinking alike.
    engine::Routine ShowItem() { return PlayOnAnim(appear); }
    engine::Routine HideItem() { return PlayOnAnim(disappear); }
    engine::Routine Blink() { return PlayOnAnim(blink); }
    engine::Vector2 GetSize();

    // Comes from a physics step rather than from the pointer, so a piece must overlap its place
    // for a step before it is let go.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;

private:
    // The clip is taken by value, so a running routine keeps its own pointer even if the member is
    // reassigned.
    engine::Routine PlayOnAnim(engine::AnimationClipPtr clip);
};

// The approve button's press feedback.
class ButtonApprove : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::AudioClipPtr pressSound;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> myRect;
    engine::Vector2 mySize;

    template <class V>
    void Fields(V& v)
    {
        v("pressSound", pressSound)("button", button);
    }

    void PlayPress();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

// The doll, dressed in five stages of one piece each, then boxed.
class Doll : public engine::Behaviour {
public:
    static constexpr float kButtonDelay = 0.5f;

    engine::Event<> DollDressed;
    engine::Ref<engine::Button> button;
    // Its ends change during play: it starts from cursorPos2 once a piece is worn, and after an
    // approval it points at the first place of the next stage.
    engine::Ref<TappableKit::HintCursor> cursor;
    engine::Ref<engine::Transform> cursorPos1, cursorPos2;
    engine::Ref<Wardrobe> wardrobe;
    std::vector<std::shared_ptr<engine::Sprite>> skins;
    engine::Ref<engine::Image> skin;
    // Expected to be as long as `skins`. A shorter list is logged, and Reset still moves on to a
    // skin that has no entry here.
    std::vector<std::shared_ptr<engine::Sprite>> hairSkins, leftBunSkins, rightBunSkins;
    engine::Ref<engine::Animation> boxDoll;
    engine::Ref<engine::Image> basicHair, leftBun, righbBun;
    engine::Ref<engine::SceneObject> body;
    engine::AudioClipPtr putOn, boxAppear, boxClose, finish;
    engine::AnimationClipPtr box, unbox;
    // Three places per stage, so stage n begins at index 3 * (n - 1) and five stages need fifteen.
    // A shorter list is logged and absent places are skipped.
    std::vector<engine::Ref<DollItem>> dollItems;
    int maxIterations = 5;
    int currentIteration = 1;
    int chosenItemIndex = -1;
    // Index of the worn place, -1 before anything is worn; it goes together with activeDressItem.
    int activeItem = -1;
    int currentSkin = 0;
    int draggingDollItem = -1;
    engine::Ref<DressItem> activeDressItem;
    // Without this handle a pending activation could not be cancelled, and the button could come
    // on after the worn piece was taken off.
    engine::RoutineHandle buttonCorutine;

    template <class V>
    void Fields(V& v)
    {
        v("button", button)("cursor", cursor)("cursorPos1", cursorPos1)("cursorPos2", cursorPos2)("wardrobe", wardrobe)(
            "skins", skins)("skin", skin)("hairSkins", hairSkins)("leftBunSkins", leftBunSkins)("rightBunSkins", rightBunSkins)(
            "boxDoll", boxDoll)("basicHair", basicHair)("leftBun", leftBun)("righbBun", righbBun)("body", body)("putOn", putOn)(
            "boxAppear", boxAppear)("boxClose", boxClose)("finish", finish)("box", box)("unbox", unbox)("dollItems", dollItems)(
            "maxIterations", maxIterations);
    }

    engine::Routine StartDressing();
    engine::Routine Reset();
    // Advances the stage even when nothing is worn, so the button's interactable state is what
    // holds the player back.
    void Approve();
    // Wraps the routine in a plain void call, the shape an Event<DressItem*> handler needs; it
    // returns while the routine may still be running, so the item must stay alive.
    void Drop(DressItem* item) { StartRoutine(Droped(item)); }
    engine::Routine CheckDrag(DressItem* item);
    void CheckDrop(DressItem* item);
    engine::Routine Dress(DressItem* item);
    engine::Routine FinishDressing();
    engine::Routine ButtonActivator();
    void ButtonDeActivate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Droped(DressItem* item);
    void StopButtonActivation();
    void SetOwnLook(bool visible, int stage);
    void RestoreHighlighted();
    DollItem* Place(int index) const;
};

// The dress-up game: dolls one after another until `maxDolls` are boxed (endless when negative).
class GameMng : public engine::Behaviour, public TappableKit::RepeatVoiced {
public:
    int maxDolls = -1;
    engine::AudioClipPtr intro;
    engine::Ref<Doll> doll;
    // Counts finished dolls, so with maxDolls at 1 it reads 1 when the game reports its finish.
    int currDoll = 0;

    template <class V>
    void Fields(V& v)
    {
        v("maxDolls", maxDolls)("intro", intro)("doll", doll);
    }

    GameMng();
    void CheckDolls();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace GameContents::Mirelune_tap_2a455942::TapType14
