#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::CookingKit {

// The copies of the kit the modules carry: the reference; the one whose item shrinks its plate
// away and whose slot shows the ingredient in a container chosen by its picture; and the one
// whose item snaps into the slot as soon as the finger brings it over it; and the mixing box's,
// whose pieces are taken from a box and go into a mixer.
enum class KitForm { Reference, Containers, Snapped, MixingBox };

// The pictures of one ingredient: on the plate, held, and in the food.
struct Ingredient {
    std::shared_ptr<engine::Sprite> DefaultImg;
    std::shared_ptr<engine::Sprite> SelectImg;
    std::shared_ptr<engine::Sprite> InFoodImg;

    template <class V>
    void Fields(V& v)
    {
        v("DefaultImg", DefaultImg)("SelectImg", SelectImg)("InFoodImg", InFoodImg);
    }
};

// One step of a recipe: entry i is offered on plate i. In the mixing box a step is one
// ingredient: its task voice, the box and piece pictures, and how many pieces are wanted.
struct State {
    std::vector<Ingredient> ingredients;
    engine::AudioClipPtr clip;
    std::shared_ptr<engine::Sprite> box;
    std::shared_ptr<engine::Sprite> drag;
    std::shared_ptr<engine::Sprite> up;
    int Count = 1;

    template <class V>
    void Fields(V& v)
    {
        v("ingredients", ingredients)("clip", clip)("box", box)("drag", drag)("up", up)("Count", Count);
    }
};

// The cooking games' sound player: one-shot clips on pooled sources, and the looping background.
// Each clip's name goes to the log, but in the mixing box.
class AudioPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> soundSource;
    engine::AudioClipPtr bg;
    std::vector<engine::Ref<engine::AudioSource>> audioSourcesPool;
    // The mixing box's player plays without writing the clip's name to the log.
    KitForm form = KitForm::Reference;

    template <class V>
    void Fields(V& v)
    {
        v("soundSource", soundSource)("bg", bg);
    }

    void PlayClip(const engine::AudioClipPtr& clip, float volume);
    // A free pooled source (activated), or a new copy of the template when all are busy.
    engine::AudioSource* GetPooledObject();
    engine::Routine DisableAfter(float timer, engine::Ref<engine::SceneObject> obj);

protected:
    void Start() override;
};

class DropSlot;
class DragAndDropItem;

// Where the mixing-box form's pieces go: the game's mixer counts them. Mixing is raised when a
// mixing starts; every piece then stops being draggable.
class MixTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pointDown;
    static engine::Event<> Mixing;
    // The mixing box's pizza manager listens to these two.
    static engine::Event<> NextFood;
    static engine::Event<> NextState;

    virtual void Drop(DragAndDropItem& item) = 0;
};

// An ingredient on a plate that the child drags into the food's open layer. While one item is
// held no other takes presses; a release away from the slot sends it back to its plate.
class DragAndDropItem : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IEndDragHandler {
public:
    float returnTime = 0.3f;
    float moveTime = 0.3f;
    float scaleTime = 0.3f;
    engine::AudioClipPtr sellect;
    engine::AudioClipPtr decline;
    Ingredient ingredient;
    engine::Ref<engine::Image> image;
    engine::Vector3 startPoint;
    engine::Ref<DropSlot> targetSlot;
    engine::Ref<AudioPlayer> audioPlayer;
    engine::Ref<engine::Transform> startparent;
    float dragStopTimer = 0;
    bool drop = false;
    KitForm form = KitForm::Reference;
    // The snapped form: set once the item has gone to the slot (or been let go).
    bool _snapped = false;
    // The containers and snapped forms' select animation.
    engine::TweenHandle _selectScaleTween;
    // The mixing-box form: the piece picture, the item's own (pointer-target) image, where it
    // was made, and the mixer it aims at.
    std::shared_ptr<engine::Sprite> select;
    engine::Ref<engine::Image> imageBig;
    engine::Ref<engine::Transform> startParent;
    engine::Ref<MixTarget> targetMixer;

    // Shared by every item of the scene.
    static engine::Event<> drag;
    static engine::Event<> dragStop;

    template <class V>
    void Fields(V& v)
    {
        v("returnTime", returnTime)("moveTime", moveTime)("scaleTime", scaleTime)("sellect", sellect)("decline", decline)(
            "kitForm", form);
    }

    void Init(const Ingredient& value);
    // The mixing-box form: shows `piece` on the first child's image.
    void Init(const std::shared_ptr<engine::Sprite>& piece);
    void mixing();
    // Gone into the mix: no picture, inactive, scaled to nothing.
    void ResetItem();
    void dragBegin();
    void dragStopf();
    void incorrectlyPlacement();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}

    ~DragAndDropItem() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release(const engine::PointerEventData& eventData);
    void ReleaseIntoContainers(const engine::PointerEventData& eventData);
    bool CheckIsInSlot(const engine::PointerEventData& eventData);
    void ActForCorrectPlacement();
    // Flies into `slot` while shrinking away, then the slot takes the ingredient's food picture.
    void FlyInto(DropSlot* slot);
    void ActForIncorrectPlacement();
    void Unsubscribe();
    void MixPress(const engine::PointerEventData& eventData);
    void MixRelease(const engine::PointerEventData& eventData);
    // Drops to the mixer's pointDown height, then lets the other items go and removes itself.
    void Fall();
    bool _subscribed = false;
    bool _falling = false;
};

// Where the containers form shows an ingredient of this picture.
struct SpriteToContainer {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Ref<engine::Transform> container;

    template <class V>
    void Fields(V& v)
    {
        v("sprite", sprite)("container", container);
    }
};

// One layer of a food: shows the dropped ingredient, opens the next layer and tells the manager
// whether another layer follows (NextState) or the food is complete (NextFood).
class DropSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _genericContainer;
    std::vector<SpriteToContainer> _spriteToContainerList;
    KitForm form = KitForm::Reference;
    engine::AudioClipPtr placeIngredient;
    float scaleTime = 3;
    float fadeTime = 0.3f;
    bool rotateRandomZ = true;
    engine::Ref<AudioPlayer> audioPlayer;

    static engine::Event<> NextFood;
    static engine::Event<> NextState;

    template <class V>
    void Fields(V& v)
    {
        v("_genericContainer", _genericContainer)("_spriteToContainerList", _spriteToContainerList)(
            "placeIngredient", placeIngredient)("scaleTime", scaleTime)("fadeTime", fadeTime)("rotateRandomZ", rotateRandomZ)(
            "kitForm", form);
    }

    // The containers form: the container of the first entry with this picture, else the
    // generic one, else the slot itself.
    engine::Transform* GetSuitableTransformContainer(const std::shared_ptr<engine::Sprite>& sprite) const;
    void Drop(const std::shared_ptr<engine::Sprite>& sprite);
    void activateNextDropSlot();
    // The one slot that is active and still enabled, or none.
    static DropSlot* OpenSlot();

protected:
    void OnEnable() override;
};

// Starts the repeating idle hand: the hand's countdown restarts after every hand.
class Tutorial : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }
    void InitHint();

protected:
    void OnEnable() override;
};

// Logs once per scene that a collaborator the kit needs is missing, and answers whether it is.
void ResetAndPauseHints();
void UnpauseHints();

} // namespace GameContents::CookingKit
