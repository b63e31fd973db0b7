/*
 * Runs the press, click and read-out behaviour that number and sign tiles share. A piece works in
 * one of two modes: with `_denotesOnClick` set, ClickMe starts DenoteByClick and the pointer
 * handlers return at once; otherwise OnPointerDown zooms and speaks, and OnPointerUp puts the
 * scale back. Both modes speak through PlaySoundCrtn, whose callback marks the end of the sound.
 * Without settings the zoom factor is 1 and the punch is left out, but callbacks still run.
 */
#include "GameContents/kits/math_kit/row/RowPiece.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/math_kit/core/EquationLesson.h"
#include "GameContents/kits/math_kit/core/PopAppear.h"
#include "GameContents/kits/math_kit/core/Settings.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::MathKit {

engine::Vector2 RowPiece::SnapPosition() const
{
    auto p = GetTransform()->Position();
    return {p.x, p.y};
}

void RowPiece::Start()
{
    // In the restart-only mode `_baseScale` keeps its unit default, so a release sets scale 1
    // whatever the piece started with.
    if (!_pressRestartsHintsOnly) _baseScale = GetTransform()->LocalScale();
}

void RowPiece::SetColors(engine::Color inside, engine::Color outline)
{
    if (auto* image = InsideImage()) image->SetColor(inside);
    if (_myOutlineImg) _myOutlineImg->SetColor(outline);
}

void RowPiece::DenoteAuto(Callback callback)
{
    auto* settings = Settings::Inst();
    if (!settings || !settings->NS) {
        if (callback) callback();
        return;
    }
    const auto& ns = *settings->NS;
    engine::DOPunchPosition(GetTransform(), ns.PunchDir(), ns.PunchTime(), ns.PunchVibrato(), 1, false)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

void RowPiece::PopAppear(Callback finishCallback)
{
    MathKit::PopAppear(this, std::move(finishCallback));
}

engine::Routine RowPiece::PlaySoundCrtn(Callback callback)
{
    LessonTemplate::SoundManager::Play(_mySound);
    // The end of the sound is timed by the clip's length, not reported by the sound manager.
    const float length = engine::ClipSeconds(_mySound);
    co_await engine::WaitForSeconds{length};
    if (callback) callback();
}

void RowPiece::ClickZoom(float& perc, float& seconds) const
{
    auto* settings = Settings::Inst();
    perc = settings && settings->NS ? settings->NS->ZoomMaxPerc() : 1.0f;
    seconds = settings && settings->NS ? settings->NS->ZoomMaxTime() : 0.0f;
}

void RowPiece::ClickMe()
{
    if (!_denotesOnClick || !_clickAllowed) return;
    // Closed before the routine starts and reopened by its callback, so clicks made while the
    // piece still speaks or zooms are dropped.
    _clickAllowed = false;
    engine::Ref<RowPiece> self = this;
    StartRoutine(DenoteByClick([self] {
        if (self) self->_clickAllowed = true;
    }));
    if (auto* hints = LessonTemplate::HintsManager::Inst()) hints->ResetHintTimer();
}

engine::Routine RowPiece::DenoteByClick(Callback callback)
{
    if (!_denotesOnClick) co_return;
    // Sound and zoom run side by side and the callback waits for the longer one: with a 1.2 s clip
    // and a 0.3 s hold, the scale drops back at 0.3 s and the callback comes after about 1.2 s.
    // The flag is shared because the sound's callback and this routine both hold it.
    auto played = std::make_shared<bool>(false);
    StartRoutine(PlaySoundCrtn([played] { *played = true; }));
    float perc = 1, seconds = 0;
    ClickZoom(perc, seconds);
    GetTransform()->SetLocalScale({perc, perc, perc});
    co_await engine::WaitForSeconds{seconds};
    GetTransform()->SetLocalScale({1, 1, 1});
    while (!*played) co_await engine::NextFrame{};
    if (callback) callback();
}

void RowPiece::OnPointerDown(engine::PointerEventData&)
{
    if (_denotesOnClick) return;
    if (auto* hints = LessonTemplate::HintsManager::Inst()) {
        if (_pressRestartsHintsOnly) hints->ResetHintTimer();
        else hints->ResetHintTimerAndPause();
    }
    const float zoom = Settings::Inst() && Settings::Inst()->NS ? Settings::Inst()->NS->ZoomMaxPerc() : 1.0f;
    GetTransform()->SetLocalScale(_baseScale * zoom);
    // A press during the sound still zooms the piece but does not start the sound a second time.
    if (_soundIsPlaying) return;
    _soundIsPlaying = true;
    engine::Ref<RowPiece> self = this;
    StartRoutine(PlaySoundCrtn([self] {
        if (self) self->_soundIsPlaying = false;
    }));
}

void RowPiece::OnPointerUp(engine::PointerEventData&)
{
    if (_denotesOnClick) return;
    // Pairs with the pause made in OnPointerDown; the restart-only mode never paused, so it has
    // nothing to undo.
    if (!_pressRestartsHintsOnly)
        if (auto* lesson = IEquationLesson::Current()) lesson->AskForHintUnpause();
    GetTransform()->SetLocalScale(_baseScale);
}

} // namespace GameContents::MathKit
