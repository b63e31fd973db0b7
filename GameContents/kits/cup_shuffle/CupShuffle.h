#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <map>
#include <optional>
#include <vector>

namespace GameContents::CupShuffle {

class CupShuffleScenario;
class RoundController;

// One move of one cup in one shuffle step.
struct PathWay {
    engine::Ref<engine::Transform> pos;   // destination slot
    engine::Ref<engine::Transform> posUp; // lifted position above it
    float pow = 0;                        // signed arc height
    int index = 0;                        // 0: upward arc, 1: downward arc
};

// Cup id -> its move in the step; empty when the cup stays.
using PathWayMap = std::map<int, std::optional<PathWay>>;

// The two signals every round's cups share: the cover and one shuffle step. Each module keeps
// its own pair, so two games never hear each other.
struct CupEvents {
    engine::Event<int, engine::Transform*> startRoundAction;
    engine::Event<PathWayMap> shuffleElmnts;
};

// What a module's cup shuffle changes: the rounds of the scene in order (each found cup ends its
// round), or one round template played without end with a drawn cup, pressed cups flying away,
// a frame-counted hand placed beside the cup and a second repetition handler.
struct CupShuffleForm {
    bool endless = false;

    static CupShuffleForm Rounds() { return {}; }
    static CupShuffleForm Endless()
    {
        CupShuffleForm f;
        f.endless = true;
        return f;
    }
};

// The round's step tables.
class TransformsWays : public engine::Behaviour {
public:
    std::vector<engine::Vector3> poses;
    std::vector<engine::Ref<engine::Transform>> paths;
    std::vector<engine::Ref<engine::Transform>> pathsUp;
    std::vector<engine::Vector3> powersTbl;

    template <class V>
    void Fields(V& v)
    {
        v("poses", poses)("paths", paths)("pathsUp", pathsUp)("powersTbl", powersTbl);
    }

    int Steps() const { return int(powersTbl.size()); }
    float GetPowers(int id, int iteration) const;
    // The slot transform and the lifted one of the slot where cup `id` ends step `iteration`;
    // either may be empty when the tables are short.
    std::vector<engine::Transform*> GetPathWay(float id, int iteration) const;
    // Logs what the step tables lack; true when they serve a play.
    bool Check(const std::string& round) const;
};

// One cup: covers the thing, moves in the shuffle steps and lifts when pressed.
class CupScript : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr wrongAudio, rightAudio;
    engine::Ref<engine::Image> img;
    engine::Ref<LantorixKit::PointingHand> _helper;
    engine::Ref<RoundController> parent;
    engine::Ref<engine::Transform> targetPos;
    bool isMainCup = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    std::vector<engine::Ref<engine::Transform>> sibs;
    int defSib = 0;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("audioSource", audioSource)("wrongAudio", wrongAudio)("rightAudio", rightAudio)("img", img)("_helper", _helper)(
            "parent", parent)("targetPos", targetPos)("isMainCup", isMainCup)("canvasGroup", canvasGroup)("sibs", sibs);
    }

    void Init(engine::GraphicRaycaster* raycaster);
    void OnStartGame(int roundId, engine::Transform* thing);
    void ShufleElmnts(PathWayMap map);
    // The cup's button.
    void OpenCap();
    engine::Routine StartFade();
    engine::Routine DelayedActivate(float delay);
    engine::Routine GoAway();
    // The cup's hand, or the scene's active one when the scene left it empty (null when none).
    LantorixKit::PointingHand* Hand();

protected:
    void OnDisable() override;
    void OnDestroy() override { Leave(); }

private:
    void Leave();
    CupEvents* _events = nullptr;
};

// One round: shows the cups and the thing, covers it, plays the shuffle steps and waits for
// the right cup.
class RoundController : public engine::Behaviour {
public:
    std::vector<engine::Ref<CupScript>> cups;
    engine::Ref<engine::CanvasGroup> finderObject;
    int id = 0;
    int iteration = 0;
    engine::Ref<TransformsWays> desk;
    engine::Ref<CupShuffleScenario> parent;
    engine::Ref<engine::Transform> openFinderObjectParent;
    engine::AudioClipPtr shuffleSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<engine::Ref<engine::Transform>> poses;

    template <class V>
    void Fields(V& v)
    {
        v("sprites", sprites)("poses", poses);
        v("cups", cups)("finderObject", finderObject)("id", id)("desk", desk)(
            "openFinderObjectParent", openFinderObjectParent)("shuffleSound", shuffleSound)("audioSource", audioSource)(
            "_graphicRaycaster", _graphicRaycaster);
    }

