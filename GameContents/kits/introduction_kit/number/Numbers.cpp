/*
 * Finds the blueprint or name clip for a number and animates numerals and counted objects. A
 * failed lookup is logged and gives null. Appear and Disappear start tweens and return at once,
 * with the finish callback tied to one chosen tween. A counted object goes from Appear to ClickMe,
 * which passes the tap to the lesson; AnimateCounted and ReplaceSmallNumber then give it the
 * counted look, and Disappear takes it away. Times come from NumberSettings.
 */
#include "GameContents/kits/introduction_kit/number/Numbers.h"

#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <string>

namespace GameContents::IntroductionKit {

using LessonTemplate::Layout;

namespace {

// Numbers count from 1 while the list counts from 0: in a list of 10, number 1 gives index 0 and
// 10 gives index 9, while 0 and 11 are logged. T must be constructible from nullptr.
template <class T>
T Entry(const std::vector<T>& list, int number, const char* what)
{
    if (number < 1 || number > int(list.size())) {
        engine::Log::Error(std::string("NumberPrefsSO: no ") + what + " for " + std::to_string(number));
        return nullptr;
    }
    return list[std::size_t(number - 1)];
}

// Takes the getter as a member pointer, so one function serves both the appear and the disappear
// sound. Without the sounds or their G, Play is given an empty clip.
void PlayGen(const engine::AudioClipPtr& (LessonTemplate::SoundsGen::*get)() const)
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    LessonTemplate::SoundManager::Play(sounds && sounds->G ? (sounds->G.get()->*get)() : nullptr);
}

} // namespace

namespace {
// Finds a numeral by the number it carries, whatever its place. If the list carries 3, 1, 2,
// asking for 2 gives the third blueprint, where Entry would give the second. The first match wins,
// and the component name must equal the one set in Register.cpp.
Blueprint ByNumber(const std::vector<Blueprint>& list, int number, const char* component, const char* what)
{
    if (auto found = FindByRootField(list, std::string("IntroductionKit.") + component, "_myNumber", number)) return found;
    engine::Log::Error(std::string("NumberPrefsSO: no ") + what + " for " + std::to_string(number));
    return nullptr;
}
} // namespace

void FadeImage(const engine::Ref<engine::Image>& image, float from, float to, float seconds, engine::Ease ease, Callback done)
{
    if (!image) {
        if (done) done();
        return;
    }
    // A negative start means fading from the present alpha, which is why the Disappear methods
    // pass -1. Otherwise the alpha is set before the tween is made, and the color's other parts
    // stay as they are.
    if (from >= 0) {
        auto c = image->Color();
        c.a = from;
        image->SetColor(c);
    }
    auto tween = engine::DOFade(image, to, seconds);
    // Unset leaves the tween with the ease it was created with.
    if (ease != engine::Ease::Unset) tween.SetEase(ease);
    if (done) tween.OnComplete(std::move(done));
}

Blueprint NumberPrefsSO::GetBigNumber(int n) const
{
    return _findByMyNumber ? ByNumber(_bigNumbersList, n, "BigNumber", "big numeral")
                           : Entry(_bigNumbersList, n, "big numeral");
}
Blueprint NumberPrefsSO::GetMediumNumber(int n) const
{
    return _findByMyNumber ? ByNumber(_mediumNumbersList, n, "MediumNumber", "medium numeral")
                           : Entry(_mediumNumbersList, n, "medium numeral");
}
// By position even when _findByMyNumber is set, since a SmallNumber carries no number to search
// for.
Blueprint NumberPrefsSO::GetSmallNumber(int n) const { return Entry(_smallNumbersList, n, "small numeral"); }
engine::AudioClipPtr NumberPrefsSO::GetNumberName(int n) const
{
    // Shifts n so that _namesFrom lands on the first clip. With _namesFrom 0, n = 3 becomes 4 and
    // gives index 3; with 1, n = 3 stays 3 and gives index 2.
    return Entry(_numberSounds, n - _namesFrom + 1, "number name");
}

// ---- numerals

