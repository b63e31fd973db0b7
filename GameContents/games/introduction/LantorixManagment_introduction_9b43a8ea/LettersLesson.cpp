/*
 * Runs a spelling lesson as a chain of callbacks across three levels. The lesson handler has the
 * teacher speak a task line, opens input, and waits for a card to be chosen. The word handler then
 * carries that card through description, spelling, phrase and praise, and its end event brings the
 * next round or the goodbye. Most of its steps share a single audio-ended event, so a step takes
 * itself off before the next is put on. Input is closed by switching the raycaster off while a
 * card is introduced or a letter sounds, and opened again by the events the word raises.
 */
#include "GameContents/games/introduction/LantorixManagment_introduction_9b43a8ea/LettersLesson.h"

#include "GameContents/kits/lantorix_kit/Wiggle.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagment_introduction_9b43a8ea {

using PresentedLessonKit::GoodbyeEnd;
using PresentedLessonKit::TeacherBase;

// ---- teacher

TeacherAnimationState::TeacherAnimationState()
{
    // These are pointers to members, not copies of the names, so values loaded through Fields
    // after construction are the ones the chain reads.
    chain.greeting = {&TeacherBase::idle, &TeacherBase::greeting, &TeacherBase::Talk1};
    chain.introduction = {&TeacherBase::greeting, &TeacherBase::emphasis, &TeacherBase::Talk1};
    chain.hideFace = &TeacherBase::emphasis;
    chain.megaphone = false;
    chain.praise = false;
    chain.goodbye = {&TeacherBase::idle, &TeacherBase::hearts, &TeacherBase::Talk1};
    chain.end = GoodbyeEnd::IdleWhenSilent;
}

void TeacherAnimationState::FlipSound()
{
    if (auto* sfx = sfxPlayer.Get()) sfx->Flip();
}

void TeacherAnimationState::PlayNextTask()
{
    if (rounds.empty()) {
        engine::Log::Warning("TeacherAnimationState: no task lines; the round goes on silent");
        StartRoutine(PlayTeacherAudio(nullptr));
        return;
    }
    // currentTask is a loaded field and may lie outside the list; such a value restarts at the
    // first line. With three lines the index runs 0, 1, 2, 0.
    if (currentTask < 0 || currentTask >= int(rounds.size())) currentTask = 0;
    _lastTask = currentTask;
    PlayLineWithMegaphone(rounds, std::size_t(currentTask));
    if (++currentTask >= int(rounds.size())) currentTask = 0;
}

void TeacherAnimationState::PlayCurrentTask()
{
    if (IsPlaying() || rounds.empty()) return;
    // Before any line has begun, _lastTask is -1 and the line before currentTask is taken instead,
    // wrapping at the start: with three lines, currentTask 0 gives 2 and currentTask 2 gives 1.
    const int last = _lastTask >= 0 ? _lastTask : (currentTask == 0 ? int(rounds.size()) - 1 : currentTask - 1);
    StartRoutine(PlayTeacherAudio(rounds[std::size_t(last)]));
}

// ---- letter

void LetterHandler::OnEnable()
{
    if (auto* b = button.Get()) {
        // Removing first keeps a single registration however often the tile is enabled; two would
        // report one tap twice, and the second report would count as a wrong letter.
        b->OnClick().RemoveListener(this, &LetterHandler::OnChosen);
        b->OnClick().AddListener(this, &LetterHandler::OnChosen);
    }
    isClicked = false;
}

void LetterHandler::Activate()
{
    // CheckLetter attaches its listener only after this method returns. A tile without a clip
    // therefore ends through Wait, whose 0.1 s leaves time for that, and the word still moves on.
    if (letterAudio) StartRoutine(PlayLetterAudio(letterAudio));
    else StartRoutine(Wait());
    // A spelled letter takes no more taps until ResetLetter turns its button on again.
    if (auto* b = button.Get()) b->SetInteractable(false);
    if (image) engine::DOColor(image, engine::Color{1, 1, 1, 1}, 0.3f);
    isClicked = true;
    BounceOut();
}

engine::Routine LetterHandler::PlayLetterAudio(engine::AudioClipPtr audioClip)
{
    if (audioSource && audioClip) audioSource->PlayOneShot(audioClip);
    while (audioSource && audioSource->IsPlaying()) co_yield nullptr;
    OnLetterAudioEnded.Raise();
}

engine::Routine LetterHandler::Wait()
{
    co_await engine::WaitForSeconds{0.1f};
    OnLetterAudioEnded.Raise();
}

