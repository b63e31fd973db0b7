#pragma once
#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/EditorCurve.h"
#include "GameContents/kits/tappable_kit/HintCursor.h"
#include "GameContents/kits/tappable_kit/RoutineEvent.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

#include <span>
#include <vector>

namespace GameContents::MireluneCompany_tap_c1f3fae7::TapType10 {

enum class EntityType { Default = 0, RollingPin = 1, ArrowUp = 2, ArrowDown = 3, Sauce = 4, Cheese = 5, Pepper = 6, Salami = 7, Olives = 8 };
std::span<const engine::EnumName> EnumNames(EntityType);

class Pizza;

// A piece of the kitchen that says what it is.
class GameEntity : public engine::Behaviour {
public:
    EntityType entityType = EntityType::Default;

    template <class V>
    void Fields(V& v)
    {
        v("entityType", entityType);
    }

    EntityType GetEntityType() const { return entityType; }
};

// A piece of the interface a finger picks up and drags across its canvas.
class Interactable : public GameEntity,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Canvas> canvas;       // looked up on first use
    engine::Ref<engine::RectTransform> myRect; // looked up on first use
    engine::Ref<engine::Animator> anim;
    engine::AudioClipPtr clickClip;
    bool _isActive = false;
    bool _beingDragged = false;

    template <class V>
    void Fields(V& v)
    {
        GameEntity::Fields(v);
        v("anim", anim)("clickClip", clickClip);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    virtual void Appear();
    virtual void Disappear();

    bool IsActive() const { return _isActive; }
    bool BeingDragged() const { return _beingDragged; }

protected:
    engine::Canvas* GetCanvas();
    engine::RectTransform* GetRect();
    float CanvasScale();
};

// The rolling pin: dragged up and down only, never out of its canvas.
class RollingPin : public Interactable {
public:
    engine::Ref<TappableKit::HintCursor> cursor;
    engine::Ref<engine::RectTransform> canvasRect; // looked up on first use

    template <class V>
    void Fields(V& v)
    {
        Interactable::Fields(v);
        v("cursor", cursor);
    }

    void OnDrag(engine::PointerEventData& eventData) override;
    void Appear() override;
};

// A mark the pin has to pass; it counts only while shown.
class RollingArrow : public GameEntity, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::Animator> anim;
    engine::UIEvent<EntityType> OnHit;
    bool _isActive = false;

    template <class V>
    void Fields(V& v)
    {
        GameEntity::Fields(v);
        v("anim", anim)("OnHit", OnHit);
    }

    void Appear();
    void Disappear();
    bool IsActive() const { return _isActive; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The rolling step: the marks shown in turn, the lower first, every fourth pass rolls the dough.
class RollingProcess : public engine::Behaviour {
public:
    engine::Ref<Pizza> pizza;
    engine::Ref<RollingArrow> arrowUp, arrowDown;
    engine::Ref<RollingPin> rollingPin;
    engine::UIEvent<> onRolled;
    int maxHits = 8;
    int currHit = 0;

    template <class V>
    void Fields(V& v)
    {
        v("pizza", pizza)("arrowUp", arrowUp)("arrowDown", arrowDown)("rollingPin", rollingPin)("onRolled", onRolled)(
            "maxHits", maxHits);
    }

    engine::Routine StartRolling();
    void ArrowHit(EntityType type);
};

// How one topping looks on the dough: its pieces shown one after another.
struct AddedIngredient {
    EntityType entityType = EntityType::Default;
    std::vector<engine::Ref<engine::Animation>> anim;
    std::vector<engine::AudioClipPtr> addClips;
    float waitTime = 0;

    template <class V>
    void Fields(V& v)
    {
        v("entityType", entityType)("anim", anim)("addClips", addClips)("waitTime", waitTime);
    }

    engine::Routine Add() const;
};

class Ingredient;

// The dough: grows in two rolling steps, then takes the toppings.
class Pizza : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::Animator> anim;
    engine::AudioClipPtr appearSound, rollSound;
    std::vector<AddedIngredient> addedIngredients;
    float distance = 350;
    TappableKit::RoutineEvent<> OnTaskComplete;
    int stage = 0;
    int maxStage = 2;

    template <class V>
    void Fields(V& v)
    {
        v("anim", anim)("appearSound", appearSound)("rollSound", rollSound)("addedIngredients", addedIngredients)(
            "distance", distance)("maxStage", maxStage);
    }

    void Appear();
    void Roll();
    void ChangeSize(int n);
    void CheckDrop(Ingredient* ingredient);
    engine::Routine AddIngredient(Ingredient* ingredient);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A topping from the spawner: dragged onto the dough, or let go and flown back to its nest.
class Ingredient : public Interactable {
public:
    engine::Event<Ingredient*> OnIngredientDropped;
    engine::Event<> OnIngredientClicked;
    TappableKit::EditorCurve curve;
    engine::AudioClipPtr appearSound;
    engine::Vector3 nest;

    template <class V>
    void Fields(V& v)
    {
        Interactable::Fields(v);
        v("curve", curve)("appearSound", appearSound)("nest", nest);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Appear() override;

    engine::Routine MoveToNest();
    void SetType(EntityType type) { entityType = type; }
    void SetNest(engine::Vector3 point) { nest = point; }
    void Deactivate() { _isActive = false; }
};

// Brings the toppings one by one, in task order, and points the hint from itself to the dough.
class IngredientsSpawn : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Transform> spawnPoint;
    std::vector<engine::Ref<engine::SceneObject>> spawnOrder;
    engine::Ref<TappableKit::HintCursor> cursor;
    engine::Ref<Pizza> pizza;

    template <class V>
    void Fields(V& v)
    {
        v("anim", anim)("spawnPoint", spawnPoint)("spawnOrder", spawnOrder)("cursor", cursor)("pizza", pizza);
    }

    engine::Routine GetIngredient();
    void ResetHint();
    void Appear();
};

} // namespace GameContents::MireluneCompany_tap_c1f3fae7::TapType10