void BigNumber::Appear(Callback finishCallback)
{
    // Kept in Se because Disappear reads its fall values from there; without an earlier Appear it
    // falls back to the defaults.
    if (auto* s = NumberSettings::Inst()) Se = s->BigNum;
    const BigNumberSettings none;
    const auto& se = Se ? *Se : none;
    auto* layout = Layout::Inst();
    // The whole position is copied, so the numeral also takes the marker's x. The tween then
    // changes just y, down to 0. Without a marker it starts from where it stands.
    if (layout && layout->OutScreenUp) GetTransform()->SetPosition(layout->OutScreenUp->Position());
    auto move = engine::DOMoveY(GetTransform(), 0.0f, se.AppearSpeed());
    move.SetEase(se.AppearEase());
    if (finishCallback) move.OnComplete(std::move(finishCallback));
    PlayGen(&LessonTemplate::SoundsGen::AppearFall);
}

void BigNumber::Disappear(Callback finishCallback)
{
    const BigNumberSettings none;
    const auto& se = Se ? *Se : none;
    auto* layout = Layout::Inst();
    // Without a lower marker the target is its own height: it stays in place, yet still turns and
    // shrinks, and the callback comes after the fall time.
    const float down = layout && layout->OutScreenDown ? layout->OutScreenDown->Position().y : GetTransform()->Position().y;
    FallAway(GetTransform(), down, se, std::move(finishCallback));
    PlayGen(&LessonTemplate::SoundsGen::DisappearFall);
}

void MediumNumber::Appear(Callback finishCallback)
{
    const float time = NumberSettings::Of(&NumberSettings::MediumNum).FadeInTime();
    // The second part gets no callback, so the caller is told once, by the main image. An inactive
    // second part is left alone.
    if (_myImage2 && _myImage2->GetSceneObject()->ActiveInHierarchy()) FadeImage(_myImage2, 0, 1, time, engine::Ease::Unset, {});
    FadeImage(_myImage, 0, 1, time, engine::Ease::Unset, std::move(finishCallback));
}

void MediumNumber::Disappear(Callback finishCallback)
{
    const float time = NumberSettings::Of(&NumberSettings::MediumNum).FadoutTime();
    // Both parts fade from their present alpha, so a fade-in cut short does not jump to full
    // first.
    if (_myImage2 && _myImage2->GetSceneObject()->ActiveInHierarchy()) FadeImage(_myImage2, -1, 0, time, engine::Ease::Unset, {});
    FadeImage(_myImage, -1, 0, time, engine::Ease::Unset, std::move(finishCallback));
}

void MediumNumber::SetColor(engine::Color c)
{
    if (_myImage) _myImage->SetColor(c);
    if (_myImage2) _myImage2->SetColor(c);
}

void SmallNumber::Appear(Callback finishCallback)
{
    const auto& se = NumberSettings::Of(&NumberSettings::CountedObj);
    GetTransform()->SetLocalScale({0, 0, 0});
    // Uses the counted object's click zoom time and ease, so a numeral started together with
    // AnimateCounted grows in step with it.
    auto zoom = engine::DOScale(GetTransform(), 1.0f, se.ClickZoomTime());
    zoom.SetEase(se.ClickZoomEase());
    if (finishCallback) zoom.OnComplete(std::move(finishCallback));
}

void SmallNumber::Disappear(Callback finishCallback)
{
    const auto& se = NumberSettings::Of(&NumberSettings::CountedObj);
    // Takes the same time as the object's own shrink in CountedObject::Disappear.
    auto shrink = engine::DOScale(GetTransform(), 0.0f, se.HideScaleTime());
    shrink.SetEase(se.HideEase());
    if (finishCallback) shrink.OnComplete(std::move(finishCallback));
}

// ---- counted object

