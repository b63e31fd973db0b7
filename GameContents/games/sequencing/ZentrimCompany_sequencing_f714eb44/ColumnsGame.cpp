/*
 * Runs a three-round game in which a ball demonstrates an order of columns and the player repeats
 * it by making a character jump. BallAnimation demonstrates a round; a press then reaches
 * JumpAnimation, which checks it against the round's steps. A wrong jump leads to GoBack, which
 * replays the same round, while the last right step leads to GoForward, whose landing scrolls the
 * scene and raises _round. _tempCounter holds the place stood on: 0 for the start, else the column
 * counted from 1. Orders, waits and timer behaviour come from the ColumnsVariant in use.
 */
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnsGame.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>

namespace GameContents::ZentrimCompany_sequencing_f714eb44 {

const ColumnsVariant& ColumnsVariant::A()
{
    // Each row of waits needs one entry more than the order of the same round, because
    // BallAnimation waits once before the first column and once after each column. The order 1, 3
    // therefore goes with three waits. Column numbers count from 1.
    static const ColumnsVariant v{
        "A", true, true, false,
        {std::vector<int>{1, 3}, {2, 5}, {1, 3, 5}},
        {std::vector<int>{1}, {2}, {1, 3}},
        {std::vector<float>{0.55f, 0.8f, 0.95f}, {1.0f, 1.5f, 0.25f}, {0.5f, 0.85f, 0.85f, 0.5f}},
        true, true, true, false, false};
    return v;
}

const ColumnsVariant& ColumnsVariant::B()
{
    static const ColumnsVariant v{
        "B", false, false, true,
        {std::vector<int>{2, 3}, {4, 2}, {1, 5, 3}},
        {std::vector<int>{2}, {4}, {1, 5}},
        {std::vector<float>{0.6f, 0.6f, 0.65f}, {1.25f, 0.65f, 0.9f}, {0.45f, 1.25f, 0.65f, 0.75f}},
        false, false, false, true, true};
    return v;
}

// Gives null for a null column, for one without a "highlight" child and for a child without a
// sprite renderer, so callers test the result before fading.
engine::SpriteRenderer* HighlightOf(engine::SceneObject* column)
{
    if (!column) return nullptr;
    auto* child = column->GetTransform()->Find("highlight");
    return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Tries the mesh material first, then the sprite. A false result means that no fade was started
// and done will not be called, so the caller has to run its follow-up itself, as BallAnimation
// does.
bool FadeBallToClearWhite(engine::SceneObject* ball, float seconds, std::function<void()> done)
{
    if (!ball) return false;
    const engine::Color clear{1, 1, 1, 0};
    auto* mesh = ball->GetComponent<engine::MeshRenderer>();
    if (engine::Material* material = mesh ? mesh->GetMaterial() : nullptr) {
        engine::DOColor(material, clear, seconds).SetLink(mesh).OnComplete(std::move(done));
        return true;
    }
    if (auto* sprite = ball->GetComponent<engine::SpriteRenderer>()) {
        engine::DOColor(sprite, clear, seconds).SetLink(sprite).OnComplete(std::move(done));
        return true;
    }
    return false;
}

// --- ColumnController ---

void ColumnController::Start()
{
    if (!_gameController) _gameController = engine::SceneObject::FindObjectOfType<GameController>();
}

void ColumnController::OnPointerDown(engine::PointerEventData&) { Press(); }

// The flash below plays for each press on a column with a highlight, even when JumpAnimation
// refuses the jump, since that call reports nothing back.
void ColumnController::Press()
{
    engine::Log::Info(Name());
    if (_gameController) _gameController->JumpAnimation(GetSceneObject());
    auto* highlight = HighlightOf(GetSceneObject());
    if (!highlight) return;
    highlight->SetColor({0, 0, 0, 0});
    engine::Ref<engine::SpriteRenderer> keep(highlight);
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOFade(highlight, 0.1f, 0.1f)).Append(engine::DOFade(highlight, 0.0f, 0.1f));
    sequence.AppendCallback([keep] {
        if (keep) keep->SetColor({1, 1, 1, 0});
    });
    sequence.SetLink(highlight);
}

// --- GameController ---

void GameController::Awake()
{
    // The variant decides whether the columns are set up and the background sound started here or
    // at the top of Start; the same flag is tested both times, so just one of them does it.
    if (!_variant->addsColumnsOnWake) return;
    AddColumnComponents();
    PlayAudio("bg");
}

void GameController::Start()
{
    if (!_variant->addsColumnsOnWake) {
        AddColumnComponents();
        PlayAudio("bg");
    }
    RestartTimer();
    SubscribeRepeat();
    if (!_variant->addsColumnsOnWake) _cam = engine::Camera::Main();
    if (_variant->showsMegaphoneAtStart) GameEventManager::TriggerShowIconMegafone();
    PlayAudio("intro");
    if (auto* cam = engine::Camera::Main()) {
        const auto corner = cam->ViewportToWorldPoint({1, 1, 0});
        engine::Log::Info("(" + std::to_string(corner.x) + ", " + std::to_string(corner.y) + ") (1, 1)");
        // Doubling the top right corner gives the full view size as long as the camera is centred
        // on the origin: a corner x of 9 gives a width of 18. WrongJumpAnimation scales its shake
        // by this width.
        width = corner.x * 2;
        height = corner.y * 2;
    }
    if (_mainChar && _mainChar->GetAnimationState()) _mainChar->GetAnimationState()->SetAnimation(1, "idle", true);
    // The intro sound was started above, so its length is passed as the delay that holds back the
    // first ball.
    StartRoutine(BallAnimation(Length("intro")));
    BuildHintPoses();
}

// Columns that already have a ColumnController are skipped, so a second call adds no duplicates.
// Setting _gameController here spares the component the scene search in its own Start.
void GameController::AddColumnComponents()
{
    for (auto* list : {&_round1Columns, &_round2Columns, &_round3Columns})
        for (const auto& column : *list)
            if (column && !column->GetComponent<ColumnController>()) {
                auto* tap = column->AddComponent<ColumnController>();
                tap->_gameController = this;
            }
}

void GameController::SubscribeRepeat() { _repeat.Subscribe(); }
void GameController::UnsubscribeRepeat() { _repeat.Unsubscribe(); }

// Marks the present moment as the last activity; Update measures the idle time for the hint from
// it.
void GameController::RestartTimer() { timer = float(engine::Time::TimeSinceStart()); }

void GameController::PlayAudio(const std::string& name)
{
    if (_audioManager) _audioManager->PlayAudio(name, 1.0f);
}

float GameController::Length(const std::string& name) const
{
    auto clip = _audioManager ? _audioManager->GetSoundByName(name) : nullptr;
    return engine::ClipSeconds(clip);
}

// Length in seconds of the middle part of a jump, or 0 without skeleton data. Jump moves and the
// sounds tied to them are timed as multiples of it, so movement keeps pace with the animation.
float GameController::ActionLength(int distance) const
{
    const auto* data = _mainChar ? _mainChar->GetSkeletonData() : nullptr;
    return data ? data->AnimationDuration("jump-" + std::to_string(distance) + "-action") : 0.0f;
}

// The first call replaces what track 1 is playing and the others queue behind it. GoForward passes
// false for thenIdle because ExitLanded sets the walk animation when the character lands.
void GameController::SetJumpAnimations(int distance, bool thenIdle)
{
    auto* state = _mainChar ? _mainChar->GetAnimationState() : nullptr;
    if (!state) return;
    const std::string jump = "jump-" + std::to_string(distance);
    state->SetAnimation(1, jump + "-prepare", false);
    state->AddAnimation(1, jump + "-action", false, 0);
    state->AddAnimation(1, jump + "-end", false, 0);
    if (thenIdle) state->AddAnimation(1, "idle", true, 0);
}

// Turning by 180 degrees about y mirrors the character, so the unrotated pose is the one for
// moving right.
void GameController::Face(bool left)
{
    if (_mainChar) _mainChar->GetTransform()->SetLocalEulerAngles({0, left ? 180.0f : 0.0f, 0});
}

// Touch is the active state of one object, not a count: the latest call wins, however many
// routines turned it off before.
void GameController::EnableTouch(bool on)
{
    if (_input) _input->SetActive(on);
}

bool GameController::TouchEnabled() const { return _input && _input->ActiveSelf(); }

// Rounds count from 0. The value 3, which _round reaches after the last exit, gives null, and
// JumpAnimation then ignores the press.
const std::vector<engine::Ref<engine::SceneObject>>* GameController::RoundColumns(int round) const
{
    switch (round) {
    case 0: return &_round1Columns;
    case 1: return &_round2Columns;
    case 2: return &_round3Columns;
    default: return nullptr;
    }
}

// Each step pairs the place jumped from with the name of the column to land on. With answers fixed
// in code, the order 1, 3, 5 becomes 0 to column-1, 1 to column-3 and 3 to column-5. Otherwise the
// steps come from two parallel lists, and the shorter one sets how many there are.
std::vector<GameController::Step> GameController::RightSteps(int round) const
{
    std::vector<Step> steps;
    if (round < 0 || round > 2) return steps;
    if (_variant->answersFixedInCode) {
        int from = 0;
        for (int column : _variant->orders[std::size_t(round)]) {
            steps.push_back({from, "column-" + std::to_string(column)});
            from = column;
        }
        return steps;
    }
    const std::vector<std::string>* names[] = {&roundOneRightColumnNames, &roundTwoRightColumnNames,
                                               &roundThreeRightColumnNames};
    const std::vector<int>* froms[] = {&roundOneRightCoulmnIndexes, &roundTwoRightCoulmnIndexes,
                                       &roundThreeRightCoulmnIndexes};
    const auto& n = *names[round];
    const auto& f = *froms[round];
    for (std::size_t k = 0; k < n.size() && k < f.size(); ++k) steps.push_back({f[k], n[k]});
    return steps;
}

void GameController::BuildHintPoses()
{
    hintPoses.clear();
    for (int round = 0; round < 3; ++round) {
        std::vector<engine::Ref<engine::SceneObject>> targets;
        const auto& columns = *RoundColumns(round);
        // Orders count columns from 1 while the vectors count from 0, hence the range test and the
        // minus one.
        for (int column : _variant->orders[std::size_t(round)])
            if (column >= 1 && column <= int(columns.size())) targets.push_back(columns[std::size_t(column - 1)]);
        hintPoses.push_back(std::move(targets));
    }
}

// Changes alpha only, so the flash appears in the colour the highlight already has. That is why
// the red flash for a wrong jump sets clear white again when it ends.
void GameController::FlashHighlight(engine::SceneObject* column, float alpha, float half)
{
    auto* highlight = HighlightOf(column);
    if (!highlight) return;
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOFade(highlight, alpha, half)).Append(engine::DOFade(highlight, 0.0f, half));
    sequence.SetLink(highlight);
}