void LetterHandler::BounceOut()
{
    engine::Ref<LetterHandler> self = this;
    // The peak is relative to the resting scale: the default 1.08 grows to 1.16, and BounceIn
    // brings it back to 1.08.
    const engine::Vector3 up{scale.x + 0.08f, scale.y + 0.08f, scale.z + 0.08f};
    engine::DOScale(GetTransform(), up, scaleDuration).SetEase(engine::Ease::InOutSine).OnComplete([self] {
        if (auto* l = self.Get()) l->BounceIn();
    });
}

void LetterHandler::BounceIn() { engine::DOScale(GetTransform(), scale, scaleDuration).SetEase(engine::Ease::InOutSine); }

void LetterHandler::MoveToCenter(engine::Vector3 position)
{
    // Only the height of the target is used. Keeping x and z lets the letters rise as a row
    // instead of gathering on one point; MoveToDown does the same.
    const auto p = GetTransform()->Position();
    engine::DOMove(GetTransform(), {p.x, position.y, p.z}, 0.3f).SetEase(engine::Ease::OutBack);
}

void LetterHandler::MoveToDown(engine::Vector3 position)
{
    const auto p = GetTransform()->Position();
    engine::DOMove(GetTransform(), {p.x, position.y, p.z}, 0.3f).SetEase(engine::Ease::InBack);
}

void LetterHandler::ResetLetter()
{
    if (auto* i = image.Get()) {
        // Activate may still be fading the tile to white; without the kill that tween would
        // overwrite the default colour set here.
        engine::DOKill(i);
        i->SetColor(defaultColor);
    }
    if (auto* b = button.Get()) b->SetInteractable(true);
    isClicked = false;
}

void LetterHandler::Shake()
{
    // A second wrong tap during the wiggle is ignored, and the flag clears only in the wiggle's
    // end callback.
    if (isShaking) return;
    isShaking = true;
    engine::Ref<LetterHandler> self = this;
    LantorixKit::Wiggle(GetTransform(), [self] {
        if (auto* l = self.Get()) l->isShaking = false;
    });
}

// ---- word

void WordHandler::OnEnable()
{
    if (auto* b = button.Get()) {
        b->OnClick().RemoveListener(this, &WordHandler::OnChosen);
        b->OnClick().AddListener(this, &WordHandler::OnChosen);
        // Remembered because MoveToCenter carries the button away; DisableWord puts it back here.
        // Each enable records the position anew.
        defaultPos = b->GetTransform()->Position();
    }
}

// Drops whatever step was waiting for a clip to end, so an interrupted chain does not resume when
// the card is used again.
void WordHandler::OnDisable() { OnAudioPlayEnded.Clear(); }

void WordHandler::OnDestroy()
{
    _repeat.Unsubscribe();
}

LetterHandler* WordHandler::LetterAt(int i) const
{
    return i >= 0 && i < int(letters.size()) ? letters[std::size_t(i)].Get() : nullptr;
}

// Starts the card's chain: the bounce leads to BounceIn, then to MoveToCenter, then to the
// description. Raising OnWordTaped lets the lesson close input and turn the other cards away
// meanwhile.
void WordHandler::OnChosen()
{
    if (audioSource && tapAudio) audioSource->PlayOneShot(tapAudio);
    BounceOut();
    OnWordTaped.Raise(Index);
}

void WordHandler::BounceOut()
{
    auto* t = wordTransform();
    if (!t) return;
    engine::Ref<WordHandler> self = this;
    engine::DOScale(t, engine::Vector3{1.08f, 1.08f, 1.08f}, scaleDuration).SetEase(engine::Ease::InOutSine).OnComplete([self] {
        if (auto* w = self.Get()) w->BounceIn();
    });
}

void WordHandler::BounceIn()
{
    engine::Ref<WordHandler> self = this;
    engine::DOScale(wordTransform(), engine::Vector3{1, 1, 1}, scaleDuration).SetEase(engine::Ease::InOutSine).OnComplete([self] {
        if (auto* w = self.Get()) w->MoveToCenter();
    });
}

void WordHandler::MoveToCenter()
{
    // InitLetters can wait here before the description starts, because the tap sound is played
    // directly on the source and raises no audio-ended event.
    OnAudioPlayEnded.Add(this, &WordHandler::InitLetters);
    engine::Ref<WordHandler> self = this;
    const auto to = center ? center->Position() : wordTransform()->Position();
    engine::DOMove(wordTransform(), to, 1.0f).OnComplete([self] {
        if (auto* w = self.Get()) w->StartRoutine(w->PlayAudio(w->aboutAudio, true));
    });
}

