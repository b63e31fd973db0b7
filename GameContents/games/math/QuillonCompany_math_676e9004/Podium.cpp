/*
 * Gives a podium its snap point, closes it once it is filled and plays its clips one after another
 * on a press. _playingSounds is shared by all podiums and turns away a press while one speaks;
 * _speaking marks the podium that raised it.
 */
#include "GameContents/games/math/QuillonCompany_math_676e9004/Podium.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::QuillonCompany_math_676e9004 {

engine::RectTransform* Podium::CheckRt() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }

engine::Vector2 Podium::SnapPosition() const
{
    // Falls back to the podium's own position without a _snapTransform.
    const auto p = (_snapTransform ? _snapTransform.Get() : GetTransform())->Position();
    return {p.x, p.y};
}

void Podium::SetDone()
{
    for (auto* collider : GetComponents<engine::Collider2D>()) collider->SetEnabled(false);
    _isDone = true;
}

void Podium::PlayMySoundsButton()
{
    if (_playingSounds || !enable) return;
    StartRoutine(PlaySoundsCrtn());
    if (auto* hints = LessonTemplate::HintsManager::Inst()) hints->ResetHintTimer();
}

engine::Routine Podium::PlaySoundsCrtn()
{
    _playingSounds = true;
    _speaking = true;
    for (const auto& clip : _mySounds) {
        LessonTemplate::SoundManager::Play(clip);
        co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    }
    _speaking = false;
    _playingSounds = false;
}

void Podium::StopSpeaking()
{
    // The shared flag is lowered just by the podium that raised it; an idle one going off must not
    // end another's turn.
    if (_speaking) _playingSounds = false;
    _speaking = false;
}

} // namespace GameContents::QuillonCompany_math_676e9004