void CountedObject::Appear(Callback finishCallback)
{
    if (auto* s = NumberSettings::Inst()) Se = s->CountedObj;
    const auto& se = NumberSettings::Of(&NumberSettings::CountedObj);
    if (_myImage) {
        // Color, alpha and scale are set before the object is made active, so it does not show up
        // bright or at full size. The alpha of 0 is also the start of the fade below, which passes
        // -1.
        auto c = se.CommonDark();
        c.a = 0;
        _myImage->SetColor(c);
    }
    GetTransform()->SetLocalScale({0, 0, 0});
    GetSceneObject()->SetActive(true);
    if (_smallNumber) _smallNumber->GetSceneObject()->SetActive(false);
    engine::DOScale(GetTransform(), se.UnCountedScale(), se.ScaleAppearTime()).SetEase(se.ScaleApeearEase());
    // The callback belongs to the fade, not to the growth: with a fade of 0.3 s and a growth of
    // 0.5 s it comes at 0.3 s, while the object is still growing. Without an image it comes at
    // once.
    FadeImage(_myImage, -1, 1, se.FadeInTime(), engine::Ease::InSine, std::move(finishCallback));
}

void CountedObject::Disappear(Callback finishCallback)
{
    auto* layout = Layout::Inst();
    // Moves the numeral's holder out from under the object before the shrink starts, since a child
    // would shrink to 0 with its parent.
    if (_smallNumber && layout && layout->SmallNumbersCont)
        if (auto* holder = _smallNumber->GetTransform()->Parent()) holder->SetParent(layout->SmallNumbersCont.Get(), true);
    engine::Ref<CountedObject> self = this;
    const auto& se = NumberSettings::Of(&NumberSettings::CountedObj);
    // The object may be gone when the tween ends, so it is tested through self; the caller is told
    // either way. Switching it off first lets the callback show it again without being undone.
    engine::DOScale(GetTransform(), 0.0f, se.HideScaleTime()).OnComplete([self, finishCallback = std::move(finishCallback)] {
        if (self) self->GetSceneObject()->SetActive(false);
        if (finishCallback) finishCallback();
    });
}

void CountedObject::ClickMe()
{
    if (!interactable || _clicked || !Lesson || Lesson->IsClicked()) return;
    // Both flags are set before the lesson is called, so a second tap arriving during CountTap is
    // refused. Appear does not clear _clicked, so an object shown again refuses taps until
    // something resets it.
    _clicked = true;
    interactable = false;
    Lesson->CountTap(*this);
}

void CountedObject::AnimateCounted()
{
    const auto& se = NumberSettings::Of(&NumberSettings::CountedObj);
    // Starts from the scale the object has, normally UnCountedScale. No callback is taken, so a
    // caller that must wait can use the shown callback of ReplaceSmallNumber.
    engine::DOScale(GetTransform(), 1.0f, se.ClickZoomTime()).SetEase(se.ClickZoomEase());
    if (_myImage) engine::DOColor(_myImage, engine::Color::White(), se.ClickColorTime());
}

IntroductionKit::SmallNumber* CountedObject::ReplaceSmallNumber(const Blueprint& blueprint, Callback shown)
{
    auto* placeholder = _smallNumber.Get();
    // The new numeral goes under the placeholder's parent, or under the object itself when there
    // is no placeholder.
    auto* parent = placeholder ? placeholder->GetTransform()->Parent() : GetTransform();
    auto* obj = blueprint ? blueprint->Instantiate(parent) : nullptr;
    auto* number = obj ? obj->GetComponent<IntroductionKit::SmallNumber>() : nullptr;
    if (!number) {
        engine::Log::Error("CountedObject " + Name() + ": no small numeral to show");
        // On failure the caller is still told, so a lesson waiting for the numeral can go on, and
        // the old placeholder stays in place.
        if (shown) shown();
        return nullptr;
    }
    if (placeholder) {
        // The position has to be read before the placeholder is destroyed.
        number->GetTransform()->SetPosition(placeholder->GetTransform()->Position());
        engine::Object::Destroy(placeholder->GetSceneObject());
    }
    // From here on Disappear works with the new numeral and moves its holder. Appear comes last,
    // as it sets the scale to 0 and starts the pop that ends in shown.
    _smallNumber = number;
    number->SetColor(_colorForNumber);
    number->Appear(std::move(shown));
    return number;
}

} // namespace GameContents::IntroductionKit