    CupEvents& Events() { return *_events; }
    const CupShuffleForm& Form() const { return _form; }
    const std::vector<engine::Ref<CupScript>>& Cups() const { return cups; }
    void StartRound(int roundId, CupShuffleScenario* scenario);
    // The endless form: the tables are the scenario's and the cup over the thing is drawn.
    void StartRound(int roundId, CupShuffleScenario* scenario, TransformsWays* tables);
    void Init();
    engine::Routine ShowCupsAndObject(bool isHide);
    void CanShuffle();
    engine::Routine ParseWay();
    void CanPress(bool pressable);
    void OnObjectFind();
    void FinishRound();
    // The first cup that covers the thing (null when the scene has none).
    CupScript* MainCup() const;
    // Logs what the round lacks; true when it can be played.
    bool Check(int index) const;

protected:
    explicit RoundController(CupEvents& events, CupShuffleForm form = {}) : _events(&events), _form(form) {}

private:
    engine::Routine ArmHandSoon();
    CupEvents* _events;
    CupShuffleForm _form;
};

// A module's round with cover and shuffle signals of its own: `Module` is the module's round
// class, so no other module's cups hear its rounds.
template <class Module>
class ModuleRound : public RoundController {
protected:
    explicit ModuleRound(CupShuffleForm form = {}) : RoundController(Signals(), form) {}

private:
    static CupEvents& Signals()
    {
        static CupEvents events;
        return events;
    }
};

// The play: the rounds in order, their voices and the repetition press, then the finish.
class CupShuffleScenario : public engine::Behaviour {
public:
    CupShuffleForm form;

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _audioSource1;
    std::vector<engine::AudioClipPtr> _introsAudio, _outrosAudio, _tasksAudio;
    engine::AudioClipPtr repAudio;
    std::vector<engine::Ref<RoundController>> rounds;
    engine::Ref<RoundController> roundBlueprint;
    engine::Ref<RoundController> round;
    engine::Ref<engine::Transform> roundParent;
    engine::Ref<engine::CanvasGroup> blackScreen;
    engine::Ref<TransformsWays> desk;
    engine::Ref<LantorixKit::PointingHand> helper;
    int roundIteration = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("_audioSource1", _audioSource1)("_introsAudio", _introsAudio)(
            "_outrosAudio", _outrosAudio)("_tasksAudio", _tasksAudio)("repAudio", repAudio)("rounds", rounds)(
            "roundBlueprint", roundBlueprint)("roundParent", roundParent)("blackScreen", blackScreen)("desk", desk)(
            "helper", helper);
    }

    // The second repetition handler of the endless form: `repAudio` under the megaphone protocol.
    void PlayRep();
    // Puts the hand by the round's drawn cup and starts its count.
    void StartHelper();
    bool ListeningRep() const { return _repeatPress.Subscribed(); }

    engine::Routine StartRound();
    engine::Routine PlayAudio(engine::AudioClipPtr clip, std::function<engine::Routine()> next, bool wait);
    void OnRoundCompleate(int roundId);
    engine::Routine FinishRoundAndPreparenext();
    engine::Routine FinishGame();
    void ShowButton();
    engine::Routine ShowButtonRepetition();
    void StartRoundCallback() { StartRoutine(StartRound()); }
    void HideButtonRepetition();
    bool Listening() const { return _buttonPress.Subscribed(); }

protected:
    void Start() override;
    void OnDisable() override { StopRep(); }
    void OnDestroy() override
    {
        StopListening();
        StopRep();
    }

private:
    void StopListening();
    void StopRep();
    engine::Routine StartEndlessRound();
    CountingKit::RepeatSubscription _repeatPress{this, &CupShuffleScenario::PlayRep};
    // The clip at `index`, or none (logged) when the scene's list is short.
    engine::AudioClipPtr Clip(const std::vector<engine::AudioClipPtr>& clips, int index, const char* list) const;
    CountingKit::RepeatSubscription _buttonPress{this, &CupShuffleScenario::ShowButton};
};

// Moves its object under a new parent, keeping where it stands.
class FinderObject : public engine::Behaviour {
public:
    void ChangeParent(engine::Transform* newParent) { GetTransform()->SetParent(newParent, true); }
};

} // namespace GameContents::CupShuffle
