#pragma once
#include "GameContents/kits/quests/CarriedItem.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/FinishOnce.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/MachineParts.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// --- items into holes of their sizes

enum class TypeHohe { size1 = 0, size2 = 1, size3 = 2 };

class Item_Quest_1;

// A hole takes the dropped item when it is of the hole's size.
class Hole_Quest_1 : public engine::Behaviour, public engine::IDropHandler {
public:
    TypeHohe type = TypeHohe::size1;

    template <class V>
    void Fields(V& v)
    {
        Quests::EnumAsInt(v, "type", type);
    }

    void OnDrop(engine::PointerEventData& eventData) override;
};

// An item lying at the first station: a first tap lifts and turns it upright, then it is dragged
// into its hole. `num` is its size and its place in the hint order.
class Item_Quest_1 : public Quests::CarriedItem<Quests::WiredPiece>,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr float kTurn = 0.5f;

    engine::AudioClipPtr rotate;
    bool isRotate = false;
    bool firstClick = false;
    bool fixNope = false;
    bool up = false;
    bool finish = false;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("tap", tap)("nope", nope)("rotate", rotate)("papa", papa)("mama", mama)(
            "num", num);
    }

    void IsHome();
    void Nope();
    void DroppedOn(Hole_Quest_1& hole);
    void OnPointerClick(engine::PointerEventData&) override;
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override;

protected:
    void Awake() override;

private:
    void Wire(bool on) override;
    void Open();
    void Close() { finish = true; }
    void Return();
};

// A station that closes once all its items are home: the sounds and help stop, the praise plays
// and after a pause the task finishes. It closes once, whatever reports come after.
template <class Item>
class HomeStation236 : public engine::Behaviour {
public:
    static constexpr float kFinishDelay = 2.0f;

    std::vector<engine::Ref<Item>> items;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr butiful;

    void Check();
    void Finish();

protected:
    // `home`: an item came home; `finish`: the task's end.
    HomeStation236(Registration<>* home, Registration<>* finish);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    Registration<>* _home;
    Registration<>* _finish;
    bool _done = false;
};

class Quest_1_Controller236 : public HomeStation236<Item_Quest_1> {
public:
    template <class V>
    void Fields(V& v)
    {
        v("items", items)("audioSource", audioSource)("butiful", butiful);
    }

    Quest_1_Controller236();
};

// --- coloured items into holes of their colours

enum class TypeHohe2 { blue = 0, yellow = 1 };

class Item_Quest2;
class Quest2_Controller236;

class Hole_Quest2 : public engine::Behaviour {
public:
    bool IsHome = false;
    TypeHohe2 type = TypeHohe2::blue;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    template <class V>
    void Fields(V& v)
    {
        Quests::EnumAsInt(v, "type", type);
    }

    void SetItem(Item_Quest2& item);

protected:
    void Awake() override;
};

// A coloured item: let go near a free hole of its colour it flies in; anywhere else it glides back
// to where it stood when the station was reached.
class Item_Quest2 : public Quests::CarriedItem<Quests::WiredPiece>,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler {
public:
    static constexpr float kGrow = 0.1f;
    static constexpr float kShrink = 0.01f;
    static constexpr float kHome = 0.2f;

    engine::Ref<Quest2_Controller236> _quest2Controller236;
    TypeHohe2 type = TypeHohe2::blue;
    bool finish = false;
    bool fixNope = false;
    engine::Vector2 big{1.2f, 1.2f};
    engine::Vector2 normal{1, 1};

    template <class V>
    void Fields(V& v)
    {
        v("_quest2Controller236", _quest2Controller236)("audioSource", audioSource)("tap", tap)("nope", nope)(
            "papa", papa)("mama", mama);
        Quests::EnumAsInt(v, "type", type);
        v("big", big)("normal", normal);
    }

    void Yep(engine::Transform* target);
    void Nope();
    void Finish() { finish = true; }
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void Wire(bool on) override;
    void Open();
    void Back(bool outBack);
};

class Quest2_Controller236 : public HomeStation236<Item_Quest2> {
public:
    // In units of the screen's size in pixels.
    static constexpr float kNear = 0.0008f;

    std::vector<engine::Ref<Hole_Quest2>> _holeQuest2s;

    template <class V>
    void Fields(V& v)
    {
        v("items", items)("_holeQuest2s", _holeQuest2s)("audioSource", audioSource)("butiful", butiful);
    }

    Hole_Quest2* CheckHoleForDistance(const Item_Quest2& item) const;

    Quest2_Controller236();
};

// --- the three-part machine

// Its valve, wing and sail are pressed in any order, each once; then it flies off and the game ends.
class Quest3_Controller : public MachineParts {
public:
    static constexpr float kFlyDelay = 2.0f;
    static constexpr float kCoolDelay = 3.0f;
    static constexpr float kFinishDelay = 2.5f;

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tap, fly, cool;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string valveAnim, wingAnim, sailAnim, flyAnim;
    // The parts not yet pressed: 0 the wing, 1 the sail, 2 the valve.
    std::vector<int> indexes{0, 1, 2};
    int check = 0;

    template <class V>
    void Fields(V& v)
    {
        v("valve", valve)("wing", wing)("sail", sail)("audioSource", audioSource)("tap", tap)("fly", fly)(
            "cool", cool)("rigVisual", rigVisual)("valveAnim", valveAnim)("wingAnim", wingAnim)(
            "sailAnim", sailAnim)("flyAnim", flyAnim);
    }

    Quest3_Controller();

    void Valve() override { Part(valve, valveAnim, 0, 2); }
    void Wing() override { Part(wing, wingAnim, 1, 0); }
    void Sail() override { Part(sail, sailAnim, 2, 1); }
    void Finish();
    void Cool();
    void TriggerFinish() { _finish(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Part(const engine::Ref<engine::Button>& button, const std::string& anim, int track, int index);
    bool _flying = false;
    FinishOnce _finish;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
