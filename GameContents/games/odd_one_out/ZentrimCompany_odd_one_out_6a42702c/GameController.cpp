/*
 * Runs three rounds in which copies of one template drop into the slots with one copy of another,
 * and the player presses the one that differs. NextRound picks both templates through Shuffle,
 * drops the copies and opens input after the intro; a right press closes input and leads through
 * tween callbacks to EndRound, which clears the slots and starts NextRound again or finishes. The
 * odd copy is recognised by name, which equals that of _randomItem. Update counts idle time in
 * timer, and at 8 seconds ShowHint points at the odd copy.
 */
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_6a42702c/GameController.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>

namespace GameContents::ZentrimCompany_odd_one_out_6a42702c {
namespace {

} // namespace

void GameController::Start()
{
    EnableTouch(false);
    Play("bg");
    // NextRound adds 1 before it uses the number, so -1 makes the first round 0. Input stays
    // closed until NextRound opens it.
    _round = -1;
    MeasureView();
    StartRoutine(NextRound());
    _repeat.Subscribe();
}

void GameController::StartTimer()
{
    timerStart = true;
    timer = 0;
}

// Only halts the count; timer keeps its value, and StartTimer is what begins again from 0.
void GameController::StopTimer() { timerStart = false; }

void GameController::RestartTimer() { timer = 0; }

void GameController::Play(const std::string& name)
{
    if (auto* audio = _audioManager.Get()) audio->PlayAudio(name, 1.0f);
}

float GameController::LengthOf(const std::string& name)
{
    auto* audio = _audioManager.Get();
    auto clip = audio ? audio->GetSoundByName(name) : nullptr;
    return engine::ClipSeconds(clip);
}

// Chooses the round's repeated template, _sameItem, and its odd one, _randomItem. In roundA the
// odd one comes from the other topic, in roundB the repeated one comes from _oneMoreTopicItems,
// and otherwise both come from the current topic. With a and b left at -1 neither special case
// applies, as rounds count from 0.
void GameController::Shuffle(int roundA, int roundB)
{
    FillTheRowBase::ShuffleAnyIndex(_otherTopicItems);
    FillTheRowBase::ShuffleAnyIndex(_oneMoreTopicItems);
    const int count = int(_currentTopicItems.size());
    if (_round == roundA && count > 0 && !_otherTopicItems.empty()) {
        _sameItem = _currentTopicItems[size_t(engine::Random::Range(0, count))];
        _randomItem = _otherTopicItems[0];
    } else if (_round == roundB && !_oneMoreTopicItems.empty() && count > 0) {
        _sameItem = _oneMoreTopicItems[0];
        _randomItem = _currentTopicItems[0];
    } else if (count >= 2) {
        // The front template is used up, so a later round repeats another one. The odd one is
        // picked before the erase, which shifts the indexes. In letter mode A, B, C, D gives the
        // pairs A/B, B/C and C/D over three rounds, so four entries are needed if every round
        // comes here.
        _sameItem = _currentTopicItems[0];
        _randomItem = LetterMode() ? _currentTopicItems[1] : _currentTopicItems[size_t(engine::Random::Range(1, count))];
        _currentTopicItems.erase(_currentTopicItems.begin());
    } else {
        engine::Log::Warning("[GameController] round " + std::to_string(_round) + " has no pair of templates");
        _sameItem = _randomItem = {};
    }
}

// Picks at random among palette indexes not yet in previousSelections; the caller must record the
// result there. A used-up palette gives 0, so colours then repeat, and an empty one gives -1,
// which Tint takes as "leave the colour alone".
int GameController::GetRandomIndex()
{
    std::vector<int> free;
    for (int i = 0; i < int(myColor.size()); ++i)
        if (std::find(previousSelections.begin(), previousSelections.end(), i) == previousSelections.end()) free.push_back(i);
    if (free.empty()) {
        engine::Log::Warning("[GameController] the palette is used up");
        return myColor.empty() ? -1 : 0;
    }
    return free[size_t(engine::Random::Range(0, int(free.size())))];
}

engine::Routine GameController::NextRound()
{
    timerStart = false;
    _round += 1;
    Shuffle(a, b);
    _oddPlaced = false;
    previousSelections.clear();
    co_await engine::WaitForSeconds{1.0f};
    const std::string intro = "intro-" + std::to_string(_round + 1);
    Play(intro);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    engine::Ref<GameController> self = this;
    // These nested steps run beside the drop loop below rather than holding it up. Input opens
    // when the task voice begins, but the repeat button and the idle count wait until that voice
    // has ended. Each step checks self, as the controller may be gone by then.
    FillTheRowBase::DelayedStepToOrigin(GetTransform(), LengthOf(intro) + 0.5f, [self] {
        if (!self) return;
        self->Play("round-task");
        self->EnableTouch(true);
        FillTheRowBase::DelayedStepToOrigin(self->GetTransform(), self->LengthOf("round-task"), [self] {
            if (!self) return;
            GameEventManager::TriggerHideIconMegafone();
            GameEventManager::TriggerShowButtonRepetition();
            self->timerStart = true;
            self->timer = 0;
        });
    });
    for (size_t j = 0; j < _positions.size(); ++j) {
        co_await engine::WaitForSeconds{0.35f};
        const bool last = j + 1 == _positions.size();
        bool odd = false;
        // Each slot has an even chance until the odd copy is placed, and the last slot takes it
        // for certain if it is still due. With four slots the chances are 1/2, 1/4, 1/8 and 1/8.
        if (!_oddPlaced) odd = last || engine::Random::Range(0, 2) == 0;
        Create(j, odd, j == 0);
        Play("appear");
    }
}

void GameController::Tint(engine::SceneObject* object)
{
    const int index = GetRandomIndex();
    if (index < 0) return;
    previousSelections.push_back(index);
    const engine::Color color = myColor[size_t(index)];
    if (auto* own = FillTheRowBase::OwnSpriteOf(object)) own->SetColor(color);
    if (engine::Transform* image = object->GetTransform()->Find("image"))
        if (auto* sprite = FillTheRowBase::OwnSpriteOf(image->GetSceneObject())) sprite->SetColor(color);
    // The object's own sprite ends at half brightness while the "image" child keeps the full
    // colour, so the two stay distinguishable: 0.8, 0.4, 0.2 becomes 0.4, 0.2, 0.1, with alpha
    // unchanged.
    if (auto* own = FillTheRowBase::OwnSpriteOf(object)) own->SetColor({color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, color.a});
}

void GameController::Create(size_t slot, bool odd, bool fromBelow)
{
    engine::SceneObject* original = odd ? _randomItem.Get() : _sameItem.Get();
    engine::Transform* place = _positions[slot].Get();
    if (!original || !place) {
        engine::Log::Warning("[GameController] slot " + std::to_string(slot) + " gets nothing");
        return;
    }
    const engine::Vector3 at = place->Position();
    // The copy starts one _height away from its slot, below it for the first slot and above it for
    // the others, and the move further down brings it in.
    const engine::Vector3 from = at + engine::Vector3{0, fromBelow ? -_height : _height, 0};
    const float tilt = randomRotationValue.empty()
                           ? 0.0f
                           : float(randomRotationValue[size_t(engine::Random::Range(0, int(randomRotationValue.size())))]);
    engine::SceneObject* copy = engine::Instantiate(original, from, engine::Quaternion::Euler({0, 0, tilt}));
    copy->SetActive(true);
    float scale = 0.5f;
    if (!odd && LetterMode()) {
        Tint(copy);
        scale = 0.7f;
    } else if (odd && LetterMode() && copy->GetTransform()->Find("image")) {
        Tint(copy);
    }
    copy->GetTransform()->SetLocalScale({scale, scale, scale});
    engine::DOMove(copy->GetTransform(), at, 0.5f).SetEase(engine::Ease::OutBack);
    FillTheRowBase::AddFittedCollider(copy);
    auto sprites = copy->GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (auto* own = FillTheRowBase::OwnSpriteOf(copy)) own->SetSortingOrder(10);
    if (sprites.size() > 1) sprites[1]->SetSortingOrder(9);
    // OnPointerDown and ShowHint compare names with _randomItem, so a copy must carry exactly its
    // template's name.
    copy->SetName(original->Name());
    copy->GetTransform()->SetParent(GetTransform());
    _roundItems.emplace_back(copy);
    // Set only once a copy really exists; after the early return above, NextRound still counts the
    // odd one as due.
    if (odd) _oddPlaced = true;
}

void GameController::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::SceneObject* pressed = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!pressed) return;
    timer = 0;
    if (auto* cursor = _cursor.Get()) cursor->SetActive(false);
    if (_randomItem && pressed->Name() == _randomItem->Name()) {
        // The step waiting for the task voice to end may still be pending; left alone, it would
        // show the repeat button and start the idle count while the round is being cleared.
        FillTheRowBase::CancelSteps(GetTransform());
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        EnableTouch(false);
        Play("right");
        auto* t = pressed->GetTransform();
        engine::DORotate(t, {0, 0, 0}, 0.15f);
        engine::Ref<GameController> self = this;
        ObjectRef held = pressed;
        // The right object shrinks for 0.15 seconds, then fades for 0.5, and only then does done
        // praise the player and start EndRound. Without a sprite of its own there is nothing to
        // fade, so done runs at once.
        engine::DOScale(t, 0.6f, 0.15f).SetEase(engine::Ease::OutBack).OnComplete([self, held] {
            if (!self || !held) return;
            auto* sprite = FillTheRowBase::OwnSpriteOf(held.Get());
            auto done = [self, held] {
                if (!self) return;
                if (auto* audio = self->_audioManager.Get()) audio->StopAllAudio();
                self->Play("compliment-" + std::to_string(self->_round + 1));
                if (held) {
                    // Taken out of the list before it is destroyed, so EndRound spends no leaving
                    // sound or wait on it.
                    std::erase_if(self->_roundItems, [&](const ObjectRef& o) { return o == held; });
                    engine::Object::Destroy(held.Get());
                }
                self->StartRoutine(self->EndRound());
            };
            if (sprite) engine::DOFade(sprite, 0.0f, 0.5f).SetEase(engine::Ease::InExpo).OnComplete(done);
            else done();
        });
        return;
    }
    Play("wrong");
    float tilt = pressed->GetTransform()->LocalEulerAngles().z;
    // Brings a negative angle into the 0 to 360 range, so -5 becomes 355.
    if (tilt < 0) tilt += 360;
    WrongAnimation(pressed, tilt);
}

