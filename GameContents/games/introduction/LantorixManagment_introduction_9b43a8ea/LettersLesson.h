#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagment_introduction_9b43a8ea {

// The lesson's flip and letter sounds, one-shots on one source.
class LettersSfxPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr flipAudio, appearAudio;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("flipAudio", flipAudio)("appearAudio", appearAudio);
    }

    void Flip() { PlayAudio(flipAudio); }
    void Appear() { PlayAudio(appearAudio); }
    void PlayAudio(const engine::AudioClipPtr& audioClip)
    {
        if (audioSource && audioClip) audioSource->PlayOneShot(audioClip);
    }
};

// The teacher: the teacher-state teacher in the lesson's chain (no megaphone on its spoken
// steps, no praise on its return, the goodbye idling once its line has ended), its greeting and
// introduction in `intros` and its task lines in `tasks`.
class TeacherAnimationState : public PresentedLessonKit::TeacherBase {
public:
    engine::Ref<LettersSfxPlayer> sfxPlayer;
    int currentTask = 0;

    TeacherAnimationState();

    template <class V>
    void Fields(V& v)
    {
        v("sfxPlayer", sfxPlayer)("animator", animator)("teacherAudio", teacherAudio)("outro", outro)("intros", lines)(
            "tasks", rounds)("slotName", slotName)("emphasis", emphasis)("greeting", greeting)("hearts", hearts)(
            "idle", idle)("like", like)("question", question)("stars", stars)("Appear", Appear)("Flip", Flip)(
            "Idle", Idle)("InCorner", InCorner)("OutCorner", OutCorner)("PosCenter", PosCenter)(
            "PosCorner", PosCorner)("PosOutOfCorner", PosOutOfCorner)("Talk1", Talk1)("Talk2", Talk2)(
            "Talk3", Talk3)("ToCorner", ToCorner)("ToMiddle", ToMiddle)("currentTask", currentTask)(
            "isMegafonActive", isMegafonActive);
    }

    void StartIntro() { SayHi(); }
    void NextIntro() { Intro(); }
    // The next task line with the megaphone; the index wraps after the last.
    void PlayNextTask();
    // The task line last begun, again, while the teacher is silent (the repeat press).
    void PlayCurrentTask();

protected:
    void FlipSound() override;

private:
    int _lastTask = -1;
};

class WordHandler;

// One letter tile of a word.
class LetterHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr letterAudio;
    int index = 0;
    engine::Vector3 scale{1.08f, 1.08f, 1.08f};
    float scaleDuration = 0.2f;
    engine::Color defaultColor{1, 1, 1, 1};
    float rotationStrength = 20;
    int rotationVibrato = 10;
    bool isShaking = false;
    bool isClicked = false;
    engine::Event<int> OnLetterTaped;
    engine::Event<> OnLetterAudioEnded;

    template <class V>
    void Fields(V& v)
    {
        v("button", button)("image", image)("audioSource", audioSource)("letterAudio", letterAudio)("index", index)(
            "scale", scale)("scaleDuration", scaleDuration)("defaultColor", defaultColor)(
            "rotationStrength", rotationStrength)("rotationVibrato", rotationVibrato);
    }

    bool IsClicked() const { return isClicked; }
    void OnChosen() { OnLetterTaped.Raise(index); }
    void Activate();
    void BounceOut();
    void BounceIn();
    void MoveToCenter(engine::Vector3 position);
    void MoveToDown(engine::Vector3 position);
    void ResetLetter();
    void Shake();
    engine::Routine PlayLetterAudio(engine::AudioClipPtr audioClip);
    engine::Routine Wait();

protected:
    void OnEnable() override;
};

// A word card: chosen, it glides to the centre and is described; its letters rise and are
// spelled in order; the whole word, the phrase and a praise line follow.
class WordHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> center, bottom, phrase;
    // A small picture of the word (optional), shown above its letters while they are spelt.
    engine::Ref<engine::SceneObject> clue;
    engine::Ref<LettersSfxPlayer> sfxPlayer;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tapAudio, finalAudio, wordAudio, aboutAudio, phraseAudio, lettersAudio, wrongAudio;
    std::vector<engine::AudioClipPtr> compliments;
    float scaleDuration = 0.2f;
    std::vector<engine::Ref<LetterHandler>> letters;
    int currentLetter = 0;
    engine::Vector3 defaultPos;
    engine::Ref<LantorixKit::LetterGameHelper> helper;
    int Index = 0;
    bool IsActive = true;
    engine::Event<int> OnWordTaped;
    engine::Event<> OnAudioPlayEnded, OnWordEnded, OnLettersInitCompleted, OnLetterTaped, OnLetterAudioCompleted;

    template <class V>
    void Fields(V& v)
    {
        v("center", center)("bottom", bottom)("phrase", phrase)("sfxPlayer", sfxPlayer)("button", button)(
            "audioSource", audioSource)("tapAudio", tapAudio)("finalAudio", finalAudio)("wordAudio", wordAudio)(
            "aboutAudio", aboutAudio)("phraseAudio", phraseAudio)("lettersAudio", lettersAudio)(
            "wrongAudio", wrongAudio)("compliments", compliments)("scaleDuration", scaleDuration)("letters", letters)(
            "Index", Index)("IsActive", IsActive)("clue", clue);
    }

    const std::vector<engine::Ref<LetterHandler>>& Letters() const { return letters; }
    engine::Transform* wordTransform() const { return button ? button->GetTransform() : nullptr; }
    void SetHelper(LantorixKit::LetterGameHelper* help) { helper = help; }

    void OnChosen();
    void BounceOut();
    void BounceIn();
    void MoveToCenter();
    void InitLetters();
    void AfterInit();
    void CheckLetter(int letterIndex);
    void PlayTask();
    void ShowPhrase();
    void PlayPhrase();
    void PlayCompliment();
    void HidePhrase();
    void DisableWord();
    void RotateIn();
    void RotateOut();
    engine::Routine SpawnLetters();
    engine::Routine BounceLetters();
    engine::Routine LettersToDown();
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, bool showMegafone);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    LetterHandler* LetterAt(int i) const;
    void WordSpelled();
    CountingKit::RepeatSubscription _repeat{this, &WordHandler::PlayTask};
};

// The lesson: the teacher's introduction, then one round per card: the task line, the choice,
// the spelling, the phrase; after the last word the teacher's goodbye ends it.
class LetterGameEventHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Ref<TeacherAnimationState> teacher;
    engine::Ref<LantorixKit::LetterGameHelper> helper;
    std::vector<engine::Ref<WordHandler>> words;
    int currentWord = 0;
    bool inWorld = true;

    template <class V>
    void Fields(V& v)
    {
        v("raycaster", raycaster)("teacher", teacher)("helper", helper)("words", words)("currentWord", currentWord)(
            "inWorld", inWorld);
    }

    void StartTask();
    void CheckTask();
    void AfterTaskAudio();
    void EnableRaycaster();
    void DisableRaycaster();
    void DisableInteractable();
    void HideOtherCards(int wordId);
    void Outro();
    void Finish();
    engine::Vector3 GetActivePos() const;
    engine::Routine WaitAndStart();
    engine::Routine InitWords();
    engine::Routine ShowWords();
    bool Finished() const { return _finished; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The card being spelled; the hand points at its letters.
    int _chosen = -1;
    bool _finished = false;
};

} // namespace GameContents::LantorixManagment_introduction_9b43a8ea