void GameController::JumpAnimation(engine::SceneObject* column)
{
    EnableTouch(false);
    const auto* columns = RoundColumns(_round);
    if (!columns || !column) return;
    // Columns are matched by name within the current round's row, so names must be unique there.
    // The result counts from 1, which leaves 0 free to mean not found.
    int i = 0;
    for (std::size_t n = 0; n < columns->size(); ++n)
        if ((*columns)[n] && (*columns)[n]->Name() == column->Name()) {
            i = int(n) + 1;
            break;
        }
    if (i == 0) {
        // A column of another row: nothing to jump to, and the child may go on tapping.
        engine::Log::Warning("GameController: " + column->Name() + " is not a column of this round");
        EnableTouch(true);
        return;
    }
    const int c = _tempCounter;
    if (i == c) {
        engine::Log::Info("You Are jumping to the same column");
        engine::Log::Info("Go back2");
        EnableTouch(true);
        return;
    }
    if (_variant->restartsTimerAtTap) RestartTimer();
    PlayAudio(engine::Random::Range(0, 2) == 0 ? "jump-1" : "jump-2");
    Face(i < c);
    // The distance picks the animation set: going from column 1 to column 3 gives 2 and plays the
    // jump-2 parts, while a first jump from the start to column 3 gives 3.
    const int d = std::abs(i - c);
    SetJumpAnimations(d, true);
    EnableTouch(false);
    const float action = ActionLength(d);
    const int round = _round;
    if (_mainChar) {
        auto* character = _mainChar->GetTransform();
        const float x = column->GetTransform()->Position().x;
        character->SetPosition({character->Position().x, character->Position().y, 0});
        // The move lasts 1.1 times the action part. The fades and intervals below use the same
        // base, so their callbacks fall just before the landing or together with it.
        engine::DOMoveX(character, x, 1.1f * action)
            .SetEase(engine::Ease::InOutSine)
            .SetLink(_mainChar.Get())
            .OnComplete([this, round] {
                engine::Log::Info("111");
                const auto& back = _variant->touchBack[std::size_t(std::clamp(round, 0, 2))];
                // By the time of landing _tempCounter already holds the new column, as it is set
                // at the end of this method. Touch returns here only if that column is in the
                // variant's touchBack row and the round has not changed during the jump.
                if (round == _round && std::find(back.begin(), back.end(), _tempCounter) != back.end()) {
                    engine::Log::Info("222");
                    EnableTouch(true);
                }
            });
    }

    // A step counts only if both the place left and the column reached agree. With the order 1, 3,
    // 5, column 3 is right from column 1 but wrong from the start.
    const auto steps = RightSteps(_round);
    int step = -1;
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (steps[k].from == c && steps[k].target == column->Name()) {
            step = int(k);
            break;
        }
    auto* highlight = HighlightOf(column);
    engine::Ref<engine::SceneObject> pressed(column);
    if (step >= 0) {
        // The step number also indexes the variant's order, so step lists that are not fixed in
        // code must line up with that order.
        const int shown = _variant->orders[std::size_t(_round)][std::size_t(step)];
        if (step == int(steps.size()) - 1) {
            const int last = _variant->orders[std::size_t(_round)].back();
            // The exit counts as place 6 in the row: after a last column of 3 the jump out has
            // distance 3, after 5 it has distance 1. GoForward starts at the press, so its opening
            // wait of 1.5 seconds runs alongside this jump. The final flag is worked out now
            // because ExitLanded raises _round later.
            StartRoutine(GoForward(6 - last, _round, _round == 2));
        } else if (_round == 2 && step == 1) {
            EnableTouch(true);
        }
        if (highlight) {
            // This fade also serves as a timer: the item sound and the flash come at 0.9 of the
            // action length, shortly before the character lands at 1.1. The column is looked up
            // again through the reference, since it is used later.
            engine::DOFade(highlight, 0.0f, 0.9f * action).SetLink(highlight).OnComplete([this, pressed, shown] {
                PlayAudio("item-" + std::to_string(shown));
                auto* h = HighlightOf(pressed.Get());
                if (!h) return;
                auto sequence = engine::Tweens::Sequence();
                sequence.Append(engine::DOFade(h, 0.3f, 0.25f)).Append(engine::DOFade(h, 0.0f, 0.25f));
                sequence.SetLink(h);
            });
        }
    } else {
        engine::Log::Info("Go back1");
        // Runs when a wrong jump lands. GoBack waits 1.5 seconds before it moves the character,
        // which leaves room for the shake of 0.15 + 0.3 + 0.15 = 0.6 seconds on the same x
        // position.
        auto landed = [this, pressed] {
            PlayAudio("wrong");
            if (auto* h = HighlightOf(pressed.Get())) {
                h->SetColor({1, 0, 0, 0});
                engine::Ref<engine::SpriteRenderer> keep(h);
                auto sequence = engine::Tweens::Sequence();
                sequence.Append(engine::DOFade(h, 0.3f, 0.25f)).Append(engine::DOFade(h, 0.0f, 0.25f));
                sequence.AppendCallback([keep] {
                    if (keep) keep->SetColor({1, 1, 1, 0});
                });
                sequence.SetLink(h);
            }
            StartRoutine(GoBack());
            if (pressed && _mainChar) WrongJumpAnimation(pressed.Get(), _mainChar->GetTransform());
        };
        // Both branches take 1.1 times the action length, the duration of the jump, so a column
        // without a highlight still gets the wrong-answer handling on time.
        if (highlight) engine::DOFade(highlight, 0.0f, 1.1f * action).SetLink(highlight).OnComplete(landed);
        else engine::Tweens::Sequence().AppendInterval(1.1f * action).AppendCallback(landed).SetLink(this);
    }
    // Set last: the step check above needs the place the jump started from, while the landing
    // callbacks and GoBack need the new one.
    _tempCounter = i;
}

