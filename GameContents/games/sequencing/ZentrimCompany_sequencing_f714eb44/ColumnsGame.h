#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemHandlers.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace GameContents::ZentrimCompany_sequencing_f714eb44 {

// Where the two designs of the jump-the-columns game differ. Columns are numbered 1 to 5 from
// the left; 0 is the start ground.
struct ColumnsVariant {
    const char* name;
    bool addsColumnsOnWake;         // else when it starts
    bool showsMegaphoneAtStart;     // else the first showing does at once
    bool answersFixedInCode;        // else the six editor lists
    std::array<std::vector<int>, 3> orders;
    std::array<std::vector<int>, 3> touchBack; // landings that give input back
    // Per round: the wait after "main-task", then one after each step of the showing.
    std::array<std::vector<float>, 3> waits;
    bool restartsTimerAtTap;
    bool restartsTimerAtExitLanding;
    bool restartsTimerAtFadeEveryRound; // else in the last round only
    bool restartsTimerAfterGoBackJump;
    bool showsIdleHint;

    static const ColumnsVariant& A();
    static const ColumnsVariant& B();
};

class GameController;

// The tap component the controller puts on every column: a press hands the column to the
// controller and flashes its highlight dark. Registered as "ColumnController" and
// "ColumnController214" for the two designs.
class ColumnController : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<GameController> _gameController;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    // The press itself, as a pointer-down on the column delivers it.
    void Press();

protected:
    void Start() override;
};

// The jump-the-columns game: a ball shows an order of columns, the child taps them in that
// order while the character jumps along, three rounds, then the closing scene and finish. One
// class for both designs, set by its variant (registered as "GameController" and
// "GameController214").
class GameController : public engine::Behaviour {
public:
    engine::Ref<NamedSoundTable::AudioManagerInGame> _audioManager;
    engine::Ref<engine::SceneObject> _pathController, _pathController2, _pathController3;
    engine::Ref<engine::Transform> _bg, _fg;
    std::vector<engine::Ref<engine::SceneObject>> _round1Columns, _round2Columns, _round3Columns;
    float width = 0, height = 0;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::SkeletonAnimation> _mainChar;
    engine::Ref<engine::SkeletonAnimation> _final;
    int _tempCounter = 0;
    engine::Ref<engine::SceneObject> _input;
    engine::Ref<engine::Transform> _initPose;
    std::vector<engine::Ref<engine::Transform>> _nextPose, _rightPoses, _leftPoses;
    std::vector<std::string> roundOneRightColumnNames, roundTwoRightColumnNames, roundThreeRightColumnNames;
    std::vector<int> roundOneRightCoulmnIndexes, roundTwoRightCoulmnIndexes, roundThreeRightCoulmnIndexes;
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> hintPoses;
    int _round = 0;
    float timer = 0;
    engine::Ref<engine::SkeletonAnimation> _cursor;

    template <class V>
    void Fields(V& v)
    {
        v("_audioManager", _audioManager)("_pathController", _pathController)("_pathController2", _pathController2)(
            "_pathController3", _pathController3)("_bg", _bg)("_fg", _fg)("_round1Columns", _round1Columns)(
            "_round2Columns", _round2Columns)("_round3Columns", _round3Columns)("_mainChar", _mainChar)(
            "_final", _final)("_input", _input)("_initPose", _initPose)("_nextPose", _nextPose)(
            "_rightPoses", _rightPoses)("_leftPoses", _leftPoses)("roundOneRightColumnNames", roundOneRightColumnNames)(
            "roundTwoRightColumnNames", roundTwoRightColumnNames)("roundThreeRightColumnNames", roundThreeRightColumnNames)(
            "roundOneRightCoulmnIndexes", roundOneRightCoulmnIndexes)(
            "roundTwoRightCoulmnIndexes", roundTwoRightCoulmnIndexes)(
            "roundThreeRightCoulmnIndexes", roundThreeRightCoulmnIndexes)("_cursor", _cursor);
    }

    const ColumnsVariant& Variant() const { return *_variant; }
    void SetVariant(const ColumnsVariant& variant) { _variant = &variant; }

    void JumpAnimation(engine::SceneObject* column);
    void EnableTouch(bool on);
    bool TouchEnabled() const;
    void OnRepeat();
    // The columns of round `round` (0 to 2), left to right; none for another round.
    const std::vector<engine::Ref<engine::SceneObject>>* RoundColumns(int round) const;
    // The ball of the showing in progress; none between showings.
    engine::SceneObject* Ball() const { return _ball.Get(); }
    bool Finished() const { return _finished; }

    static constexpr float kHintAfter = 8.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Step {
        int from;
        std::string target;
    };
    void AddColumnComponents();
    void RestartTimer();
    void PlayAudio(const std::string& name);
    float Length(const std::string& name) const;
    float ActionLength(int distance) const;
    void SetJumpAnimations(int distance, bool thenIdle);
    void Face(bool left);
    std::vector<Step> RightSteps(int round) const;
    void BuildHintPoses();
    void FlashHighlight(engine::SceneObject* column, float alpha, float half);
    void MoveBackground();
    void WrongJumpAnimation(engine::SceneObject* column, engine::Transform* character);
    void ExitLanded();
    engine::Routine BallAnimation(float delay);
    engine::Routine GoBack();
    engine::Routine GoForward(int distance, int round, bool isFinal);
    engine::Routine ShowHint(engine::Ref<engine::SceneObject> target);
    void SubscribeRepeat();
    void UnsubscribeRepeat();

    const ColumnsVariant* _variant = &ColumnsVariant::B();
    engine::Ref<engine::SceneObject> _ball;
    bool _finished = false;
    CountingKit::RepeatSubscription _repeat{this, &GameController::OnRepeat};
};

// The highlight image of a column: its child named "highlight".
engine::SpriteRenderer* HighlightOf(engine::SceneObject* column);

// Fades a demonstration ball to clear white over `seconds`, then runs `done`: its mesh's
// material, or the sprite of a ball drawn flat. False, with nothing started, when it has
// neither.
bool FadeBallToClearWhite(engine::SceneObject* ball, float seconds, std::function<void()> done);

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44