void GameController::OnPointerUp(engine::PointerEventData&) { timer = 0; }

// Input stays closed until the shake ends; otherwise a second press would read a half-turned angle
// and pass it on as the resting one.
void GameController::WrongAnimation(engine::SceneObject* go, float temp)
{
    EnableTouch(false);
    engine::Ref<GameController> self = this;
    FillTheRowBase::ShakeTurn(go, temp, 5).OnComplete([self] {
        if (self) self->EnableTouch(true);
    });
}

engine::Routine GameController::EndRound()
{
    // Walks a copy of the list, since the routine is suspended between objects and a change to
    // _roundItems in that time would upset the loop.
    for (auto& object : Objects(_roundItems)) {
        if (object) {
            Play("leave");
            const engine::Vector3 at = object->GetTransform()->Position();
            engine::DOMove(object->GetTransform(), {at.x, at.y + _height, 0}, 0.5f).SetEase(engine::Ease::InBack);
        }
        co_await engine::WaitForSeconds{0.3f};
    }
    // Lets the last 0.5 second move finish before anything is destroyed. With three objects the
    // last one starts at 0.6 seconds and arrives at 1.1, and the destruction comes at 1.4.
    co_await engine::WaitForSeconds{0.5f};
    for (auto& object : _roundItems)
        if (object) engine::Object::Destroy(object.Get());
    _roundItems.clear();
    // Rounds 0 and 1 lead on to another; after round 2 the game finishes.
    if (_round <= 1) {
        if (engine::SceneObject* cover = _bgFade.Get()) {
            if (auto* image = cover->GetComponent<engine::Image>()) {
                engine::Ref<engine::Image> held = image;
                engine::DOFade(image, 1.0f, 0.5f).OnComplete([held] {
                    if (held) engine::DOFade(held.Get(), 0.0f, 0.5f);
                });
            } else if (auto* sprite = FillTheRowBase::OwnSpriteOf(cover)) {
                engine::Ref<engine::SpriteRenderer> held = sprite;
                engine::DOFade(sprite, 1.0f, 0.5f).OnComplete([held] {
                    if (held) engine::DOFade(held.Get(), 0.0f, 0.5f);
                });
            }
        }
        // Started while the cover is still fading: NextRound first waits 1 second, as long as the
        // 0.5 in and 0.5 out together, so new objects drop once the cover is clear.
        StartRoutine(NextRound());
        co_return;
    }
    timerStart = false;
    EnableTouch(true);
    engine::Log::Info("The End!");
    GameEventManager::TriggerFinish();
    GameEventManager::TriggerHideButtonRepetition();
    _repeat.Unsubscribe();
}