void GameController::WrongJumpAnimation(engine::SceneObject* column, engine::Transform* character)
{
    // One hundredth of the view width, so the shake looks the same on wide and narrow screens; a
    // width of 18 gives 0.18 to either side.
    const float offset = 0.01f * width;
    auto shake = [offset](engine::Transform* t, engine::Behaviour* link) {
        const float x = t->Position().x;
        auto sequence = engine::Tweens::Sequence();
        sequence.Append(engine::DOMoveX(t, x - offset, 0.15f).SetEase(engine::Ease::OutSine))
            .Append(engine::DOMoveX(t, x + offset, 0.3f).SetEase(engine::Ease::OutSine))
            .Append(engine::DOMoveX(t, x, 0.15f).SetEase(engine::Ease::OutSine));
        sequence.SetLink(link);
    };
    if (character) {
        character->SetPosition({character->Position().x, character->Position().y, 0});
        shake(character, _mainChar.Get());
    }
    if (column) shake(column->GetTransform(), this);
}

// Demonstrates the current round and then hands control to the player. In the first round of
// variant A, counted from the moment the ball appears, column 1 flashes at 0.55 seconds, column 3
// at 1.35, the ball starts to fade at 2.3 and touch returns at 2.8.
engine::Routine GameController::BallAnimation(float delay)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    EnableTouch(false);
    RestartTimer();
    if (_round >= 3) co_return;
    engine::SceneObject* templates[] = {_pathController.Get(), _pathController2.Get(), _pathController3.Get()};
    // Copied because _round may rise while this routine is waiting; the whole demonstration must
    // keep to one round.
    const int round = _round;
    auto* made = templates[round] && _initPose
                     ? engine::Instantiate(templates[round], _initPose->Position(), engine::Quaternion::Identity())
                     : nullptr;
    // A missing ball is only logged. The sounds, flashes and the return of touch still follow, so
    // the round stays playable.
    if (!made) engine::Log::Error("GameController: no ball for round " + std::to_string(round + 1));
    _ball = made;
    if (made) made->SetActive(false);
    // Only the first round waits out the delay, during which the ball stays hidden.
    if (round == 0) co_await engine::WaitForSeconds{delay};
    PlayAudio("main-task");
    if (_ball) {
        _ball->SetActive(true);
        if (auto* path = _ball->GetComponent<engine::TweenAnimation>()) path->RestartPaths();
    }
    const auto& waits = _variant->waits[std::size_t(round)];
    const auto& order = _variant->orders[std::size_t(round)];
    co_await engine::WaitForSeconds{waits[0]};
    const auto& columns = *RoundColumns(round);
    for (std::size_t k = 0; k < order.size(); ++k) {
        PlayAudio("item-" + std::to_string(order[k]));
        if (order[k] >= 1 && order[k] <= int(columns.size())) FlashHighlight(columns[std::size_t(order[k] - 1)].Get(), 0.3f, 0.5f);
        co_await engine::WaitForSeconds{waits[k + 1]};
    }
    const bool restarts = _variant->restartsTimerAtFadeEveryRound || round == 2;
    if (restarts) RestartTimer();
    engine::Ref<engine::SceneObject> ball = _ball;
    auto faded = [this, ball] {
        if (ball)
            if (auto* particles = ball->GetComponentInChildren<engine::ParticleSystem>()) particles->Stop(true);
        EnableTouch(true);
    };
    // With no ball, or nothing on it to fade, an interval of the same 0.5 seconds runs the
    // callback instead. Without it touch would stay off.
    if (!FadeBallToClearWhite(ball.Get(), 0.5f, faded))
        engine::Tweens::Sequence().AppendInterval(0.5f).AppendCallback(faded).SetLink(this);
    co_await engine::WaitForSeconds{1.0f};
    PlayAudio("round-task");
    co_await engine::WaitForSeconds{2.0f};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    if (restarts) RestartTimer();
    // The ball is destroyed 3 seconds after its fade began, well past the 0.5 seconds the fade
    // takes.
    if (ball) engine::Object::Destroy(ball.Get());
    // The player can already act during the waits above, so _ball may belong to a newer
    // demonstration by now; it is cleared only if it is still this one.
    if (_ball.Get() == ball.Get()) _ball = nullptr;
}

