/*
 * Shows and hides a level's picture and its phrase picture with scale and fade tweens, and tells
 * the caller through a callback when each is over. LetterGame deactivates each shape at the start,
 * then calls Appear, ShowPhrase and Disappear from its level routines and waits on those
 * callbacks. The whole-word form takes a shorter path with scaling alone. Each of these entries
 * takes the settings afresh first, so the tweens can read Se without a check.
 */
#include "GameContents/kits/phonics/FinalShape.h"
#include "GameContents/kits/phonics/GeneralSounds.h"
#include "GameContents/kits/phonics/LetterGame.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <cctype>

namespace GameContents::Phonics {

using LessonTemplate::SoundManager;

namespace {
void SetImageAlpha(engine::Image* image, float a)
{
    if (!image) return;
    auto c = image->Color();
    c.a = a;
    image->SetColor(c);
}
} // namespace

// The two lists must run in step, and the hidden index must lie from 0 to the count less one. With
// three letters, 2 passes and 3 does not.
bool FinalShape::IsWellFormed() const
{
    return !_myLetterTypes.empty() && _myPhoneticNames.size() == _myLetterTypes.size() && _hiddenLetterIndex >= 0 &&
           _hiddenLetterIndex < LetterSoundsCount();
}

// Leaves Se filled in every case: from the scene's settings, else from what it held before, else
// from defaults.
void FinalShape::TakeSettings()
{
    if (auto* s = Settings::Inst()) Se = s->FinalShapeSettings;
    if (!Se) Se = std::make_shared<FinalShapeSettings>();
}

void FinalShape::Deactivate()
{
    GetSceneObject()->SetActive(false);
    if (_myPhraseImg) _myPhraseImg->GetSceneObject()->SetActive(false);
    TakeSettings();
}

namespace {
// With no game in the scene this is false, and the picture gets its sound and fade.
bool PlainPicture()
{
    auto* game = LetterGame::Inst();
    return game && game->_form == PhonicsForm::WholeWord;
}
} // namespace

void FinalShape::Appear(Callback callback)
{
    TakeSettings();
    if (PlainPicture()) {
        // The whole-word form's picture only grows in, with no sound or fade.
        GetSceneObject()->SetActive(true);
        GetTransform()->SetLocalScale({0, 0, 0});
        engine::DOScale(GetTransform(), 1.0f, Se->_maxScaleTime).SetEase(Se->_maxScaleEase).OnComplete([callback] {
            if (callback) callback();
        });
        return;
    }
    PlayGeneral(&LessonTemplate::SoundsGen::_pictureAppear);
    GetSceneObject()->SetActive(true);
    if (_myImage) {
        // The alpha starts from zero so that the fade has its full way to go.
        SetImageAlpha(_myImage.Get(), 0);
        engine::DOFade(_myImage.Get(), 1.0f, Se->_maxScaleTime);
    }
    GetTransform()->SetLocalScale({0, 0, 0});
    engine::DOScale(GetTransform(), 1.0f, Se->_maxScaleTime).SetEase(Se->_maxScaleEase).OnComplete([callback] {
        if (callback) callback();
    });
}

void FinalShape::ShowPhrase(Callback callback)
{
    TakeSettings();
    PlayGeneral(&LessonTemplate::SoundsGen::_objectAppear);
    // Without a phrase picture the callback runs at once, inside this call, so a caller waiting
    // for it is not held up.
    if (!_myPhraseImg) {
        if (callback) callback();
        return;
    }
    _myPhraseImg->GetSceneObject()->SetActive(true);
    auto* t = _myPhraseImg->GetTransform();
    t->SetLocalScale({0, 0, 0});
    engine::DOScale(t, 1.0f, Se->_wordAppearTime).SetEase(Se->_wordAppearEase).OnComplete([callback] {
        if (callback) callback();
    });
    SetImageAlpha(_myPhraseImg.Get(), 0);
    engine::DOFade(_myPhraseImg.Get(), 1.0f, Se->_wordFadInTime);
}

void FinalShape::Disappear(Callback callback)
{
    TakeSettings();
    if (PlainPicture()) {
        engine::Ref<FinalShape> self = this;
        engine::DOScale(GetTransform(), 0.0f, Se->_minScaleTime).SetEase(Se->_minScaleEase).OnComplete([self, callback] {
            if (callback) callback();
            if (self) self->GetSceneObject()->SetActive(false);
        });
        return;
    }
    PlayGeneral(&LessonTemplate::SoundsGen::_pictureHide);
    if (_myPhraseImg) {
        engine::DOScale(_myPhraseImg->GetTransform(), Se->_disappearScale, Se->_disappearTime).SetEase(Se->_disappearEase);
        engine::DOFade(_myPhraseImg.Get(), 0.0f, Se->_disappearTime);
    }
    if (_myImage) engine::DOFade(_myImage.Get(), 0.0f, Se->_disappearTime);
    engine::Ref<FinalShape> self = this;
    engine::DOScale(GetTransform(), Se->_disappearScale, Se->_disappearTime)
        .SetEase(Se->_disappearEase)
        .OnComplete([self, callback] {
            // The callback runs before the shape is switched off and may destroy it, so the
            // reference is tested afterwards.
            if (callback) callback();
            if (self) self->GetSceneObject()->SetActive(false);
        });
}

// "Cat" gives the names "C", "a", "t" and the types C, A, T; a character that matches no type's
// name gets A. The hidden index is left alone, so a shorter word can put it out of range.
void FinalShape::FixLetterTypes()
{
    _myPhoneticNames.clear();
    _myLetterTypes.clear();
    for (char ch : _myWord) {
        _myPhoneticNames.emplace_back(1, ch);
        LetterType letter = LetterType::A;
        // toupper is undefined for negative values, which a plain char can hold.
        const std::string upper(1, char(std::toupper(static_cast<unsigned char>(ch))));
        for (const auto& n : EnumNames(LetterType{}))
            if (upper == n.name) letter = static_cast<LetterType>(n.value);
        _myLetterTypes.push_back(letter);
    }
}

} // namespace GameContents::Phonics
