#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/presented_lesson_kit/ItemCard.h"
#include "GameContents/kits/presented_lesson_kit/MasterScenario.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::LantorixManagement_introduction_1ba16a4c {

using PresentedLessonKit::FollowUp;
using PresentedLessonKit::SpritePtr;
class StayedObject;

// A letter card of the row: it flips in each time it is shown; a tap chooses its letter once.
class LettersCardElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::Image> pic;
    SpritePtr frontSide, backSide;
    engine::AudioClipPtr flipSound, popSound;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int id = 0;
    engine::Ref<StayedObject> _stayedObject;
    engine::Ref<engine::Button> btn;
    bool isClicked = false;

    template <class V>
    void Fields(V& v)
    {
        v("pic", pic)("frontSide", frontSide)("backSide", backSide)("flipSound", flipSound)("popSound", popSound)(
            "_audioSource", _audioSource)("canvasGroup", canvasGroup)("id", id)("_stayedObject", _stayedObject)(
            "btn", btn)("isClicked", isClicked);
    }

    bool IsClicked() const { return isClicked; }
    // The card's button.
    void PressLetter();
    void Move(engine::Vector3 pos);

protected:
    void OnEnable() override;

private:
    void PlayOneShot(const engine::AudioClipPtr& clip);
};

// The big card: the letter, its name and sound, then a flip to a word picture with the word and
// a continuation; it closes and the next round begins.
class BigCardElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::Image> pic;
    std::vector<SpritePtr> lettersArray, wordsArray;
    std::vector<engine::AudioClipPtr> lettersAudioArray, soundsLikeAudioArray, wordsAudioArray, wordsContinueAudioArray;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr flipSound, showSound, hideSound;
    engine::Ref<StayedObject> _stayedObject;

    template <class V>
    void Fields(V& v)
    {
        v("pic", pic)("lettersArray", lettersArray)("wordsArray", wordsArray)("lettersAudioArray", lettersAudioArray)(
            "soundsLikeAudioArray", soundsLikeAudioArray)("wordsAudioArray", wordsAudioArray)(
            "wordsContinueAudioArray", wordsContinueAudioArray)("_audioSource", _audioSource)("flipSound", flipSound)(
            "showSound", showSound)("hideSound", hideSound)("_stayedObject", _stayedObject);
    }

    void OpenCard(int id);
    // A line of the card: the megaphone shown until its source is silent; the repeat button stays hidden.
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback);
    engine::Routine FlipCard(int id, FollowUp callback);
    engine::Routine FinishCard();

private:
    engine::Routine Present(int id);
    void PlayOneShot(const engine::AudioClipPtr& clip);
    // Entry `id` of one of the card's lists; none, logged, past its end.
    template <class T>
    T At(const std::vector<T>& list, int id, const char* name) const;
    void Show(const SpritePtr& sprite);
};

// The letter cards' idle hand: when the count runs out it taps in place on the first card not
// yet chosen; with every card chosen no hand shows.
class HintController : public CountingKit::HintDragController {
public:
    engine::Ref<StayedObject> bigCard;

    template <class V>
    void Fields(V& v)
    {
        HintDragController::Fields(v);
        v("bigCard", bigCard);
    }

    void StartHint(StayedObject* cardElmnt, std::function<void()> eventHint);
};

// The letter cards' game: its own introduction and a task line while the cards flip in; a chosen
// card bounces and fades while the others slide away, and the big card presents its letter; after
// one round per card the master says goodbye.
class StayedObject : public engine::Behaviour, public PresentedLessonKit::MasterGame {
public:
    std::vector<engine::Ref<GameContents::LantorixManagement_introduction_1ba16a4c::LettersCardElmnt>> _lettersCardElmnt;
    engine::Ref<engine::SceneObject> _movableObject;
    engine::Ref<engine::Transform> down;
    engine::Vector3 defPos;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<PresentedLessonKit::LettersMasterScenario> _lettersMasterScenario;
    engine::Ref<BigCardElmnt> _bigCardElmnt;
    std::vector<engine::AudioClipPtr> introAudios, tasksAudio;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<HintController> hintController;
    int iteration = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_lettersCardElmnt", _lettersCardElmnt)("_movableObject", _movableObject)("down", down)("defPos", defPos)(
            "_graphicRaycaster", _graphicRaycaster)("_lettersMasterScenario", _lettersMasterScenario)(
            "_bigCardElmnt", _bigCardElmnt)("introAudios", introAudios)("tasksAudio", tasksAudio)(
            "_audioSource", _audioSource)("hintController", hintController)("iteration", iteration);
    }

    const std::vector<engine::Ref<GameContents::LantorixManagement_introduction_1ba16a4c::LettersCardElmnt>>& LettersCardElmnt() const
    {
        return _lettersCardElmnt;
    }

    void StartGame() override;
    void ChangeParent(int id);
    void SelectCard(int id);
    void ResetParent();
    void InitHint();
    void StopHint();
    void StartRound();
    // The repeat press: the round's task line again, in silence only.
    void PlayRepetition();
    void HideButtonRepetition();

    engine::Routine PlayAudioArray(std::vector<engine::AudioClipPtr> audioClips, FollowUp callback);
    // A task line: once silent its follow-up runs, then the megaphone goes and the repeat button shows.
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback);
    engine::Routine CanPress(bool val, FollowUp callback);
    engine::Routine StartSpawn();
    engine::Routine Check();
    engine::Routine Repetition(engine::AudioClipPtr audioClip);

protected:
    // A listener left behind would call into a destroyed scenario.
    void OnDestroy() override;

private:
    bool SourcePlaying() const { return _audioSource && _audioSource->IsPlaying(); }
    class LettersCardElmnt* Card(int id) const;
    engine::AudioClipPtr TaskLine(int round) const;
    FollowUp TaskThenPress();

    CountingKit::RepeatSubscription _repeat{this, &StayedObject::PlayRepetition};
};

} // namespace GameContents::LantorixManagement_introduction_1ba16a4c