// Returns the character to the start after a wrong jump and demonstrates the same round again, as
// _round is left unchanged.
engine::Routine GameController::GoBack()
{
    RestartTimer();
    EnableTouch(false);
    co_await engine::WaitForSeconds{1.5f};
    PlayAudio(engine::Random::Range(0, 2) == 0 ? "jump-1" : "jump-2");
    Face(true);
    // The distance back to the start equals the column number. The lower limit of 1 keeps the
    // animation name from becoming jump-0.
    const int c = std::max(_tempCounter, 1);
    SetJumpAnimations(c, true);
    bool landed = false;
    if (_mainChar && _initPose) {
        engine::DOMoveX(_mainChar->GetTransform(), _initPose->Position().x, 1.1f * ActionLength(c))
            .SetEase(engine::Ease::InOutSine)
            .SetLink(_mainChar.Get())
            .OnComplete([&landed] { landed = true; });
    } else {
        // With no character or start marker there is no move to wait for, so the flag is set at
        // once and the wait below ends.
        landed = true;
    }
    if (_variant->restartsTimerAfterGoBackJump) RestartTimer();
    co_await engine::WaitUntil{[&landed] { return landed; }};
    Face(false);
    EnableTouch(true);
    // Back at the start, so the next press is checked against the round's first step.
    _tempCounter = 0;
    StartRoutine(BallAnimation(0));
}

