/*
 * Runs a game of two stages: first the character is led along an arrow path to the finish, then
 * targets are tapped until none is left. _currentIteration is 0 during tracing and 1 during
 * tapping, and selects the task voice and the hint; _gameID 1 passes between the stages by
 * launching the finish item, other ids by closing the blinds. Control moves by events: the blinds'
 * OnHide opens the play, the input's OnMove and OnTap drive the stages, and the ends of sounds and
 * tweens lead on to the next step. Destroy may run while such callbacks are pending, so several of
 * them test _destroyed.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/GameController.h"

#include "GameContents/kits/tap_kit/Release.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::OblasterCompany_tracing_0457a44a {

// Screen height relative to 1080, set in Awake; it scales fixed offsets, so 130 units become about
// 87 at a height of 720.
float GameController::RATIO = 1.0f;

engine::AudioClipPtr MiniGameConfig::GetTapSound() const
{
    if (_tap.empty()) return nullptr;
    return _tap[size_t(engine::Random::Range(0, int(_tap.size())))];
}

namespace {
engine::Transform* ChildNamed(engine::Transform* parent, const std::string& name)
{
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->GetSceneObject()->Name() == name) return parent->GetChild(i);
    return nullptr;
}
} // namespace

// The pointer refers into the vector of _miniGameData, so it holds while that data is unchanged;
// callers use it within one call and test for null.
const IterationData* GameController::Stage(int index) const
{
    if (!_miniGameData || index < 0 || index >= int(_miniGameData->_itData.size())) {
        engine::Log::Warning("[GameController] no stage data " + std::to_string(index) + "; its voice is left out");
        return nullptr;
    }
    return &_miniGameData->_itData[size_t(index)];
}

void GameController::Awake()
{
    if (auto* canvas = engine::SceneObject::Find("CanvasTracingType2")) _canvas = canvas->GetTransform();
    if (auto* blinds = engine::SceneObject::Find("Blinds")) {
        auto* ui = blinds->AddComponent<TapKit::UIController>();
        ui->sizeOnStart = true;
        _ui = ui;
    }
    RATIO = float(engine::Screen::Height()) / 1080.0f;
    // The clip is looked up when the voice asks for it, so the one object speaks stage 0's task
    // during tracing and stage 1's after the change.
    _voice = std::make_unique<TapKit::TaskVoice>(
        this,
        [this]() -> engine::AudioClipPtr {
            const auto* stage = Stage(_currentIteration);
            return stage ? stage->Task() : nullptr;
        },
        [this] { TaskPlayHandler(); });
    _voice->guardPlayingVoice = true;
}

void GameController::OnEnable()
{
    if (_voice && !_destroyed) _voice->Subscribe();
}

void GameController::OnDisable()
{
    if (_voice) _voice->Unsubscribe();
    engine::SoundManager::StopAllSounds();
}

void GameController::Start()
{
    if (!_canvas || !_ui || !_miniGameData || !_commomData) {
        engine::Log::Error("[GameController] the scene lacks CanvasTracingType2, Blinds or its data; the game does not start");
        return;
    }
    Init();
    if (_commomData->GameMusic()) engine::SoundManager::PlayMusic(_commomData->GameMusic(), 1.0f, true, true);
}

void GameController::Init()
{
    // Added before HideBlinds, so the event is heard even if it is raised within that call.
    _ui->OnHide.Add(this, &GameController::BlindsHandler);
    _ui->HideBlinds();

    if (auto cursor = _commomData->Cursor()) {
        if (auto* made = cursor->Instantiate(_canvas.Get())) {
            _hint = std::make_unique<Hint>(made->GetComponent<engine::SkeletonGraphic>());
            made->SetActive(false);
        }
    }
    if (!_hint) engine::Log::Warning("[GameController] the common asset has no hint cursor");

    _tapContainer = ChildNamed(_canvas.Get(), "Taps");
    if (_tapContainer) _tapContainer->GetSceneObject()->SetActive(false);
    auto* finish = ChildNamed(_canvas.Get(), "Finish");
    auto* character = ChildNamed(_canvas.Get(), "Character");
    auto* path = ChildNamed(_canvas.Get(), "Path");
    // Leaving here keeps _input null, and Update then does nothing.
    if (!_tapContainer || !finish || !character || !path || path->ChildCount() == 0) {
        engine::Log::Error("[GameController] the canvas lacks Taps, Finish, Character or a Path with parts");
        return;
    }
    _finish = std::make_unique<Item>(finish->GetSceneObject());
    _char = std::make_unique<Item>(character->GetSceneObject());
    if (character->GetSceneObject()->GetComponent<engine::Image>()) {
        _char->Sway();
        _finish->Zoom();
    }
    _line = std::make_unique<ArrowLine>(path->GetSceneObject());
    _line->Dye();

    _creator = std::make_unique<TapKit::Creator<Item>>();
    _input = std::make_unique<InputController>();
    _input->SetCurrentItem(_char.get());
    // Taps arrive from now on, but Tap drops them until a target list exists.
    _input->OnTap.Add(this, &GameController::Tap);
    _input->OnMove.Add(this, &GameController::Move);
}

void GameController::BlindsHandler()
{
    // Removes itself so that a later hiding of the blinds does not replay the intro.
    if (_ui) _ui->OnHide.Remove(this, &GameController::BlindsHandler);
    _gameStarted = true;
    if (auto fire = _miniGameData->Fire()) {
        engine::SoundManager::PlaySound(fire, 0.7f, true);
        if (auto siren = _miniGameData->Siren()) engine::SoundManager::PlaySound(siren, 0.7f, true);
    }
    TapKit::SpeakThen(*this, _miniGameData->Intro(), 1.0f, [this] { IntroHandler(); });
}

void GameController::IntroHandler()
{
    if (_destroyed) return;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    PlayTask();
}

void GameController::PlayTask()
{
    if (_voice && !_destroyed) _voice->PlayTask();
}

void GameController::TaskPlayHandler()
{
    _gameStarted = true;
    ArmHint();
}

// Restarting pushes the hint back, so it comes after HINT_DELAY without a move, a tap or another
// call of this method.
void GameController::ArmHint() { _hintDelay.Restart(HINT_DELAY, GetSceneObject(), [this] { ShowHint(); }); }


void GameController::Update()
{
    if (_gameStarted && _input) _input->Update();
}

void GameController::Move()
{
    if (!_line || !_char) return;
    ArmHint();
    _line->Decolor();
    engine::Vector3 part;
    // Measured before CheckAndRemove, which may take this very part; `part` keeps a copy of its
    // position, so a character that strayed can still be sent back there. That case returns before
    // Drop and cannot complete the path.
    const float d = _line->GetDistanceCurrentPart(*_char, part);
    _line->CheckAndRemove(_char->Position(), _miniGameData->GetSound());
    if (d > kOnPath * float(engine::Screen::Height())) {
        _input->StopMoving();
        _char->MoveTo(part, nullptr);
        return;
    }
    Drop();
}

void GameController::Drop()
{
    _line->Dye();
    // For _gameID 1 at a height of 1080 this is (0.04 + 0.17) * 1080 = 226.8. The distance alone
    // decides; parts left on the path do not matter.
    const float threshold = (float(_gameID) * 0.04f + 0.17f) * float(engine::Screen::Height());
    if (!_finish || engine::Vector3::Distance(_char->Position(), _finish->Position()) >= threshold) return;
    engine::Log::Info("[GameController] the path is finished");
    const auto* stage = Stage(0);
    auto compliment = stage ? stage->Compliment() : nullptr;
    if (compliment) engine::SoundManager::PlaySound(compliment);
    // Without this listener the path cannot finish twice. The input holds the character as a plain
    // pointer, so that is cleared too, before _char is released in a later step.
    _input->OnMove.Remove(this, &GameController::Move);
    _input->StopMoving();
    _input->SetCurrentItem(nullptr);
    if (_gameID == 1) {
        EndIteration();
        return;
    }
    // The water game's passage: after the praise the blinds close and the target stage opens
    // behind them, once, with the character, the path and the siren still there.
    StartRoutine(TapKit::WaitForSound(compliment, 1.0f, [this] { ComplimentHandler(); }));
}

void GameController::EndIteration()
{
    if (!_char || !_finish) return;
    _line->Hide();
    // Three steps in sequence: the character reaches the finish, hides, and LaunchRocket follows.
    // The callback tests _char again because it may have been released during the move.
    _char->MoveTo(_finish->Position(), [this] {
        if (_char) _char->Hide([this] { LaunchRocket(); });
    });
}

void GameController::LaunchRocket()
{
    if (_destroyed) return;
    TapKit::Release(_char);
    TapKit::Release(_line);
    // Raised here because the rocket's way to the second stage does not pass through
    // ComplimentHandler; ChangeScene then speaks the task of stage 1.
    ++_currentIteration;
    if (_finish) _finish->Launch({0, 1500 * RATIO, 0}, [this] { ChangeScene(); });
}

void GameController::ChangeScene()
{
    if (_ui) _ui->OnShow.Remove(this, &GameController::ChangeScene);
    ++_changeSceneRuns;
    TapKit::Release(_finish);
    // Init has already added Tap; the test keeps a second listener from handling a tap twice.
    if (_input && !_input->OnTap.Contains(engine::Event<engine::Vector3>::Listener::Bind(this, &GameController::Tap)))
        _input->OnTap.Add(this, &GameController::Tap);
    if (_gameID == 1) {
        StartRoutine(ShowTargets());
    } else {
        TapKit::Release(_char);
        TapKit::Release(_line);
        if (auto siren = _miniGameData->Siren())
            if (auto playing = engine::SoundManager::GetSoundAudio(siren)) playing->Stop();
        if (_miniGameData->Target()) SetTargets();
    }
    if (_tapContainer) _tapContainer->GetSceneObject()->SetActive(true);
    PlayTask();
}

void GameController::SetTargets()
{
    _tapItems.emplace();
    const int spots = _tapContainer ? _tapContainer->ChildCount() : 0;
    if (spots < kSpots)
        engine::Log::Warning("[GameController] the target container holds " + std::to_string(spots) + " spots of " +
                             std::to_string(kSpots) + "; fires go on the ones there are");
    std::vector<int> candidates;
    for (int i = 0; i < std::min(spots, kSpots); ++i) candidates.push_back(i);
    for (int i = 0; i < TARGETS_NUMBER && !candidates.empty(); ++i) {
        // Draws without repeats: from 0, 1, 2, 3 a draw of `at` 1 takes spot 1 and leaves 0, 2, 3,
        // where the next 1 means spot 2. Few spots give fewer targets.
        const int at = engine::Random::Range(0, int(candidates.size()));
        const int index = candidates[size_t(at)];
        candidates.erase(candidates.begin() + at);
        auto* spot = _tapContainer->GetChild(index);
        auto* target = _miniGameData->Target()->Instantiate(spot);
        if (!target) continue;
        target->GetTransform()->SetParent(spot, true);
        // The target must be child 0 of its spot, where Tap looks for it and HideBlast removes it.
        target->GetTransform()->SetAsFirstSibling();
        const auto p = spot->Position();
        target->GetTransform()->SetPosition({p.x, p.y - 130 * RATIO, 0});
        target->SetName("Target_" + std::to_string(index));
        if (auto* graphic = target->GetComponent<engine::SkeletonGraphic>())
            if (auto* state = graphic->GetAnimationState())
                if (auto entry = state->SetAnimation(0, "fire_idle", true)) {
                    // Shifts the flames' starting points so that they do not move in step: i = 3
                    // starts at 0.8 s.
                    entry->SetTrackTime(float(i) * 8.0f / 30.0f);
                    entry->SetTimeScale(1);
                }
        target->GetTransform()->SetLocalScale({1, 1, 1});
        _tapItems->push_back(target);
    }
    ArmHint();
}

engine::Routine GameController::ShowTargets()
{
    // Taps wait until the last target has appeared; a tap in between could empty a half-filled
    // list, and HideBlast would end the game early.
    blocked = true;
    if (auto appear = _miniGameData->appearSound()) engine::SoundManager::PlaySound(appear);
    ArmHint();
    std::vector<engine::Ref<engine::Transform>> children;
    for (int i = 0; _tapContainer && i < _tapContainer->ChildCount(); ++i) {
        children.push_back(_tapContainer->GetChild(i));
        _tapContainer->GetChild(i)->SetLocalScale({0, 0, 0});
    }
    _tapItems.emplace();
    for (auto& child : children) {
        if (!child || !_tapItems) continue;
        engine::DOScale(child.Get(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
        _tapItems->push_back(child->GetSceneObject());
        co_await engine::WaitForSeconds{0.2f};
    }
    blocked = false;
}

bool GameController::IsLive(engine::SceneObject* target) const
{
    // Compares addresses; a target already hit has left the list, so tapping it while it shrinks
    // has no effect.
    if (!_tapItems || !target) return false;
    return std::any_of(_tapItems->begin(), _tapItems->end(), [target](const auto& t) { return t.Get() == target; });
}

std::optional<std::vector<engine::SceneObject*>> GameController::TapItems() const
{
    // No list means that the tapping stage has not begun or is over; an empty one means that its
    // targets are gone.
    if (!_tapItems) return std::nullopt;
    std::vector<engine::SceneObject*> live;
    for (auto& t : *_tapItems)
        if (t) live.push_back(t.Get());
    return live;
}

void GameController::Tap(engine::Vector3 position)
{
    if (blocked || !_tapItems || !_tapContainer) return;
    ArmHint();
    engine::Transform* nearest = nullptr;
    // The nearest child counts however far away it is (below 100000), the earlier one on a tie. If
    // its target has already been hit, the tap is dropped and not passed on to the next nearest.
    float best = 100000;
    for (int i = 0; i < _tapContainer->ChildCount(); ++i) {
        auto* child = _tapContainer->GetChild(i);
        const float d = engine::Vector3::Distance(child->Position(), position);
        if (d < best) {
            best = d;
            nearest = child;
        }
    }
    if (!nearest) return;
    engine::SceneObject* target = nullptr;
    // With id 1 the container's children are themselves the targets; otherwise they are spots
    // holding a target as child 0.
    if (_gameID == 1) target = nearest->GetSceneObject();
    else if (nearest->ChildCount() > 0) target = nearest->GetChild(0)->GetSceneObject();
    if (!IsLive(target)) return;

    auto* blast = _creator ? _creator->GetBlast(_miniGameData->Blast(), _tapContainer.Get()) : nullptr;
    if (blast) {
        blast->GetTransform()->SetParent(_tapContainer.Get(), true);
        blast->GetTransform()->SetLocalScale({1, 1, 1});
    }
    if (auto tap = _miniGameData->GetTapSound()) engine::SoundManager::PlaySound(tap);
    const auto at = nearest->Position();
    if (blast && _gameID == 1) {
        blast->GetTransform()->SetPosition({at.x, at.y, 0});
        if (auto* particles = blast->GetComponent<engine::ParticleSystem>()) particles->Play();
    } else if (blast) {
        blast->GetTransform()->SetPosition({at.x, at.y - 130 * RATIO, 0});
        if (auto* graphic = blast->GetComponent<engine::SkeletonGraphic>())
            if (auto* state = graphic->GetAnimationState()) state->SetAnimation(0, "water_work", false);
    }
    // Taken off the list at once, while the shrinking and the blast still run; the game's end
    // waits for HideBlast.
    std::erase_if(*_tapItems, [target](const auto& t) { return !t || t.Get() == target; });
    engine::DOScale(target->GetTransform(), 0.0f, 0.5f).SetEase(engine::Ease::InCubic);
    if (_gameID != 1)
        if (auto* graphic = target->GetComponent<engine::SkeletonGraphic>())
            engine::DOColor(graphic, engine::Color{0, 0, 0, 0}, 0.5f).SetEase(engine::Ease::InCubic);
    StartRoutine(HideBlastCrtn(blast, nearest->GetSceneObject()));
}

engine::Routine GameController::HideBlastCrtn(engine::Ref<engine::SceneObject> blast, engine::Ref<engine::SceneObject> spot)
{
    co_await engine::WaitForSeconds{kBlastBack};
    HideBlast(blast.Get(), spot.Get());
}

void GameController::HideBlast(engine::SceneObject* blast, engine::SceneObject* spot)
{
    // Destroy has released the creator: there is nothing to hand the blast back to and no game
    // left to end.
    if (!_creator) {
        if (blast) engine::Object::Destroy(blast);
        return;
    }
    if (blast) _creator->TakeItBack(blast, TapKit::kParkPoint);
    if (spot && spot->GetTransform()->ChildCount() > 1)
        engine::Object::Destroy(spot->GetTransform()->GetChild(0)->GetSceneObject());
    // Two quick last taps both come here with an empty list; the first call's EndGame drops the
    // list, so the second ends nothing.
    if (_tapItems && _tapItems->empty()) EndGame();
}

void GameController::EndGame()
{
    _hintDelay.Cancel();
    if (auto fire = _miniGameData->Fire())
        if (auto playing = engine::SoundManager::GetSoundAudio(fire)) playing->Stop();
    _tapItems.reset();
    const auto* stage = Stage(1);
    auto compliment = stage ? stage->Compliment() : nullptr;
    if (compliment) engine::SoundManager::PlaySound(compliment);
    StartRoutine(TapKit::WaitForSound(compliment, 1.0f, [this] { ComplimentHandler(); }));
}

void GameController::ComplimentHandler()
{
    if (_destroyed || !_ui) return;
    // After tracing the count is 0, so the closed blinds lead to ChangeScene and it becomes 1;
    // after the targets it is 1 and GameOver follows. The listener is added before ShowBlinds so
    // that the event is not missed.
    const bool change = _currentIteration == 0;
    ++_currentIteration;
    if (change) _ui->OnShow.Add(this, &GameController::ChangeScene);
    else _ui->OnShow.Add(this, &GameController::GameOver);
    _ui->ShowBlinds();
}

void GameController::GameOver()
{
    engine::Log::Info("[GameOver]");
    if (_ui) _ui->OnShow.Remove(this, &GameController::GameOver);
    Destroy();
    GameEventManager::TriggerFinish();
}

void GameController::ShowHint()
{
    if (_destroyed) return;
    if (_currentIteration == 0) {
        // With nothing to point at, no new delay is armed and the hints pause until another
        // ArmHint.
        if (!_line || _line->Parts().empty()) return;
        if (_hint) {
            _hint->Stop();
            _hint->PathHint(_line->Parent());
        }
    } else {
        const auto live = TapItems();
        if (!live || live->empty()) return;
        auto* first = live->front();
        engine::Vector3 at = first->GetTransform()->Position();
        if (_gameID != 1 && first->GetTransform()->Parent()) at = first->GetTransform()->Parent()->Position();
        if (_hint) {
            _hint->Stop();
            _hint->Show(at);
        }
    }
    ArmHint();
}

void GameController::Destroy()
{
    if (_destroyed) return;
    // Set first, so delayed callbacks that test it return from now on, and a second call does
    // nothing.
    _destroyed = true;
    if (_input) {
        _input->OnMove.Remove(this, &GameController::Move);
        _input->OnTap.Remove(this, &GameController::Tap);
    }
    engine::Log::Info("[OnDestroy]");
    _hintDelay.Cancel();
    if (_voice) _voice->Close();
    TapKit::Release(_hint);
    TapKit::Release(_creator);
    TapKit::Release(_line);
    TapKit::Release(_char);
    TapKit::Release(_finish);
    // Cleared, not dropped; HideBlast would take an empty list for a won game, but it returns
    // earlier because _creator is gone.
    if (_tapItems) _tapItems->clear();
    _gameStarted = false;
    _input.reset();
    _canvas = nullptr;
    _tapContainer = nullptr;
}

void GameController::OnDestroy()
{
    // Covers a scene closed before GameOver: the delay and the blinds' events must not call into a
    // destroyed controller.
    _hintDelay.Cancel();
    if (_voice) _voice->Close();
    if (_ui) {
        _ui->OnHide.Remove(this, &GameController::BlindsHandler);
        _ui->OnShow.Remove(this, &GameController::ChangeScene);
        _ui->OnShow.Remove(this, &GameController::GameOver);
    }
}

} // namespace GameContents::OblasterCompany_tracing_0457a44a