void GameController::OnRepeat()
{
    // The round is noted because it can change during the 3 seconds. If it has, the handler still
    // comes back, but the icon and button are left to the new round's own steps.
    const int remembered = _round;
    _repeat.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    Play("round-task");
    // The 3 s wait ends with the controller: a game that is gone gets no handler back.
    engine::Ref<GameController> self = this;
    engine::Tweens::DelayedCall(
        3.0f,
        [self, remembered] {
            if (!self) return;
            self->_repeat.Subscribe();
            if (self->_round == remembered) {
                GameEventManager::TriggerHideIconMegafone();
                GameEventManager::TriggerShowButtonRepetition();
            }
        },
        false)
        .SetLink(GetSceneObject());
}

void GameController::Update()
{
    // The check comes before the addition, so a hint appears on the frame after the count reaches
    // 8.
    if (timer >= 8.0f) ShowHint();
    if (timerStart) timer += engine::Time::DeltaTime();
}

void GameController::ShowHint()
{
    engine::SceneObject* odd = nullptr;
    for (auto& object : _roundItems)
        if (object && _randomItem && object->Name() == _randomItem->Name()) {
            odd = object.Get();
            break;
        }
    // Returns without touching timer, so Update tries again on the next frame; only a hint that
    // was shown starts a new count of 8 seconds.
    if (!odd || !_cursor) return;
    engine::Log::Info("cursor");
    _cursor->GetTransform()->SetPosition(odd->GetTransform()->Position());
    _cursor->SetActive(true);
    FillTheRowBase::TapAndRelease(GetTransform(), _cursor.Get());
    timer = 0;
}

} // namespace GameContents::ZentrimCompany_odd_one_out_6a42702c