// Takes the character out past the last column. Between rounds it then slides back to the start
// marker, while after the last round it leaves, the closing animation plays and the finish event
// is sent.
engine::Routine GameController::GoForward(int distance, int round, bool isFinal)
{
    RestartTimer();
    EnableTouch(false);
    co_await engine::WaitForSeconds{1.5f};
    PlayAudio(engine::Random::Range(0, 2) == 0 ? "jump-1" : "jump-2");
    Face(false);
    SetJumpAnimations(distance, false);
    const float action = ActionLength(distance);
    auto* character = _mainChar ? _mainChar->GetTransform() : nullptr;
    const float exitX = round < int(_nextPose.size()) && _nextPose[std::size_t(round)]
                            ? _nextPose[std::size_t(round)]->Position().x
                            : 0.0f;
    // ExitLanded advances the round, so it must run even without a character; in that case it is
    // called directly.
    if (character)
        engine::DOMoveX(character, exitX, 1.1f * action)
            .SetEase(engine::Ease::InOutSine)
            .SetLink(_mainChar.Get())
            .OnComplete([this] { ExitLanded(); });
    else
        ExitLanded();
    RestartTimer();
    co_await engine::WaitForSeconds{1.05f * action};
    if (!isFinal) {
        if (character && _initPose)
            engine::DOMoveX(character, _initPose->Position().x, 2.5f)
                .SetEase(engine::Ease::OutSine)
                .SetLink(_mainChar.Get())
                .OnComplete([this] { EnableTouch(true); });
        co_return;
    }
    if (character)
        engine::DOMoveX(character, 0.8f * exitX, 2.0f)
            .SetEase(engine::Ease::OutSine)
            .SetLink(_mainChar.Get())
            .OnComplete([this] {
                // The character is hidden 2 seconds after this move starts and the closing
                // animation begins 0.1 seconds later, both within the 3 seconds waited below
                // before the finish event.
                if (_mainChar) _mainChar->GetSceneObject()->SetActive(false);
                engine::Tweens::Sequence()
                    .AppendInterval(0.1f)
                    .AppendCallback([this] {
                        PlayAudio("final");
                        if (auto* state = _final ? _final->GetAnimationState() : nullptr) {
                            state->SetAnimation(1, "final", false);
                            state->AddAnimation(1, "final-idle", true, 0);
                        }
                    })
                    .SetLink(this);
            });
    co_await engine::WaitForSeconds{3.0f};
    RestartTimer();
    engine::Log::Info("End");
    EnableTouch(true);
    // The flag keeps the finish event to a single sending and also stops the idle hint in Update.
    if (!_finished) {
        _finished = true;
        GameEventManager::TriggerFinish();
    }
}

