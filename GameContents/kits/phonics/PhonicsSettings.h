/*
 * Holds the tunable times, scales and easings of the phonics game as plain data with defaults. The
 * settings classes have no logic of their own; cards, shapes and the game hold them through shared
 * pointers, so a change to one object shows in all its holders. Fields passes each value to a
 * visitor under the name of its member, so renaming a member together with its string changes the
 * name the visitor is given.
 */
#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/drag/InteractableMovableSettings.h"

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::Phonics {

// Values for the draggable letters: the animator controller of their appearance and the scale,
// time and easing of being selected.
class LetterMovableSettings {
public:
    engine::RuntimeAnimatorControllerPtr _appearAnimCntr;
    float _selectScale = 1.2f;
    float _selectTime = 0.3f;
    engine::Ease _selectEase = engine::Ease::Unset;
    // The calls are chained, so a visitor has to return something that can be called the same way
    // again, normally itself.
    template <class V>
    void Fields(V& v)
    {
        v("_appearAnimCntr", _appearAnimCntr)("_selectScale", _selectScale)("_selectTime", _selectTime)(
            "_selectEase", _selectEase);
    }
};

class LetterStillSettings {
public:
    // Covers the swell and the settle together, not each of them: with 1.0 the card is at its
    // largest after half the time and back at its own size at the end.
    float _highlightTime = 0.3f;
    float _highlightScaleMult = 1.2f;
    engine::Ease _hihlightEase = engine::Ease::Unset;
    template <class V>
    void Fields(V& v)
    {
        v("_highlightTime", _highlightTime)("_highlightScaleMult", _highlightScaleMult)("_hihlightEase", _hihlightEase);
    }
};

// Timings of the game's own steps, for both forms in one asset; a level uses those that belong to
// its form.
class GameSettings {
public:
    float _lmAppearDelay = 0.1f;
    float _dropTime = 0.4f;
    float _dropDelay = 0.1f;
    engine::Ease _dropEase = engine::Ease::Unset;
    float _dashableShowTime = 0.5f;
    // The whole-word form's timings.
    float _lmAppearDelayTime = 0.1f;
    float _highlightDelay = 0.2f;
    float _finalFlipDelay = 0.15f;
    float _hideTime = 0.4f;
    engine::Ease _hideEase = engine::Ease::Unset;
    template <class V>
    void Fields(V& v)
    {
        v("_lmAppearDelay", _lmAppearDelay)("_dropTime", _dropTime)("_dropDelay", _dropDelay)("_dropEase", _dropEase)(
            "_dashableShowTime", _dashableShowTime);
        v("_lmAppearDelayTime", _lmAppearDelayTime)("_highlightDelay", _highlightDelay)("_finalFlipDelay", _finalFlipDelay)(
            "_hideTime", _hideTime)("_hideEase", _hideEase);
    }
    // Not the same value as LmAppearDelay below. Both default to 0.1, so a mix-up shows only once
    // one of them is tuned.
    float LmAppearDelayTime() const { return _lmAppearDelayTime; }
    float HighlightDelay() const { return _highlightDelay; }
    float FinalFlipDelay() const { return _finalFlipDelay; }
    float HIdeTime() const { return _hideTime; }
    engine::Ease HideEase() const { return _hideEase; }
    float LmAppearDelay() const { return _lmAppearDelay; }
    float DropTime() const { return _dropTime; }
    float DropDelay() const { return _dropDelay; }
    engine::Ease DropEase() const { return _dropEase; }
    float DashableShowTime() const { return _dashableShowTime; }
};

// Values for the final shape: growing, shrinking, the word's appearance and the disappearance,
// which has a target scale besides its time and easing.
class FinalShapeSettings {
public:
    float _maxScaleTime = 0.4f;
    engine::Ease _maxScaleEase = engine::Ease::Unset;
    float _minScaleTime = 0.4f;
    engine::Ease _minScaleEase = engine::Ease::Unset;
    float _wordAppearTime = 0.4f;
    engine::Ease _wordAppearEase = engine::Ease::Unset;
    float _wordFadInTime = 0.3f;
    float _disappearScale = 0;
    engine::Ease _disappearEase = engine::Ease::Unset;
    float _disappearTime = 0.4f;
    template <class V>
    void Fields(V& v)
    {
        v("_maxScaleTime", _maxScaleTime)("_maxScaleEase", _maxScaleEase)("_minScaleTime", _minScaleTime)(
            "_minScaleEase", _minScaleEase)("_wordAppearTime", _wordAppearTime)("_wordAppearEase", _wordAppearEase)(
            "_wordFadInTime", _wordFadInTime)("_disappearScale", _disappearScale)("_disappearEase", _disappearEase)(
            "_disappearTime", _disappearTime);
    }
};

// Values for a piece of the arrow: the colour change has a time and an easing, the fade only a
// time.
class DashableSettings {
public:
    float _coloringTime = 0.2f;
    engine::Ease _coloringEase = engine::Ease::Unset;
    float _fadeTime = 0.3f;
    template <class V>
    void Fields(V& v)
    {
        v("_coloringTime", _coloringTime)("_coloringEase", _coloringEase)("_fadeTime", _fadeTime);
    }
};

// The phonics game's settings assets, reached through `Settings::Inst()`.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    // No defaults are created for these pointers; each stays null until an asset is assigned.
    std::shared_ptr<LetterMovableSettings> LMSettings;
    std::shared_ptr<LetterStillSettings> LSSettings;
    std::shared_ptr<LessonTemplate::InteractableMovableSettings> InMoSettings;
    // From here on the member hides the type of the same name inside this class, which is why the
    // types are written with their full namespace.
    std::shared_ptr<GameContents::Phonics::GameSettings> GameSettings;
    std::shared_ptr<GameContents::Phonics::FinalShapeSettings> FinalShapeSettings;
    std::shared_ptr<GameContents::Phonics::DashableSettings> DashableSettings;
    template <class V>
    void Fields(V& v)
    {
        v("LMSettings", LMSettings)("LSSettings", LSSettings)("InMoSettings", InMoSettings)("GameSettings", GameSettings)(
            "FinalShapeSettings", FinalShapeSettings)("DashableSettings", DashableSettings);
    }
};

} // namespace GameContents::Phonics
