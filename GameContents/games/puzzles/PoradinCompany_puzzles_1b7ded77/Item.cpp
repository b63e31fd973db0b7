/*
 * Turns one square of the picture and tells the controller whether it stands upright. Scramble and
 * taps both go through Turn, which derives the angle from the quarter count; once the piece has
 * been tapped, the end of a turn leads to CheckItem, which settles lock and size and raises the
 * event. Init has to run first, as it supplies the controller, the player and the id.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/Item.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/AnimationTween.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::PoradinCompany_puzzles_1b7ded77 {

void Item::Init(GameController* controller, PuzzleKit::AudioPlayer* player, int index, bool continueOrStopValue,
                bool sizeBigValue)
{
    gameController = controller;
    audioPlayer = player;
    id = index;
    continueOrStop = continueOrStopValue;
    sizeBig = sizeBigValue;
    interactable = false;
}

void Item::Turn(std::function<void()> done)
{
    // The goal comes from the count, not from the present angle, so a turn cut short leaves no
    // error behind. After quarter 3 the count wraps to 0 and the goal is 0 degrees.
    _quarters = (_quarters + 1) % 4;
    if (done) _waiting.push_back(std::move(done));
    // A turn under way gives way to this one, which ends on the new quarter and runs what both wait for.
    if (_turn.IsValid()) _turn.Kill();
    auto* t = GetTransform();
    const float angle = -90.0f * float(_quarters);
    _turn = AnimationTween::ItemRotation(t, angle).SetLink(GetSceneObject()).OnComplete([this, t, angle] {
        t->SetLocalEulerAngles(engine::Vector3(0, 0, angle));
        // The handle and the list are emptied before the steps run, so a step could start a new
        // turn without its handle being wiped or the list changing under the loop.
        _turn = engine::Tween();
        auto waiting = std::move(_waiting);
        _waiting.clear();
        for (auto& step : waiting) step();
    });
}

engine::Sequence Item::ItemRotationRandom(engine::Transform*, int count)
{
    auto sequence = engine::Sequence::Create();
    for (int i = 0; i < count; ++i) {
        // The 0.5 s wait outlasts the 0.2 s turn, so one piece's scramble turns don't overlap.
        // Started at 3.3 s with three turns, a piece makes its last at 4.8 s.
        sequence.AppendInterval(DURATION_ROTATION).AppendCallback([this] {
            if (auto* player = audioPlayer.Get()) player->Play1Clip(itemSound.flip1Clip, itemSound.volume);
            Turn([this] {
                // A piece the child has already turned is checked again, so a late scramble turn
                // can never leave it locked off upright.
                if (!_tapped) return;
                interactable = true;
                CheckItem();
            });
        });
    }
    return sequence.SetLink(GetSceneObject());
}

void Item::OnPointerDown(engine::PointerEventData&)
{
    if (!interactable || id == kMiddle) return;
    interactable = false;
    _tapped = true;
    if (auto* player = audioPlayer.Get()) player->Play1Clip(itemSound.flip1Clip, itemSound.volume);
    Turn([this] {
        // Set before the check, because CheckItem decides the lock for an upright piece but leaves
        // the flag of a wrong one as it is.
        interactable = true;
        CheckItem();
    });
}

void Item::CheckItem()
{
    auto* controller = gameController.Get();
    if (Upright()) {
        interactable = continueOrStop;
        if (auto* player = audioPlayer.Get()) player->Play2Clip(itemSound.rightClip, itemSound.volume);
        AnimationTween::ItemScale(GetTransform(), kRightScale);
        if (controller) controller->EventItem.Invoke(this, 1);
    } else {
        AnimationTween::ItemScale(GetTransform(), sizeBig ? kRightScale : kWrongScale);
        if (controller) controller->EventItem.Invoke(this, 0);
    }
}

engine::Sequence Item::WinAnimation()
{
    interactable = false;
    auto* t = GetTransform();
    // The return to 1.0 is a tween of its own, so the sequence lasts 0.3 s, not 0.6 s, in the
    // controller's timing.
    return engine::Sequence::Create()
        .Append(engine::DOScale(t, 1.1f, AnimationTween::DURATION_SCALE).SetEase(engine::Ease::OutBack))
        .AppendCallback([t] { engine::DOScale(t, 1.0f, AnimationTween::DURATION_SCALE).SetEase(engine::Ease::OutBack); })
        .SetLink(GetSceneObject());
}

} // namespace GameContents::PoradinCompany_puzzles_1b7ded77