// Closes the round just played: resets the place, starts the scroll, plays the praise and moves on
// to the next round.
void GameController::ExitLanded()
{
    if (_variant->restartsTimerAtExitLanding) RestartTimer();
    _tempCounter = 0;
    MoveBackground();
    if (auto* state = _mainChar ? _mainChar->GetAnimationState() : nullptr) {
        state->SetAnimation(1, "walk", true);
        // Idle is queued with a delay of 2.75, slightly longer than the 2.5 second slide back in
        // GoForward, so the character keeps walking while it moves.
        state->AddAnimation(1, "idle", true, 2.75f);
    }
    PlayAudio("right");
    static const char* praise[] = {"compliment-1", "compliment-2", "outro"};
    if (_round >= 0 && _round < 3) PlayAudio(praise[_round]);
    // Raised last because the scroll markers and the praise above are chosen by the round that has
    // just ended. The demonstration started when the foreground scroll completes then reads the
    // new value.
    _round += 1;
}

void GameController::MoveBackground()
{
    const int r = _round;
    // Pairs of right and left markers by round are 0 and 0, 1 and 1, then 1 and 2.
    const int right = r == 0 ? 0 : 1;
    const int left = r == 0 ? 0 : (r == 1 ? 1 : 2);
    if (right >= int(_rightPoses.size()) || left >= int(_leftPoses.size()) || !_rightPoses[std::size_t(right)] ||
        !_leftPoses[std::size_t(left)]) {
        engine::Log::Error("GameController: no scroll markers after round " + std::to_string(r + 1));
        if (r < 2) StartRoutine(BallAnimation(0));
        return;
    }
    const auto a = _rightPoses[std::size_t(right)]->Position();
    const auto b = _leftPoses[std::size_t(left)]->Position();
    // The distance between the markers becomes an absolute x, not an offset: markers at (9, 0) and
    // (-3, 0) send both layers to x = -12 wherever they stood.
    const float dist = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    if (_bg)
        engine::DOMove(_bg.Get(), {-dist, _bg->Position().y, 0}, 3.0f).SetEase(engine::Ease::OutSine).SetLink(this);
    if (_fg) {
        auto move = engine::DOMove(_fg.Get(), {-dist, _fg->Position().y, 0}, 3.0f).SetEase(engine::Ease::OutSine).SetLink(this);
        // The end of the foreground scroll starts the next demonstration. Without a foreground it
        // starts at once, and after the last round there is none.
        if (r < 2) move.OnComplete([this] { StartRoutine(BallAnimation(0)); });
    } else if (r < 2) {
        StartRoutine(BallAnimation(0));
    }
}

