#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"

#include <functional>
#include <map>
#include <vector>

namespace GameContents::LantorixKit {

class PuzzleBoard;

// Which game's rules a piece and its board follow.
enum class SnapRules {
    Bar,    // the fire-rescue pieces: a bar layout, every piece locked while one travels
    Sorting // the sorting elements: each its own home spot (`place`) and its own lock
            // (`cantDrag`), the canvas raycaster as the board's input switch, the landing
            // sound after the arrival, the next element brought in by the board
};

// A slot on the picture: blinks while its piece is held and shows the finished part once the
// piece has landed.
class PuzzleFadeElmnt : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<PuzzleBoard> puzzleGameScenario;
    // How long a stopped pulse takes to fade out (the sorting overlays: 0.5 s).
    float stopFadeSeconds = 0;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("canvasGroup", canvasGroup)("puzzleGameScenario", puzzleGameScenario);
    }

    // Fades to 0.8 and back to 0, a second each way, until stopped.
    void FadeOn();
    void FadeIn();
    void StopFade();
    void Initialization();
    void ShowHelp() { FadeOn(); }
    bool Blinking() const { return _blinking; }

private:
    bool _blinking = false;
};

// A piece in the bar: held, it makes its slot blink and snaps in as soon as it has come within a
// tenth of the distance it had to its slot when it was picked up; released over the picture
// without snapping it wiggles, sounds wrong and returns.
class PuzzleElmnt : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
public:
    int id = 0;
    bool isMove = false;
    engine::Vector3 defaultPos;
    float defaultSize = 1;
    engine::Ref<PuzzleBoard> puzzleGameScenario;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr rightAudioClip, wrongAudioClip, clickAudioClip;
    bool isShowCase = false;
    bool isOnPlace = false;
    int sibIndex = 0;
    engine::Ref<PointingHand> mixType1Helper;
    engine::Ref<engine::Transform> helperPos;
    engine::Ref<PuzzleFadeElmnt> targetSortfade;
    engine::Vector2 offset;
    float startDistance = 0;
    bool startHold = false;
    SnapRules rules = SnapRules::Bar;
    // The sorting form's own fields.
    bool isDefSize = false; // a held element scales to `defaultSize`, else to 1
    engine::Ref<engine::Transform> place;
    bool cantDrag = false;
    bool isFirstElmnts = false;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("defaultSize", defaultSize)("puzzleGameScenario", puzzleGameScenario)("_audioSource", _audioSource)(
            "rightAudioClip", rightAudioClip)("wrongAudioClip", wrongAudioClip)("clickAudioClip", clickAudioClip)(
            "isShowCase", isShowCase)("mixType1Helper", mixType1Helper)("helperPos", helperPos);
    }

    PuzzleElmnt() = default;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Init() {}
    // The sorting form: locked for 0.3 s, then a 0.3 s slide to its spot. Run by the board, so
    // that hiding an element does not end a routine under way.
    static engine::Routine MoveAgain(engine::Ref<PuzzleElmnt> self);
    float DefaultSize() const { return defaultSize; }
    // Travels to `position`; with a slot it lands there, is hidden and the next piece enters.
    void BackToMain(engine::Vector3 position, float duration, PuzzleFadeElmnt* slot);

protected:
    explicit PuzzleElmnt(SnapRules snapRules) : rules(snapRules) {}
    void OnEnable() override;

private:
    void PlayOnce(const engine::AudioClipPtr& clip);
    bool Sorting() const { return rules == SnapRules::Sorting; }
    engine::Vector3 Home() const;
    PuzzleFadeElmnt* OverlayAtId() const;
    void SortBackToMain(engine::Vector3 position, float duration, PuzzleFadeElmnt* slot);
    void Settled();
    engine::Routine DelayedStart();
    static engine::Routine PlayLanding(engine::Ref<PuzzleElmnt> self);
};

// The bookkeeping of a bar of pieces over a picture of slots: which pieces have entered the bar,
// the next to enter after a placement, the hint on the first free piece, the lock while a piece
// travels; a stage derives from it and ends when every piece is placed.
class PuzzleBoard : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> helicopter;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    std::vector<engine::Ref<PuzzleFadeElmnt>> _puzzleFadeElmnts;
    std::vector<engine::Ref<PuzzleElmnt>> _puzzleElmnts;
    std::map<int, bool> objectsStateDictionary;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    SnapRules rules = SnapRules::Bar;
    // The sorting form: a held element takes this transform's sibling index.
    engine::Ref<engine::Transform> lastSib;

    template <class V>
    void Fields(V& v)
    {
        v("helicopter", helicopter)("_graphicRaycaster", _graphicRaycaster)("_puzzleFadeElmnts", _puzzleFadeElmnts)(
            "_puzzleElmnts", _puzzleElmnts)("_horizontalLayoutGroup", _horizontalLayoutGroup);
    }

    void ChangeElmntState(int id);
    void Parse();
    bool IsNeedToSpawnNew() const;
    void SpawnNewObject();
    void IsLast();
    void PlayRandomHelper();
    void ResetAllHelpers();
    void LockAll(bool locked);
    void SetLayout(bool on);
    PuzzleFadeElmnt* SlotOf(int id) const;
    int PieceCount() const { return int(_puzzleElmnts.size()); }
    // Every piece placed: the stage's end.
    virtual void OnAllPlaced() = 0;
    // The sorting form: the idle hint stops with the hands, and starts again for a new element.
    virtual void StopIdleHint() {}
    virtual void InitHint() {}
    void SetRaycaster(bool on);
    // The sorting form: every element in play slides to its spot, then input comes back.
    engine::Routine DelayedEnableRaycaster();

private:
    bool _ended = false;
};

} // namespace GameContents::LantorixKit
