#pragma once
#include "GameContents/kits/tappable_kit/HintCursor.h"
#include "GameContents/kits/tappable_kit/RepeatVoice.h"
#include "GameContents/kits/tappable_kit/RoutineEvent.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::Mirelune_tap_cfcca457::TapType11 {

// A stage of the cracking: the egg's animation and its sound.
struct EggAnimation {
    std::string rigboneState;
    engine::AudioClipPtr clip;

    template <class V>
    void Fields(V& v)
    {
        v("rigboneState", rigboneState)("clip", clip);
    }
};

// What may hatch: a skin of the egg's skeleton and the creature's name.
struct EggSkin {
    std::string skin;
    engine::AudioClipPtr voice;

    template <class V>
    void Fields(V& v)
    {
        v("skin", skin)("voice", voice);
    }
};

// An egg that glides into the nest, cracks a stage a tap and hatches after the last tapped
// stage (N − 2 of N).
class Egg : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Event<> OnEggClick;
    TappableKit::RoutineEvent<> OnEggDone;

    engine::Ref<engine::SkeletonGraphic> rigboneAnim;
    engine::Ref<engine::Animation> uiAnim;
    engine::AudioClipPtr appearClip;
    float moveDur = 10.0f;
    std::vector<EggSkin> skins;
    std::vector<EggAnimation> states;
    int currState = 0;
    bool isActive = false;
    engine::Vector2 nest;
    engine::Vector2 backstage;
    EggSkin currentSkin;

    template <class V>
    void Fields(V& v)
    {
        v("rigboneAnim", rigboneAnim)("uiAnim", uiAnim)("appearClip", appearClip)("moveDur", moveDur)("skins", skins)(
            "states", states);
    }

    void SetRoute(engine::Vector2 nestPoint, engine::Vector2 backstagePoint)
    {
        nest = nestPoint;
        backstage = backstagePoint;
    }
    void SetRandomSkin();
    void NextState();
    void OnFinalAnimationComplete();
    engine::Routine GoToNest();
    engine::Routine GoToBackstage();
    engine::Routine GoToPos(engine::Vector2 point);
    engine::Routine Success();

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    // Plays stage `index` once on track 0 and its clip; the entry, or null.
    std::shared_ptr<engine::TrackEntry> PlayStage(int index);
};

// Makes the eggs from their templates and hands them out, never the same twice in a row.
class EggsFactory : public engine::Behaviour {
public:
    int maxItemsOnField = 2;
    engine::Ref<engine::Transform> nest;
    engine::Ref<engine::Transform> backstage;
    std::vector<engine::Ref<engine::SceneObject>> blueprints;
    std::vector<engine::Ref<Egg>> eggs;
    int prevEgg = -1;

    template <class V>
    void Fields(V& v)
    {
        v("maxItemsOnField", maxItemsOnField)("nest", nest)("backstage", backstage)("blueprints", blueprints);
    }

    Egg* GetEgg();

protected:
    void Awake() override;
};

// The eggs game: eggs one after another until `maxEggs` have hatched and left (endless below 1).
class GameMng : public engine::Behaviour, public TappableKit::RepeatVoiced {
public:
    int maxEggs = -1;
    engine::AudioClipPtr intro;
    engine::Ref<EggsFactory> factory;
    engine::Ref<TappableKit::HintCursor> cursor;
    engine::Ref<engine::Transform> cursorPos;
    int currEggNum = 0;
    engine::Ref<Egg> currentEgg;

    template <class V>
    void Fields(V& v)
    {
        v("maxEggs", maxEggs)("intro", intro)("factory", factory)("cursor", cursor)("cursorPos", cursorPos);
    }

    GameMng();
    engine::Routine StartEgg();
    engine::Routine EggDone();
    void ResetCursor();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace GameContents::Mirelune_tap_cfcca457::TapType11