void WordHandler::InitLetters()
{
    // Each step leaves the event first. Left on, it would run again when the next clip ended.
    OnAudioPlayEnded.Remove(this, &WordHandler::InitLetters);
    RotateOut();
    if (letters.empty()) {
        // Nothing to spell: the word is spoken and the round goes on to its phrase.
        engine::Log::Warning("WordHandler: " + GetSceneObject()->Name() + " has no letters; its spelling is skipped");
        // AfterInit is never reached on this path, so neither the repeat button nor letter input
        // is opened for the card.
        WordSpelled();
        return;
    }
    if (auto* c = clue.Get()) c->SetActive(true);
    StartRoutine(SpawnLetters());
    StartRoutine(BounceLetters());
}

engine::Routine WordHandler::SpawnLetters()
{
    co_await engine::WaitForSeconds{0.5f};
    StartRoutine(PlayAudio(lettersAudio, true));
    // AfterInit opens the spelling once the letters line ends. The tiles are hooked up one by one
    // below, while the lesson still keeps the raycaster off.
    OnAudioPlayEnded.Add(this, &WordHandler::AfterInit);
    const float y = center ? center->Position().y : GetTransform()->Position().y;
    for (const auto& ref : letters) {
        // The rise is staggered: after the 0.5 s lead, the third letter starts at about 0.8 s. An
        // empty entry still costs its 0.1 s.
        co_await engine::WaitForSeconds{0.1f};
        auto* letter = ref.Get();
        if (!letter) continue;
        if (auto* sfx = sfxPlayer.Get()) sfx->Appear();
        letter->MoveToCenter({0, y, 0});
        letter->OnLetterTaped.Add(this, &WordHandler::CheckLetter);
    }
}

engine::Routine WordHandler::BounceLetters()
{
    for (const auto& ref : letters) {
        co_await engine::WaitForSeconds{0.2f};
        if (auto* letter = ref.Get()) letter->BounceOut();
    }
}

void WordHandler::AfterInit()
{
    OnAudioPlayEnded.Remove(this, &WordHandler::AfterInit);
    GameEventManager::TriggerShowButtonRepetition();
    // The teacher's own repeat listener was removed when the card was chosen, so from here a press
    // replays this word's letters line.
    _repeat.Subscribe();
    OnLettersInitCompleted.Raise();
    // The lesson's listener to the event above has already placed and activated the hand; this
    // sets its position from currentLetter.
    if (auto* hand = helper.Get())
        if (auto* letter = LetterAt(currentLetter)) hand->GetTransform()->SetPosition(letter->GetTransform()->Position());
}

void WordHandler::PlayTask()
{
    // Plays only while the source is silent, so repeated presses do not stack the line on itself
    // or on another sound.
    if (audioSource && !audioSource->IsPlaying() && lettersAudio) audioSource->PlayOneShot(lettersAudio);
}

// Letters must be tapped in list order, and a tile's index must equal its place in the list, since
// the index is also used to look the tile up. In a three-letter word, taps 0, 1, 2 finish it,
// while 0 then 2 sends the player back to 0.
void WordHandler::CheckLetter(int letterIndex)
{
    auto* tapped = LetterAt(letterIndex);
    if (!tapped) {
        engine::Log::Warning("WordHandler: " + GetSceneObject()->Name() + " has no letter " + std::to_string(letterIndex));
        return;
    }
    if (letterIndex != currentLetter) {
        tapped->Shake();
        StartRoutine(PlayAudio(wrongAudio, false));
        // One mistake restarts the whole word: every tile gets its default colour back and can be
        // tapped again. Input stays open, because OnLetterTaped is not raised on this path.
        currentLetter = 0;
        for (const auto& ref : letters)
            if (auto* letter = ref.Get()) letter->ResetLetter();
        return;
    }
    // Cuts off a letters line or wrong-answer line still playing on the word's source before the
    // letter sounds.
    if (audioSource) audioSource->Stop();
    // The lesson closes input on this event, so no other letter can be tapped until this one has
    // been heard.
    OnLetterTaped.Raise();
    tapped->Activate();
    ++currentLetter;
    // One step a tap: a letter spelled again after a reset must not answer twice.
    tapped->OnLetterAudioEnded.Clear();
    engine::Ref<WordHandler> self = this;
    // currentLetter is already advanced here. In a three-letter word the first two taps give 1 and
    // 2 and reopen input after the sound; the third gives 3 and falls through to the end of
    // spelling.
    if (currentLetter < int(letters.size())) {
        tapped->OnLetterAudioEnded.Add([self] {
            if (auto* w = self.Get()) w->OnLetterAudioCompleted.Raise();
        });
        return;
    }
    // The repeat press is withdrawn before the closing lines, so it cannot play the letters over
    // them.
    _repeat.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    tapped->OnLetterAudioEnded.Add([self] {
        if (auto* w = self.Get()) w->WordSpelled();
    });
}