void GameController::Update()
{
    if (!_variant->showsIdleHint || _round < 0 || _round >= 3 || _finished) return;
    if (engine::Time::TimeSinceStart() < double(timer) + kHintAfter) return;
    // Restarting here makes the hint come back after another full idle period instead of on the
    // next frame.
    RestartTimer();
    engine::Log::Info("cursor" + std::to_string(_tempCounter));
    if (std::size_t(_round) >= hintPoses.size()) return;
    const auto& targets = hintPoses[std::size_t(_round)];
    // Picks the target from the place stood on: the start gives the first, columns 1 to 4 the
    // second, column 5 the third. For the order 1, 5, 3 this points to 1 from the start, to 5 from
    // column 1 and to 3 from column 5.
    const std::size_t j = _tempCounter == 0 ? 0 : (_tempCounter <= 4 ? 1 : 2);
    if (j < targets.size() && targets[j]) StartRoutine(ShowHint(targets[j]));
}

// Shows the cursor on the target for 1.2 seconds in all: one second of tap, then 0.2 of release.
// The cursor is tested again after each wait because it may be gone by then.
engine::Routine GameController::ShowHint(engine::Ref<engine::SceneObject> target)
{
    if (!_cursor || !target) co_return;
    engine::Ref<engine::SkeletonAnimation> cursor = _cursor;
    cursor->GetSceneObject()->SetActive(true);
    cursor->GetTransform()->SetPosition(target->GetTransform()->Position());
    if (auto* state = cursor->GetAnimationState()) state->SetAnimation(0, "tap", false);
    co_await engine::WaitForSeconds{1.0f};
    if (!cursor) co_return;
    if (auto* state = cursor->GetAnimationState()) state->SetAnimation(0, "release", false);
    co_await engine::WaitForSeconds{0.2f};
    if (cursor) cursor->GetSceneObject()->SetActive(false);
}

void GameController::OnRepeat()
{
    // Unsubscribed for as long as the task sound plays, so a second request cannot start it again
    // over itself; the callback below subscribes again and brings the button back.
    UnsubscribeRepeat();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    PlayAudio("main-task");
    engine::Tweens::Sequence()
        .AppendInterval(Length("main-task"))
        .AppendCallback([this] {
            GameEventManager::TriggerHideIconMegafone();
            GameEventManager::TriggerShowButtonRepetition();
            SubscribeRepeat();
        })
        .SetLink(this);
}

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44
