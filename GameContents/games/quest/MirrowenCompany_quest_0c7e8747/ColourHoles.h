#pragma once
#include "GameContents/kits/quests/CarriedItem.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/FinishOnce.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// How the colour-hole task of a game runs: the dragon quest with four tasks blinds an item's
// collider on its way back, settles it more slowly, reports it on a channel of its own, and lets
// its items be grabbed as soon as the dragon arrives.
struct ColourHoleForm {
    Registration<>* home = &Events236::OnQuest_2_Home;
    float settle = 0.1f;
    bool blindReturn = false;
    // The board's wait after the task start before the first item can be dragged; below 0 the
    // items stay draggable and only take touches once the task starts.
    float activation = 4.0f;
    float grow = 0.8f;
    float flight = 2.0f;
    bool lastTask239 = false;
};

enum class TypeHohe3 { red = 0, green = 1, blue = 2, yellow = 3 };
enum class TypeHohe4 { red = 0, green = 1, blue = 2, yellow = 3 };

class ColourHoleItem : public Quests::CarriedItem<engine::Behaviour>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static constexpr engine::Vector3 kStart{-3.04f, 2.24f, 0};

    engine::Ref<engine::BoxCollider2D> boxCollider2;
    engine::TweenHandle tween;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("tap", tap)("num", num);
    }

    void IsHome(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override;
    const ColourHoleForm& Form() const { return _form; }

protected:
    explicit ColourHoleItem(ColourHoleForm form) : _form(form) {}
    void Awake() override;

private:
    ColourHoleForm _form;
};

class Q3_237_Item : public ColourHoleItem {
public:
    Q3_237_Item();
};

class Q4_239_Item : public ColourHoleItem {
public:
    Q4_239_Item();
};

// A hole takes an item of its own colour whenever the item's collider enters it.
class Q3_237_Hole : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    int type = 0;

    template <class V>
    void Fields(V& v)
    {
        v("type", type);
    }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class Q4_239_Hole : public Q3_237_Hole {};

class ColourHoleBoard : public Quests::WiredPiece {
public:
    static constexpr float kGoneY = 10.0f;
    static constexpr float kFinishDelay = 2.5f;

    std::vector<engine::Ref<ColourHoleItem>> items;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr cool, move;
    int next = 0;

    template <class V>
    void Fields(V& v)
    {
        v("items", items)("audioSource", audioSource)("cool", cool)("move", move);
    }

    void Activate();
    void EnabledButton();
    void RenderItem();
    void FinishTrigger() { _finish(); }

protected:
    explicit ColourHoleBoard(ColourHoleForm form);
    void OnDestroy() override;
    void Start() override;

private:
    void Wire(bool on) override;
    void Close();
    void Landed();
    void SetTouches(bool on);
    engine::Routine ActivateLater();
    ColourHoleForm _form;
    bool _closed = false;
    FinishOnce _finish;
};

class Q3_237_Controller : public ColourHoleBoard {
public:
    Q3_237_Controller();
};

class Quest_4_239_Controller : public ColourHoleBoard {
public:
    Quest_4_239_Controller();
};

// The forms of the two games.
ColourHoleForm ColourHoles237();
ColourHoleForm ColourHoles239();

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
