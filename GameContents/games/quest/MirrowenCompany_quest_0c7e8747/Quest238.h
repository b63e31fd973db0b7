/*
 * Declares three tasks: a cannon firing coloured balls at targets, gear numbers dragged into
 * holes, and crystal cards to turn over. A controller per task holds the running state, while the
 * smaller pieces react to triggers and drags. The cannon's controller waits for its start event
 * before it sets canShoot, and the gear controller reports its end with OnTask_2_Finish236. Wired
 * members are handed by name to a visitor in the Fields templates; flags and counters that change
 * during play stay out of them.
 */
#pragma once
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/kits/quests/CarriedItem.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/FinishOnce.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Maths.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// The dragon tasks' shuffle: each element gets a key drawn from [0, 1], and the list is sorted on it.
template <class T>
void OrderByRandomKey(std::vector<T>& list)
{
    // Items are moved out into the keyed list while the source keeps its size, so the last loop
    // can write them back by index. An empty list passes through unchanged.
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(list.size());
    for (auto& item : list) keyed.emplace_back(engine::Random::Value(), std::move(item));
    // Only the key is compared, so T needs no ordering of its own, and equal keys keep their
    // incoming order. Keys 0.7, 0.2 and 0.5 drawn for A, B and C give B, C, A.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].second);
}

// A piece's wrong-answer shake: turned to 10°, to −10° and back, `step` seconds each, tied to
// the piece's life.
void ShakeSideways(engine::Transform* piece, float step);

// The base name of a picture ("quest/Textures/green.png" is "green").
std::string PictureName(const SpritePtr& sprite);

// --- colour cannon

enum class TypeBall { blue = 0, green = 1, pink = 2 };
// Gives the same colours the same numbers as TypeBall, so the two agree once cast to int. A colour
// added or renumbered in one has to change in the other too.
enum class TargetColor { blue = 0, green = 1, pink = 2 };

class ColorBall_q1 : public engine::Behaviour {
public:
    int typeBall = 0;

    template <class V>
    void Fields(V& v)
    {
        v("typeBall", typeBall);
    }
};

// Holds the cannon's state for the whole task. canShoot and isActive are separate flags: the start
// event sets canShoot alone.
class Quest_1_238_Controller : public engine::Behaviour {
public:
    Quest_1_238_Controller();

    static constexpr float kActivate = 6.0f;
    static constexpr float kMoveUpDelay = 2.0f;
    static constexpr float kFade = 1.0f;
    static constexpr float kColumnFlight = 1.5f;
    static constexpr float kGoneY = 10.0f;

    engine::Ref<engine::SceneObject> blueBall, greenBall, pinkBall;
    std::vector<SpritePtr> colorBall;
    engine::Ref<engine::Image> ammo;
    engine::Ref<engine::Transform> gan;
    engine::Ref<engine::Transform> column;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Image> ganMaterial, baseMaterial, ballMaterial;
    float speedBullet = 1;
    float offset = 0;
    float time = 2;
    engine::Ref<engine::Transform> papa;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr shoot, yep, cool;

    std::vector<engine::Ref<ColorBall_q1>> bullets;
    std::vector<SpritePtr> randomSprites;
    bool finish = false;
    bool canShoot = false;
    float current = 0;
    float speedShoot = 1.0f;
    int index = 0;
    bool isActive = false;

    template <class V>
    void Fields(V& v)
    {
        // The calls are chained, so the visitor has to return something callable. bullets,
        // randomSprites and the flags and counters declared with them are absent, so they begin
        // from their initialisers, such as speedShoot at 1.
        v("blueBall", blueBall)("greenBall", greenBall)("pinkBall", pinkBall)("colorBall", colorBall)("ammo", ammo)(
            "gan", gan)("column", column)("camera", camera)("ganMaterial", ganMaterial)("baseMaterial", baseMaterial)(
            "ballMaterial", ballMaterial)("speedBullet", speedBullet)("offset", offset)("time", time)("papa", papa)(
            "audioSource", audioSource)("shoot", shoot)("yep", yep)("cool", cool);
    }

    void CanShoot() { canShoot = true; }
    void Activate();
    void NextColor();
    void ReturnToPoolNow(ColorBall_q1* ball);
    // A counted hit: the third closes the task, the others move the ammunition on.
    void Hit();
    void MoveUp();
    void MoveUpTime();
    int CurrentColour() const;

protected:
    // Listening follows the enabled state: true adds the handler, and false in OnDisable takes it
    // off again. Both calls must name the same event and method, or the handler would stay
    // attached after disabling.
    void OnEnable() override { Quests::Listen(&Events236::OnTask_1_Start236, this, &Quest_1_238_Controller::CanShoot, true); }
    void OnDisable() override { Quests::Listen(&Events236::OnTask_1_Start236, this, &Quest_1_238_Controller::CanShoot, false); }
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    void Shoot();
    ColorBall_q1* TakeBall();
    engine::Routine ActivateLater();
    // The Ref is taken by value, so the coroutine frame keeps its own copy across waits. A
    // reference parameter could dangle once the caller has returned.
    engine::Routine Return(engine::Ref<ColorBall_q1> ball);
    bool _activating = false;
};

class Target238_Quest_1 : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<Quest_1_238_Controller> controller;
    engine::Ref<engine::SceneObject> hold;
    // An int like ColorBall_q1::typeBall, so the two can be compared without a cast.
    int type = 0;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("hold", hold)("type", type);
    }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// --- gear numbers

