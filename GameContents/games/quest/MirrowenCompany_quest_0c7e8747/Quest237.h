/*
 * Declares the pieces and controllers of two stations: keys dragged to locks, and a key built from
 * four turning strips. Scene data enters through the Fields templates; members left out of them,
 * such as a lock's image or the list of keys, are filled at run time by Start. Keys hold no
 * pointer to their controller: they report through an event, and the controller counts the
 * reports.
 */
#pragma once
#include "GameContents/kits/quests/CarriedItem.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <memory>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// --- keys and locks

enum class TypeLock { heard = 0, rombe = 1, star = 2 };

// A lock: its first child's image is its open look.
class Lock_q1 : public engine::Behaviour {
public:
    // Key_q1 compares its num with the integer behind this value, so renumbering TypeLock changes
    // which key fits which lock.
    TypeLock type = TypeLock::heard;
    // Stays unset for a lock without children; a key then goes home without an open look being
    // shown.
    engine::Ref<engine::Image> image;

    template <class V>
    void Fields(V& v)
    {
        Quests::EnumAsInt(v, "type", type);
    }

protected:
    void Start() override;
};

// A key, dragged from its key point until it touches the lock of its shape.
class Key_q1 : public Quests::CarriedItem<engine::Behaviour>,
               public engine::IPointerDownHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler,
               public engine::ITriggerHandler2D {
public:
    // Index among the children of the key points' parent, which therefore needs at least four
    // children for keys to be lifted to the layer.
    static constexpr int kDragLayer = 3;
    static constexpr float kHome = 0.5f;
    static constexpr float kHomeScale = 0.3f;

    template <class V>
    void Fields(V& v)
    {
        // papa and mama are not listed: keys are copies made at run time, and Start finds both
        // from where the copy stands.
        v("audioSource", audioSource)("tap", tap)("nope", nope)("num", num);
    }

    void SetPositionsKey();
    void IsHome();
    void Nope();
    void OnPointerDown(engine::PointerEventData&) override;
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Start() override;
};

// The keys-and-locks station: locks and keys put out in random order; it rises away once every
// key is on its lock.
class Quest_1_Controller237 : public engine::Behaviour {
public:
    static constexpr float kLastKey = 1.0f;
    static constexpr float kRiseY = 10.0f;
    static constexpr float kRise = 1.5f;

    std::vector<engine::Ref<engine::Transform>> lockPoints, keyPoints;
    // Templates, not the pieces played with: Start shuffles these lists and sets copies of their
    // entries on the points.
    std::vector<engine::Ref<engine::SceneObject>> locks, keys;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr cool;
    std::vector<engine::Ref<engine::Image>> keyImage;
    int check = 0;

    template <class V>
    void Fields(V& v)
    {
        v("lockPoints", lockPoints)("keyPoints", keyPoints)("locks", locks)("keys", keys)("audioSource", audioSource)(
            "cool", cool);
    }

    void StartTask();
    void KeyHome();
    // The keys that were put out; empty until Start has run. An entry's Get() is tested before
    // use, as StartTask does.
    const std::vector<engine::Ref<Key_q1>>& Keys() const { return _keys; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::SceneObject*> PutOut(std::vector<engine::Ref<engine::SceneObject>>& templates,
                                             const std::vector<engine::Ref<engine::Transform>>& points);
    engine::Routine Close();
    std::vector<engine::Ref<Key_q1>> _keys;
    bool _subscribed = false;
    // Set by the report that completes the count, so later ones cannot start the rise again.
    bool _closing = false;
};

// --- key strips

// The key-strips station: four strips turned with arrows until the key they build matches the
// model. The k-th sprite of each line is that line's part of the k-th model.
class Quest237_2_Controller : public engine::Behaviour {
public:
    static constexpr int kStrips = 4;
    static constexpr float kSlide = 0.2f;
    // World x from which a turned strip slides in: 0.5 after a PressLeft arrow, -2.5 after a
    // PressRight one. The slide ends at the strip's own resting x.
    static constexpr float kLeftFrom = 0.5f;
    static constexpr float kRightFrom = -2.5f;
    static constexpr float kDone = 1.0f;
    static constexpr float kRiseY = 10.0f;
    static constexpr float kRise = 1.5f;

    engine::Ref<engine::Image> fullKey;
    std::vector<std::shared_ptr<engine::Sprite>> fullKeysSprite;
    std::vector<engine::Ref<engine::Image>> pieces;
    // Each line needs a sprite for every model: with three sprites in a line, a fourth model
    // (position 3) could not be matched.
    std::vector<std::shared_ptr<engine::Sprite>> line1, line2, line3, line4;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tap, cool;
    std::vector<bool> bools = std::vector<bool>(kStrips, false);
    std::vector<engine::Ref<engine::Button>> buttons;
    // Places in the shuffled lines, moved by Turn. They play no part in the comparison, which goes
    // by the sprite each strip shows.
    int line_1_Index = 0, line_2_Index = 0, line_3_Index = 0, line_4_Index = 0;
    bool finish = false;
    // True while an arrow may turn a strip: false until the start event, and again during each
    // slide.
    bool isOnButtons = false;

    template <class V>
    void Fields(V& v)
    {
        v("fullKey", fullKey)("fullKeysSprite", fullKeysSprite)("pieces", pieces)("line1", line1)("line2", line2)(
            "line3", line3)("line4", line4)("audioSource", audioSource)("tap", tap)("cool", cool)("buttons", buttons);
    }

    // The arrows, bound by name in the scene.
    void PressLeft_1() { Turn(0, 1); }
    void PressLeft_2() { Turn(1, 1); }
    void PressLeft_3() { Turn(2, 1); }
    void PressLeft_4() { Turn(3, 1); }
    // Left steps one sprite forward in the shuffled line, right one back, and both wrap at the
    // ends.
    void PressRight_1() { Turn(0, -1); }
    void PressRight_2() { Turn(1, -1); }
    void PressRight_3() { Turn(2, -1); }
    void PressRight_4() { Turn(3, -1); }
    void OnButtons();
    void EnabledButtons();
    void CheckKey();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

private:
    std::vector<std::shared_ptr<engine::Sprite>>& Line(int strip);
    int& Index(int strip);
    void Turn(int strip, int step);
    engine::Routine Close();
    // Copies in the scene's order, taken before the shuffles. They share their sprites with the
    // shuffled lists, so a sprite shown on an image can be found in them.
    std::vector<std::shared_ptr<engine::Sprite>> _models;
    std::array<std::vector<std::shared_ptr<engine::Sprite>>, kStrips> _parts;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