void WordHandler::WordSpelled()
{
    // The phrase takes the clue's place above the letters.
    if (auto* c = clue.Get()) c->SetActive(false);
    StartRoutine(PlayAudio(wordAudio, true));
    StartRoutine(LettersToDown());
}

engine::Routine WordHandler::LettersToDown()
{
    // Added before the routine's first wait, so that ShowPhrase is in place when the whole-word
    // line ends.
    OnAudioPlayEnded.Add(this, &WordHandler::ShowPhrase);
    const float y = bottom ? bottom->Position().y : GetTransform()->Position().y;
    for (const auto& ref : letters) {
        co_await engine::WaitForSeconds{0.1f};
        auto* letter = ref.Get();
        if (!letter) continue;
        if (auto* sfx = sfxPlayer.Get()) sfx->Appear();
        letter->MoveToDown({0, y, 0});
    }
    // Undoes the hook-up made in SpawnLetters, so the tiles no longer report to this word.
    for (const auto& ref : letters)
        if (auto* letter = ref.Get()) letter->OnLetterTaped.Remove(this, &WordHandler::CheckLetter);
}

void WordHandler::ShowPhrase()
{
    OnAudioPlayEnded.Remove(this, &WordHandler::ShowPhrase);
    // The phrase picture is optional: without it the audio steps still run, and without a
    // CanvasGroup it only scales.
    if (auto* p = phrase.Get()) {
        if (auto* group = p->GetSceneObject()->GetComponent<engine::CanvasGroup>()) engine::DOFade(engine::Ref(group), 1.0f, 0.3f);
        engine::DOScale(p, engine::Vector3{1, 1, 1}, 0.3f);
    }
    StartRoutine(PlayAudio(finalAudio, false));
    // The closing lines follow one another through this event: the final line, the phrase, the
    // praise, then HidePhrase.
    OnAudioPlayEnded.Add(this, &WordHandler::PlayPhrase);
}

void WordHandler::PlayPhrase()
{
    OnAudioPlayEnded.Remove(this, &WordHandler::PlayPhrase);
    StartRoutine(PlayAudio(phraseAudio, true));
    OnAudioPlayEnded.Add(this, &WordHandler::PlayCompliment);
}

void WordHandler::PlayCompliment()
{
    OnAudioPlayEnded.Remove(this, &WordHandler::PlayCompliment);
    engine::AudioClipPtr clip;
    if (compliments.empty())
        engine::Log::Warning("WordHandler: " + GetSceneObject()->Name() + " has no praise lines; the praise is silent");
    else
        clip = compliments[std::size_t(engine::Random::Range(0, int(compliments.size())))];
    // An empty clip is passed on purpose: PlayAudio still raises its ended event, so the chain
    // reaches HidePhrase without praise.
    StartRoutine(PlayAudio(clip, true));
    OnAudioPlayEnded.Add(this, &WordHandler::HidePhrase);
}

void WordHandler::HidePhrase()
{
    OnAudioPlayEnded.Remove(this, &WordHandler::HidePhrase);
    auto* p = phrase.Get();
    // With no phrase there is no tween to wait for, so the word ends at once.
    if (!p) {
        DisableWord();
        return;
    }
    if (auto* group = p->GetSceneObject()->GetComponent<engine::CanvasGroup>()) engine::DOFade(engine::Ref(group), 0.0f, 0.3f);
    engine::Ref<WordHandler> self = this;
    engine::DOScale(p, engine::Vector3{0, 0, 0}, 0.3f).OnComplete([self] {
        if (auto* w = self.Get()) w->DisableWord();
    });
}

void WordHandler::DisableWord()
{
    OnWordEnded.Raise();
    // Takes the card out of GetActivePos, so the hand moves on to a card not yet done. ShowWords
    // turns this card back into view with the rest, but its disabled button keeps it from being
    // chosen again.
    IsActive = false;
    if (auto* b = button.Get()) {
        b->SetInteractable(false);
        b->GetTransform()->SetPosition(defaultPos);
    }
}