class Quest_2_Num;

// Quest_2_Num is only declared at this point, because the controller keeps Refs to it and the
// class is defined further down. Code that uses an item's members therefore belongs after that
// definition, not inline here.
class Quest_2_238_Controller : public Quests::WiredPiece {
public:
    Quest_2_238_Controller();

    static constexpr int kNumbers = 5;
    static constexpr float kPop = 0.5f;
    static constexpr float kHintDelay = 3.0f;
    static constexpr float kDraggable = 20.0f;
    static constexpr float kFinishDelay = 2.0f;

    std::vector<engine::Ref<Quest_2_Num>> items;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr blup, cool;
    engine::Ref<engine::SceneObject> board;

    // Left out of Fields, unlike items, so it starts empty and has to be filled at run time.
    std::vector<engine::Ref<Quest_2_Num>> randomList;
    int index = 0;
    int numHome = 0;
    bool sound = false;
    bool finish = false;

    template <class V>
    void Fields(V& v)
    {
        v("items", items)("audioSource", audioSource)("blup", blup)("cool", cool)("board", board);
    }

    void NestItem();
    void Ready();
    void ReadyHelp() { NestItem(); }
    void ActivateButtons();
    // Raises the end event on each call without looking at finish or _closed, so the caller has to
    // make sure it comes once.
    void Finish() { Events236::OnTask_2_Finish236.Invoke(); }

protected:
    void OnDestroy() override;
    void Start() override;

private:
    void Wire(bool on) override;
    engine::Routine HintLater();
    engine::Routine ActivateLater();
    bool _closed = false;
};

// A gear number: a carried item dragged where it lies into the hole of its number.
class Quest_2_Num : public Quests::CarriedItem<Quests::WiredPiece>,
                    public engine::IPointerDownHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr float kScaleTime = 0.5f;
    static constexpr float kDragScale = 0.7f;
    static constexpr float kRise = 2.0f;

    engine::Ref<engine::Transform> block, gear;
    float upY = 0;
    engine::AudioClipPtr home;
    bool finish = false;
    bool isActive = false;

    template <class V>
    void Fields(V& v)
    {
        // audioSource, tap, nope and num are not declared in this class; they are inherited
        // through CarriedItem and listed here so that the visitor sees them too. finish and
        // isActive are left out, so a number starts with both false.
        v("block", block)("gear", gear)("upY", upY)("audioSource", audioSource)("tap", tap)("nope", nope)(
            "home", home)("num", num);
    }

    // Marks this number alone. The controller's Finish has the same name but raises the task's end
    // event.
    void Finish() { finish = true; }
    void Nope();
    void IsHome();
    void OnPointerDown(engine::PointerEventData&) override;
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override;

protected:
    void Awake() override { Quests::FindDragParts(*this); }

private:
    void Wire(bool on) override;
};

class Quest_2_Holle_238 : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    int num = 0;

    template <class V>
    void Fields(V& v)
    {
        v("num", num);
    }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// --- crystal cards

class Quest_3_238_Controller : public engine::Behaviour {
public:
    Quest_3_238_Controller();

    static constexpr float kUnlock = 4.5f;
    static constexpr float kTurn = 0.3f;
    static constexpr float kFlight = 1.0f;
    static constexpr float kGoneY = 10.0f;
    static constexpr float kFinishDelay = 2.5f;
    static constexpr int kFalse = 7;

    engine::Ref<engine::Transform> im1, im2, im3, im4, im5, im6;
    std::vector<engine::Ref<engine::Image>> items;
    std::vector<SpritePtr> cristal;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr flip, nope, yep, move, cool;
    std::vector<engine::Ref<engine::Transform>> butTrans;
    // close and open differ in x only, 0 against 1; y is 1 in both.
    engine::Vector2 close{0, 1};
    engine::Vector2 open{1, 1};

    std::vector<engine::Ref<engine::Image>> randomList;
    engine::Ref<engine::Transform> imTransform;
    engine::Ref<engine::Transform> butTransform1, imTransform1, butTransform2, imTransform2;
    SpritePtr sprite1, sprite2;
    bool isOpen = false;
    bool two = false;
    int index = 0;

    template <class V>
    void Fields(V& v)
    {
        v("im1", im1)("im2", im2)("im3", im3)("im4", im4)("im5", im5)("im6", im6)("items", items)("cristal", cristal)(
            "audioSource", audioSource)("flip", flip)("nope", nope)("yep", yep)("move", move)("cool", cool)(
            "butTrans", butTrans)("close", close)("open", open);
    }

    void Activate();
    void OpenButton(engine::Button* button);
    void Check();
    void Close() { SetButtons(true); }
    void FinishTrigger() { _finish(); }
    // The card number of a back ("1b" is 0 ... "6b" is 5), or -1.
    static int CardNumber(const std::string& name);

protected:
    void OnDestroy() override;
    void Start() override;

private:
    void SetButtons(bool on);
    void Closing();
    engine::Routine Unlock();
    engine::Transform* PictureSide(int card) const;
    // Six entries match the card numbers 0 to 5 of CardNumber. Its -1 for an unknown name must be
    // tested before it serves as an index, as operator[] does no range check. The parentheses
    // choose the count-and-value constructor, where braces would be read as a list of elements.
    std::vector<bool> _faceUp = std::vector<bool>(6, false);
    bool _activated = false;
    FinishOnce _finish;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
