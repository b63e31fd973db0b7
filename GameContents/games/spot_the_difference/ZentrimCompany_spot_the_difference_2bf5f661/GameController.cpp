/*
 * Runs a game of finding differences between two pictures. A press on an area goes to Spot, which
 * ticks the area and its twin, fills a progress dot and hands the count so far to the controller;
 * that starts either the praise and next task or the outro. Both share round, the number found,
 * which Spot raises last. Waits, speech and hints are routines of the controller, so StopHint,
 * called first on a press, ends them together, and tempCount tells a waiting routine that a newer
 * find has overtaken it.
 */
#include "GameContents/games/spot_the_difference/ZentrimCompany_spot_the_difference_2bf5f661/GameController.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661 {
namespace {

float ClipLength(const NamedSoundTable::Sound* row) { return row ? engine::ClipSeconds(row->clip) : 0.0f; }

} // namespace

void Spot::Start() { gameController = engine::SceneObject::FindObjectOfType<GameController>(); }

void Spot::OnPointerDown(engine::PointerEventData&)
{
    GameController* game = gameController.Get();
    if (!game) return;
    game->StopHint();
    const float y = GetTransform()->Position().y;
    // Twins are matched by exactly equal y, the pressed area included: a press at y 3 ticks both
    // areas at y 3 and passes one at 1.8. Different differences therefore need different heights.
    // The loop runs over a copy of the list.
    for (auto& image : Objects(game->spotsList)) {
        if (!image || image->GetTransform()->Position().y != y) continue;
        auto* spot = image->GetComponent<Spot>();
        if (tick) {
            engine::SceneObject* mark = engine::Instantiate(tick.Get(), image->GetTransform()->Position(), engine::Quaternion::Identity());
            mark->SetActive(true);
            auto* sprite = mark->GetComponent<engine::SpriteRenderer>();
            if (sprite) {
                sprite->SetSortingOrder(1);
                engine::Color c = sprite->GetColor();
                c.a = 0;
                sprite->SetColor(c);
            }
            mark->GetTransform()->SetLocalScale({0.1f, 0.1f, 0.1f});
            engine::DOScale(mark->GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
            if (sprite) engine::DOFade(sprite, 1.0f, 0.3f);
        }
        // The place cannot be found again, and the hint passes it by.
        if (spot) engine::Object::Destroy(spot);
    }
    // Still the count before this find, so it serves as a zero-based index: with two found, the
    // third place is filled. Dots follow the order of finding, not which difference it was.
    const int found = game->round;
    if (found >= 0 && size_t(found) < game->dotsList.size() && game->dotsList[size_t(found)] && game->dot) {
        engine::SceneObject* filled = engine::Instantiate(
            game->dot.Get(), game->dotsList[size_t(found)]->GetTransform()->LocalPosition(), engine::Quaternion::Identity());
        filled->SetActive(true);
        if (auto* sprite = filled->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(2);
    } else {
        engine::Log::Warning("[Spot] no dot place for difference " + std::to_string(found));
    }
    engine::Log::Info(std::to_string(found) + " and " + std::to_string(found));
    CheckRound();
    // Raised last, because the dot index and RoundFound, which adds one itself, both need the old
    // count.
    game->round += 1;
}

void Spot::CheckRound()
{
    if (GameController* game = gameController.Get()) game->RoundFound(game->round);
}

void GameController::Start()
{
    _repeat.Subscribe();
    StartRoutine(PlayIntroAndFirstTask());
    if (auto* audio = _audioManager.Get()) audio->PlayAudio("bg");
}

void GameController::PlayTap()
{
    if (auto* audio = _audioManager.Get()) audio->PlayAudio("tap");
}

const NamedSoundTable::Sound* GameController::GetSoundByName(const std::string& name) const
{
    auto* audio = _audioManager.Get();
    if (!audio) return nullptr;
    const NamedSoundTable::Sound* found = nullptr;
    // No break on a match, so the last of several equal names wins. The pointer leads into the
    // table's own vector and holds only while that vector is unchanged.
    for (const auto& row : audio->sounds)
        if (row.name == name) found = &row;
    return found;
}

engine::Routine GameController::PlayIntroAndFirstTask()
{
    auto* audio = _audioManager.Get();
    if (audio) {
        audio->StopAllAudio();
        audio->PlayTask("intro");
    }
    // The wait is as long as row 0, whatever its name, so the order of the table sets when the
    // first task is spoken.
    if (tempCount == 0) co_await engine::WaitForSeconds{audio && !audio->sounds.empty() ? ClipLength(&audio->sounds[0]) : 0.0f};
    if (tempCount != 0) co_return;
    StartHint();
    if (auto* a = _audioManager.Get()) a->PlayTask("round-1");
}

void GameController::RoundFound(int foundBefore)
{
    StartHint();
    PlayTap();
    const int n = foundBefore + 1;
    // With three differences, finds 1 and 2 start a round end and find 3 the outro; with six,
    // finds 1 to 5 and then 6.
    if (n >= 1 && n <= 5 && differencesCount > n) StartRoutine(PlayRoundEnd(n));
    else if (n >= 3 && n <= 6 && differencesCount == n) StartRoutine(PlayOutro());
}

engine::Routine GameController::PlayRoundEnd(int n)
{
    tempCount = n;
    engine::Tweens::KillTarget(GetTransform());
    auto* audio = _audioManager.Get();
    if (audio) audio->StopAllAudio();
    if (n == 1) {
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
    }
    if (audio) {
        audio->PlayAudio("compliment-" + std::to_string(n));
        audio->PlayAudio("right");
    }
    co_await engine::WaitForSeconds{2.0f};
    // A newer find puts its own number in tempCount: if the second comes while round end 1 waits,
    // 2 differs from 1 and round-2 stays unspoken.
    if (tempCount == n)
        if (auto* a = _audioManager.Get()) a->PlayTask("round-" + std::to_string(n + 1));
}

engine::Routine GameController::PlayOutro()
{
    // Touch is off until the closing voice is over, since a press would reach StopHint and stop
    // this routine before it triggers the finish.
    EnableTouch(false);
    if (auto* cursor = _cursor.Get()) cursor->SetActive(false);
    tempCount = 6;
    if (auto* audio = _audioManager.Get()) {
        audio->StopAllAudio();
        audio->PlayTask("outro");
        audio->PlayAudio("right");
    }
    const NamedSoundTable::Sound* outro = GetSoundByName("outro");
    if (!outro) engine::Log::Warning("[GameController] the table has no \"outro\": the game ends at once");
    co_await engine::WaitForSeconds{ClipLength(outro)};
    EnableTouch(true);
    _repeat.Unsubscribe();
    GameEventManager::TriggerFinish();
    engine::Log::Info("You win!");
}

void GameController::OnRepeat()
{
    _repeat.Unsubscribe();
    if (auto* audio = _audioManager.Get()) audio->PlayTask("round-" + std::to_string(round + 1));
    // The 2 s delay ends with the controller, so no handler comes back for a game that is gone.
    engine::Ref<GameController> self = this;
    engine::Tweens::DelayedCall(
        2.0f,
        [self] {
            if (self) self->_repeat.Subscribe();
        },
        false)
        .SetLink(GetSceneObject());
}

void GameController::StopHint()
{
    // Stops the intro and round-end waits along with the hint: a press on the background within 2
    // s of a find also cancels the next task.
    StopAllRoutines();
    if (auto* cursor = _cursor.Get()) cursor->SetActive(false);
}

// Does not end a loop already running, so StopHint has to come first or two loops would move the
// one cursor.
void GameController::StartHint() { StartRoutine(ShowHint()); }

void GameController::OnPointerDown(engine::PointerEventData&)
{
    if (auto* cursor = _cursor.Get()) cursor->SetActive(false);
    StopHint();
}

void GameController::OnPointerUp(engine::PointerEventData&)
{
    engine::Log::Info("UP");
    StartHint();
}

engine::Routine GameController::ShowHint()
{
    while (true) {
        engine::Log::Info("cursor");
        co_await engine::WaitForSeconds{8.0f};
        engine::SceneObject* cursor = _cursor.Get();
        // The wait stands at the top of the loop, so without a cursor this tries again after 8 s
        // instead of spinning.
        if (!cursor) continue;
        cursor->SetActive(true);
        engine::Vector3 target{100, 100, 100};
        if (!spotsList.empty()) {
            // A found area keeps its place in the list but loses its Spot, so a draw can hit one;
            // then the first open area is taken. With areas listed in pairs and only the first
            // difference found, draws 0 and 1 both lead to index 2.
            const auto& drawn = spotsList[size_t(engine::Random::Range(0, int(spotsList.size())))];
            if (drawn && drawn->GetComponent<Spot>() && !drawn->GetComponent<Spot>()->IsDestroying()) {
                target = drawn->GetTransform()->Position();
            } else {
                for (auto& image : spotsList)
                    if (image && image->GetComponent<Spot>() && !image->GetComponent<Spot>()->IsDestroying()) {
                        target = image->GetTransform()->Position();
                        break;
                    }
            }
        }
        cursor->GetTransform()->SetPosition(target);
        FillTheRowBase::SetAnimation(cursor, 0, "tap");
        ObjectRef hand = cursor;
        // Release comes after 1.5 s and hiding 0.2 s later, 1.7 s in all, before the next 8 s wait
        // ends.
        FillTheRowBase::DelayedStepToOrigin(GetTransform(), 1.5f, [hand] {
            if (!hand) return;
            FillTheRowBase::SetAnimation(hand.Get(), 0, "release");
            FillTheRowBase::DelayedStep(hand->GetTransform(), 0.2f, [hand] {
                if (hand) hand->SetActive(false);
            });
        });
    }
}

} // namespace GameContents::ZentrimCompany_spot_the_difference_2bf5f661
