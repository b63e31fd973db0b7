/*
 * Declares the parts of a drag-and-drop picture puzzle: places that get filled, pieces that are
 * dragged, the level that joins them and an end scene. The level keeps lists of both kinds, each
 * piece refers back to its level, and a place reports through an event instead of knowing who
 * listens. The level meets the stage contract by passing each call to its own method, so the
 * runner sees only prepare, start and end. Members named in a Fields template are offered to a
 * visitor under a string key; those left out are run-time state and begin from their initialisers.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/IStage.h"
#include "GameContents/kits/lantorix_kit/MainMixScenario.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"

#include <vector>

namespace GameContents::LantorixManagement_mix_5b1f30cb {

using LantorixKit::MainMixTypeScenario;
using LantorixKit::MixType2Helper;

// Level and piece refer to each other: the piece is defined first and needs only this name for its
// Ref.
class PuzzleLevelOne;

// A place on the picture: filled (or, reversed, cleared) when its piece lands.
class PuzzlePlaceElmnt : public engine::Behaviour {
public:
    // Pairs a place with its piece: the test fixture gives both the same number, 0 with 0 and 1
    // with 1, in the same order as the level's lists.
    int id = 0;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool isReverse = false;

    // Each visitor call is followed directly by another call on its result, so a visitor must
    // return something that takes the next key and member.
    template <class V>
    void Fields(V& v)
    {
        v("id", id)("_canvasGroup", _canvasGroup)("isReverse", isReverse);
    }

    // Hands out an accessor to the private event, so listeners are attached from outside while the
    // event object itself stays a private member.
    engine::EventAccessor<> isOnPlace() { return engine::EventAccessor(_onPlace); }
    void Initialization();

private:
    engine::Event<> _onPlace;
};

// A place's shadow and outline, faded out in the pop-up.
class PuzzleElmntWithShadows : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> shadow, lines;

    template <class V>
    void Fields(V& v)
    {
        v("shadow", shadow)("lines", lines);
    }

    void HideOutlines();
};

// A piece in the bar: dragged onto its own place it lands there; onto another place it shakes
// and glides back; anywhere else it glides back silently.
class PuzzleElmnt : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
public:
    // Must be set before the piece is first enabled in a running scene; the fixture wires it while
    // the piece is still inactive.
    engine::Ref<PuzzleLevelOne> _puzzleLevelOne;
    int id = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr wrongAudioClip, rightAudioClip, tapAudioClip;
    float defaultSize = 1;
    // Not in Fields, like isDrag, sibId, moveTo and offset, so a visitor cannot preset it and a
    // new piece begins as not placed.
    bool isOnPlace = false;
    bool isDrag = false;
    int sibId = 0;
    bool moveTo = false;
    // The slot in the bar that a rejected piece returns to. In the test a piece starts at x 200,
    // is dropped on the place at x 1400 and must be back within 1 unit of 200.
    engine::Ref<engine::Transform> defaultPos;
    engine::Vector2 offset;
    engine::Ref<MixType2Helper> _helper;
    bool cantDrag = false;
    engine::Sequence mySequence;

    template <class V>
    void Fields(V& v)
    {
        v("_puzzleLevelOne", _puzzleLevelOne)("id", id)("_audioSource", _audioSource)("wrongAudioClip", wrongAudioClip)(
            "rightAudioClip", rightAudioClip)("tapAudioClip", tapAudioClip)("defaultSize", defaultSize)(
            "defaultPos", defaultPos)("_helper", _helper)("cantDrag", cantDrag);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void RaycastT(engine::PointerEventData& eventData);
    void Fill();
    engine::Routine MoveAgain();
    void Back(engine::Vector3 position, float duration, PuzzlePlaceElmnt* place);
    void BackToMain(engine::Vector3 position, float duration, PuzzlePlaceElmnt* place);

protected:
    void OnEnable() override;

private:
    engine::Routine DelayedSpawn();
    void Travel(engine::Vector3 position, float duration, PuzzlePlaceElmnt* place, bool keepSlot);
    void PlayOnce(const engine::AudioClipPtr& clip);
    bool AtSlot() const;
    engine::Transform* LastSibIndex() const;
    bool _dragStarted = false;
};

// One level: its voices, the pieces and places, the completion and the hand-over to the runner.
class PuzzleLevelOne : public engine::Behaviour, public LantorixKit::IStage {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr introAudio, outroAudio, taskAudio, intro, finish, popSound;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<MainMixTypeScenario> _mainMixTypeScenario;
    engine::Ref<engine::SceneObject> lastImage, puzzleImage;
    bool isNeedPopUp = false, isNeedMoveToStartPos = false, isNeedMoveBar = false;
    // The fixture fills this list and the piece list in step, so index i means the same pair in
    // both.
    std::vector<engine::Ref<PuzzlePlaceElmnt>> _puzzlePlaceElmnts;
    std::vector<engine::Ref<PuzzleElmnt>> _puzzleElmnts;
    std::vector<engine::Ref<engine::Transform>> _puzzlePlaceElmntsPos;
    std::vector<engine::Ref<PuzzleElmntWithShadows>> _puzzleElmntWithShadows;
    engine::Ref<engine::Transform> bar;
    engine::AudioClipPtr lastTaskAudio;
    // Counts landed pieces; the test reads 1 after the first landing. It is not in Fields, so it
    // starts from 0.
    int doneElmntsCount = 0;
    // Index of the next piece to enter, not of the one in play. With two pieces it starts at 1
    // because piece 0 is already out, and it is 2 once piece 1 has entered.
    int activeId = 0;
    engine::Ref<engine::SceneObject> hideObj;
    // Defaults in seconds that a scene may override through Fields; the fixture shortens them to
    // 0.1 and 0.2.
    float needDelay = 0.5f, lastDelay = 1.0f;
    engine::Ref<engine::SceneObject> outline;
    engine::Ref<engine::Transform> LastSibIndex;
    bool IsVerticalBar = false;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("introAudio", introAudio)("outroAudio", outroAudio)("taskAudio", taskAudio)(
            "intro", intro)("finish", finish)("popSound", popSound)("_graphicRaycaster", _graphicRaycaster)(
            "_mainMixTypeScenario", _mainMixTypeScenario)("lastImage", lastImage)("puzzleImage", puzzleImage)(
            "isNeedPopUp", isNeedPopUp)("isNeedMoveToStartPos", isNeedMoveToStartPos)("isNeedMoveBar", isNeedMoveBar)(
            "_puzzlePlaceElmnts", _puzzlePlaceElmnts)("_puzzleElmnts", _puzzleElmnts)(
            "_puzzlePlaceElmntsPos", _puzzlePlaceElmntsPos)("_puzzleElmntWithShadows", _puzzleElmntWithShadows)(
            "bar", bar)("activeId", activeId)("hideObj", hideObj)("needDelay", needDelay)("lastDelay", lastDelay)(
            "outline", outline)("LastSibIndex", LastSibIndex)("IsVerticalBar", IsVerticalBar);
    }

    // The level contract, in the runner's words.
    void PrepareStage() override { PrepareLevel(); }
    void StartStage() override { StartLevel(); }
    void EndStage() override { EndLevel(); }
    void PrepareLevel();
    void StartLevel();
    void EndLevel();
    void CanPlay(bool play);
    void PlayRandomHelper();
    void ResetAllHelpers();
    void IsElmntOnPlaceHandler();
    void OnButtonRepetitionHandler();
    bool Ended() const { return _ended; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The clip is taken by value because a coroutine copies its parameters into its frame; a
    // reference could dangle after the first suspension.
    engine::Routine PlayAudio(engine::AudioClipPtr clip, bool shouldWait, bool isTaks);
    engine::Routine ShowPuzzleElmnt();
    engine::Routine StartFlow();
    engine::Routine PopUpOnFinish();
    engine::Routine DelayedEnableRaycaster();
    engine::Routine EndChain();
    engine::Routine EndLevelHadler();
    void Completed();
    void Raycasting(bool on);
    void Listen(bool on) { _repeat.Listen(on); }
    // Ties the repeat press to the handler of this very level; Listen switches it on and off.
    CountingKit::RepeatSubscription _repeat{this, &PuzzleLevelOne::OnButtonRepetitionHandler};
    bool _ended = false;
};

// The end scene: its voice, then the finish.
class PuzzleLevelTwo : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr introAudio;
    // Left out of Fields, so a visitor never supplies this list; it stays empty until code adds to
    // it.
    std::vector<engine::Ref<engine::Behaviour>> leafsElmnts;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("introAudio", introAudio);
    }

    void Fill();
    bool Finished() const { return _finished; }

protected:
    // The end scene is not an IStage, so the runner cannot start it by a stage call; activating
    // its object sets it going.
    void OnEnable() override;

private:
    engine::Routine Flow();
    bool _finished = false;
};

// A leaf drifting over the end scene toward its target, again and again.
class LeafsElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> leafsTarget;

    template <class V>
    void Fields(V& v)
    {
        v("leafsTarget", leafsTarget);
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Drift();
    void MoveOnce();
};

} // namespace GameContents::LantorixManagement_mix_5b1f30cb