void WordHandler::RotateIn() { engine::DORotate(GetTransform(), {0, 0, 0}, 0.2f); }
// A quarter turn about x sets the card edge-on, which hides it without deactivating its object, so
// its routines keep running.
void WordHandler::RotateOut() { engine::DORotate(GetTransform(), {90, 0, 0}, 0.2f); }

// Plays one line and raises OnAudioPlayEnded when the source falls silent. It watches the source,
// not the clip, so another one-shot on the same source delays the end too. Stopping first keeps
// lines from overlapping.
engine::Routine WordHandler::PlayAudio(engine::AudioClipPtr audioClip, bool showMegafone)
{
    if (audioSource) {
        audioSource->Stop();
        if (audioClip) audioSource->PlayOneShot(audioClip);
    }
    if (showMegafone) GameEventManager::TriggerShowIconMegafone();
    // A line with nothing to say still ends in a later frame, after the next step is in place.
    if (!audioClip) co_yield nullptr;
    while (audioSource && audioSource->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    OnAudioPlayEnded.Raise();
}

// ---- lesson

void LetterGameEventHandler::Awake() { engine::SoundManager::StopAll(); }

void LetterGameEventHandler::Start()
{
    inWorld = true;
    StartRoutine(WaitAndStart());
    if (auto* t = teacher.Get()) t->OnIntroEnded.Add(this, &LetterGameEventHandler::StartTask);
    else engine::Log::Error("LetterGameEventHandler: no teacher; the lesson does not start");
    // Input stays closed through the introduction and the first task line; AfterTaskAudio opens
    // it.
    DisableRaycaster();
}

void LetterGameEventHandler::OnDestroy()
{
    // The repeat event is reached through a static call and not held by the lesson, so the
    // teacher's listener is taken off here in case the lesson ends mid-round.
    if (auto* t = teacher.Get()) GameEventManager::OnButtonRepetitionClick().Remove(t, &TeacherAnimationState::PlayCurrentTask);
}

engine::Routine LetterGameEventHandler::WaitAndStart()
{
    co_await engine::WaitForSeconds{1.0f};
    if (auto* t = teacher.Get()) t->StartIntro();
}

void LetterGameEventHandler::StartTask()
{
    auto* t = teacher.Get();
    if (!t) return;
    t->OnIntroEnded.Remove(this, &LetterGameEventHandler::StartTask);
    t->PlayNextTask();
    t->OnTeacherAudioEnded.Add(this, &LetterGameEventHandler::AfterTaskAudio);
    // The cards turn in while the task line is being spoken, 0.2 s apart, so three cards take
    // about 0.6 s.
    StartRoutine(InitWords());
}

engine::Routine LetterGameEventHandler::InitWords()
{
    for (const auto& ref : words) {
        co_await engine::WaitForSeconds{0.2f};
        auto* word = ref.Get();
        if (!word) continue;
        if (word->letters.empty())
            engine::Log::Warning("LetterGameEventHandler: card " + word->GetSceneObject()->Name() +
                                 " has no letters; it will be spoken without spelling");
        word->GetSceneObject()->SetActive(true);
        word->SetHelper(helper.Get());
        word->RotateIn();
        // Wired once per card here; ShowWords only turns the cards and must not repeat this, or
        // one ended word would count twice. The last three listeners open input when the letters
        // are ready, close it on a right letter and open it again after its sound.
        word->OnWordEnded.Add(this, &LetterGameEventHandler::CheckTask);
        word->OnWordTaped.Add(this, &LetterGameEventHandler::HideOtherCards);
        word->OnLettersInitCompleted.Add(this, &LetterGameEventHandler::EnableRaycaster);
        word->OnLetterTaped.Add(this, &LetterGameEventHandler::DisableRaycaster);
        word->OnLetterAudioCompleted.Add(this, &LetterGameEventHandler::EnableRaycaster);
    }
}

void LetterGameEventHandler::AfterTaskAudio()
{
    auto* t = teacher.Get();
    if (!t) return;
    t->OnTeacherAudioEnded.Remove(this, &LetterGameEventHandler::AfterTaskAudio);
    GameEventManager::TriggerShowButtonRepetition();
    // Runs every round; removing before adding keeps one listener, so one press asks for one
    // replay.
    GameEventManager::OnButtonRepetitionClick().Remove(t, &TeacherAnimationState::PlayCurrentTask);
    GameEventManager::OnButtonRepetitionClick().Add(t, &TeacherAnimationState::PlayCurrentTask);
    EnableRaycaster();
}

void LetterGameEventHandler::EnableRaycaster()
{
    if (auto* t = teacher.Get()) t->OnTeacherAudioEnded.Remove(this, &LetterGameEventHandler::EnableRaycaster);
    if (auto* r = raycaster.Get()) r->SetEnabled(true);
    if (auto* hand = helper.Get()) {
        // The target is worked out anew at each opening, so the hand follows the next card or
        // letter, and it is moved before it is activated.
        hand->GetTransform()->SetPosition(GetActivePos());
        hand->Activate();
    }
}

void LetterGameEventHandler::DisableRaycaster()
{
    if (auto* r = raycaster.Get()) r->SetEnabled(false);
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
}

void LetterGameEventHandler::DisableInteractable()
{
    if (auto* t = teacher.Get()) {
        // Choosing a card during a replayed task line silences the teacher, so the line does not
        // run into the card's description.
        t->Stop();
        GameEventManager::OnButtonRepetitionClick().Remove(t, &TeacherAnimationState::PlayCurrentTask);
    }
    GameEventManager::TriggerHideButtonRepetition();
    DisableRaycaster();
}

void LetterGameEventHandler::HideOtherCards(int wordId)
{
    DisableInteractable();
    // False means a card is being spelled and true means the player is choosing among cards;
    // GetActivePos picks its target by this flag.
    inWorld = false;
    _chosen = wordId;
    for (const auto& ref : words)
        if (auto* word = ref.Get(); word && word->Index != wordId) word->RotateOut();
}

// Finds where the hand should point: at the first card still active while choosing, or at the
// first unclicked letter of the chosen card while spelling. If card 1 of three is chosen, its
// letters win although card 0 is also active.
engine::Vector3 LetterGameEventHandler::GetActivePos() const
{
    auto firstOpen = [](const WordHandler& word) -> LetterHandler* {
        for (const auto& ref : word.letters)
            if (auto* letter = ref.Get(); letter && !letter->isClicked) return letter;
        return nullptr;
    };
    // While a word is spelled the hand stays on its letters, whichever card it is in the row.
    if (!inWorld)
        for (const auto& ref : words)
            if (auto* word = ref.Get(); word && word->IsActive && word->Index == _chosen)
                if (auto* letter = firstOpen(*word)) return letter->GetTransform()->Position();
    // Serves the choosing phase, and is the fallback when the chosen card has no unclicked letter
    // left.
    for (const auto& ref : words) {
        auto* word = ref.Get();
        if (!word || !word->IsActive) continue;
        if (inWorld) return word->button ? word->button->GetTransform()->Position() : word->GetTransform()->Position();
        if (auto* letter = firstOpen(*word)) return letter->GetTransform()->Position();
    }
    // Reached when no active card offers a target, for example when the list is empty.
    return {0, 0, 0};
}

void LetterGameEventHandler::CheckTask()
{
    // Counts ended words, not card numbers, since cards may be chosen in any order. With three
    // cards the third end makes it 3 and brings the goodbye.
    ++currentWord;
    inWorld = true;
    _chosen = -1;
    if (currentWord >= int(words.size())) {
        Outro();
        return;
    }
    if (auto* t = teacher.Get()) {
        t->PlayNextTask();
        // AfterTaskAudio takes itself off each time it runs, so every round has to add it again.
        t->OnTeacherAudioEnded.Add(this, &LetterGameEventHandler::AfterTaskAudio);
    }
    StartRoutine(ShowWords());
}

engine::Routine LetterGameEventHandler::ShowWords()
{
    for (const auto& ref : words) {
        co_await engine::WaitForSeconds{0.2f};
        if (auto* word = ref.Get()) {
            word->GetSceneObject()->SetActive(true);
            word->RotateIn();
        }
    }
}

void LetterGameEventHandler::Outro()
{
    auto* t = teacher.Get();
    if (!t) return;
    t->Show();
    // The finish waits for the teacher's audio to end, so the goodbye is heard in full.
    t->OnTeacherAudioEnded.Add(this, &LetterGameEventHandler::Finish);
}

void LetterGameEventHandler::Finish()
{
    if (auto* t = teacher.Get()) t->OnTeacherAudioEnded.Remove(this, &LetterGameEventHandler::Finish);
    // The flag lets the finish event go out once, even if this method is called again.
    if (_finished) return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagment_introduction_9b43a8ea
