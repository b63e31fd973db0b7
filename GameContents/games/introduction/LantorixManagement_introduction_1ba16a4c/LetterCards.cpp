/*
 * Runs a round-based letter lesson: a row of cards flips in, a task line plays, one card is
 * chosen, and a big card presents its letter. Control goes round in a ring: PressLetter calls
 * ChangeParent, SelectCard opens the big card, Present ends in FinishCard, and that starts Check,
 * which begins another round or hands over to the master. The shared state is `iteration`, raised
 * once per choice, and each card's isClicked, which the hint reads. Steps are chained through
 * tween completions and follow-up routines, so a step that never completes stops the lesson there.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_1ba16a4c/LetterCards.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <string>

namespace GameContents::LantorixManagement_introduction_1ba16a4c {

namespace {
// Seconds for a quarter turn to edge-on or back; a whole flip is two of these, 0.8 s.
constexpr float kFlipHalf = 0.4f;
void Log(const std::string& text) { engine::Log::Error(text); }
} // namespace

// ---- a letter card

void LettersCardElmnt::PlayOneShot(const engine::AudioClipPtr& clip)
{
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

// Runs again each round, because ResetParent deactivates the cards and StartSpawn activates them.
// The picture is swapped at -90 degrees, where the card is edge-on and the change cannot be seen.
void LettersCardElmnt::OnEnable()
{
    auto* image = pic.Get();
    if (image) {
        image->SetSprite(frontSide);
        image->SetNativeSize();
    }
    PlayOneShot(flipSound);
    engine::Ref<LettersCardElmnt> self = this;
    engine::DORotate(GetTransform(), {-90, 0, 0}, kFlipHalf).OnComplete([self] {
        auto* card = self.Get();
        if (!card) return;
        if (auto* image = card->pic.Get()) {
            image->SetSprite(card->backSide);
            image->SetNativeSize();
        }
        engine::DORotate(card->GetTransform(), {0, 0, 0}, kFlipHalf);
    });
}

void LettersCardElmnt::PressLetter()
{
    PlayOneShot(popSound);
    if (auto* game = _stayedObject.Get()) game->ChangeParent(id);
    if (auto* button = btn.Get()) button->SetInteractable(false);
    isClicked = true;
    // CanPress arms the hint whatever its argument, so ChangeParent's CanPress(false) has started
    // it again; this second stop, after ChangeParent, leaves it off while the big card plays.
    if (auto* game = _stayedObject.Get()) game->StopHint();
}

void LettersCardElmnt::Move(engine::Vector3 pos) { engine::DOMove(GetTransform(), pos, 1.0f); }

// ---- the big card

template <class T>
T BigCardElmnt::At(const std::vector<T>& list, int id, const char* name) const
{
    if (id >= 0 && id < int(list.size())) return list[size_t(id)];
    Log(std::string("BigCardElmnt: no ") + name + " " + std::to_string(id));
    return T{};
}

void BigCardElmnt::PlayOneShot(const engine::AudioClipPtr& clip)
{
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void BigCardElmnt::Show(const SpritePtr& sprite)
{
    auto* image = pic.Get();
    // A missing sprite leaves the previous picture up instead of blanking the card.
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void BigCardElmnt::OpenCard(int id)
{
    PlayOneShot(showSound);
    Show(At(lettersArray, id, "letter picture"));
    engine::Ref<BigCardElmnt> self = this;
    engine::DOScale(GetTransform(), 1.0f, 0.5f).OnComplete([self, id] {
        if (auto* card = self.Get()) card->StartRoutine(card->Present(id));
    });
}

// The card's script, strictly in sequence. A missing clip comes back from At as null and adds no
// wait of its own, so the chain still reaches FinishCard. With four 0.5 s lines and the 1 s flip
// it takes about 3 s.
engine::Routine BigCardElmnt::Present(int id)
{
    co_await PlayAudio(At(lettersAudioArray, id, "letter line"), {});
    co_await PlayAudio(At(soundsLikeAudioArray, id, "sound line"), {});
    co_await FlipCard(id, {});
    co_await PlayAudio(At(wordsAudioArray, id, "word line"), {});
    co_await PlayAudio(At(wordsContinueAudioArray, id, "continuation line"), {});
    co_await FinishCard();
}

engine::Routine BigCardElmnt::PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    PlayOneShot(audioClip);
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    if (callback) co_await callback();
}

engine::Routine BigCardElmnt::FlipCard(int id, FollowUp callback)
{
    PlayOneShot(flipSound);
    engine::Ref<BigCardElmnt> self = this;
    auto word = At(wordsArray, id, "word picture");
    engine::DORotate(GetTransform(), {-90, 0, 0}, kFlipHalf).OnComplete([self, word] {
        auto* card = self.Get();
        if (!card) return;
        card->Show(word);
        engine::DORotate(card->GetTransform(), {0, 0, 0}, kFlipHalf);
    });
    // Must outlast the 0.8 s flip, so that the word line starts with the word picture already
    // facing the player.
    co_await engine::WaitForSeconds{1.0f};
    if (callback) co_await callback();
}

engine::Routine BigCardElmnt::FinishCard()
{
    PlayOneShot(hideSound);
    engine::Ref<BigCardElmnt> self = this;
    // The routine returns while the card is still shrinking; the next round starts from the
    // tween's completion, 0.5 s later. Check is started on the game, not on this card.
    engine::DOScale(GetTransform(), 0.0f, 0.5f).OnComplete([self] {
        auto* card = self.Get();
        if (auto* game = card ? card->_stayedObject.Get() : nullptr) game->StartRoutine(game->Check());
    });
    co_return;
}

// ---- the hint

void HintController::StartHint(StayedObject* cardElmnt, std::function<void()> eventHint)
{
    // Despite its name, bigCard holds the game, whose card list the source below searches.
    bigCard = cardElmnt;
    // Reads isClicked at the time it is called, so it follows the choices made so far: with card 0
    // of three chosen it gives card 1's position. Returning false means there is nothing to point
    // at.
    pointsSource = [this](engine::Vector3& start, engine::Vector3& end) {
        auto* game = bigCard.Get();
        if (!game) return false;
        for (const auto& ref : game->LettersCardElmnt())
            if (auto* card = ref.Get(); card && !card->IsClicked()) {
                start = end = card->GetTransform()->Position();
                return true;
            }
        return false;
    };
    StartHintFromSource(std::move(eventHint));
}

// ---- the game

LettersCardElmnt* StayedObject::Card(int id) const
{
    return id >= 0 && id < int(_lettersCardElmnt.size()) ? _lettersCardElmnt[size_t(id)].Get() : nullptr;
}

engine::AudioClipPtr StayedObject::TaskLine(int round) const
{
    if (round >= 0 && round < int(tasksAudio.size())) return tasksAudio[size_t(round)];
    Log("StayedObject: no task line " + std::to_string(round) + "; the round asks in silence");
    return nullptr;
}

// The task line is looked up when the follow-up is called, not when it is built, so it uses the
// `iteration` of that moment. The inner follow-up unlocks the cards once the line is over.
FollowUp StayedObject::TaskThenPress()
{
    return [this] { return PlayAudio(TaskLine(iteration), [this] { return CanPress(true, {}); }); };
}

void StayedObject::StartGame()
{
    const int n = int(_lettersCardElmnt.size());
    // Each card's id must equal its place in the list: ChangeParent compares it with card->id,
    // while SelectCard uses it as an index. A card at 0 with id 2 would send the bounce to the
    // card at 2.
    for (int i = 0; i < n; ++i)
        if (auto* card = Card(i); card && card->id != i)
            Log("StayedObject: card " + std::to_string(i) + " has id " + std::to_string(card->id) +
                "; its big card is that of that id");
    StartRoutine(PlayAudioArray(introAudios, TaskThenPress()));
    StartRoutine(StartSpawn());
    _repeat.Subscribe();
}

void StayedObject::OnDestroy() { _repeat.Unsubscribe(); }

void StayedObject::HideButtonRepetition()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

engine::Routine StayedObject::PlayAudioArray(std::vector<engine::AudioClipPtr> audioClips, FollowUp callback)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    for (const auto& clip : audioClips) {
        if (_audioSource && clip) _audioSource->PlayOneShot(clip);
        // Waits by clip length, not by asking the source; a null clip is skipped without a pause.
        // Two 0.5 s clips put the follow-up 1 s after the start.
        if (clip) co_await engine::WaitForSeconds{clip->Length()};
    }
    GameEventManager::TriggerHideIconMegafone();
    if (callback) co_await callback();
}

engine::Routine StayedObject::PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // With no clip and a silent source the loop below ends at once, so a round without a task line
    // still unlocks its cards.
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    while (SourcePlaying()) co_yield nullptr;
    if (callback) co_await callback();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine StayedObject::CanPress(bool val, FollowUp callback)
{
    // Locks or unlocks the whole row at once; the button lock in PressLetter is per card and is
    // not undone in later rounds.
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(val);
    InitHint();
    if (callback) co_await callback();
}

engine::Routine StayedObject::StartSpawn()
{
    for (const auto& ref : _lettersCardElmnt) {
        if (auto* card = ref.Get()) card->GetSceneObject()->SetActive(true);
        co_await engine::WaitForSeconds{0.2f};
    }
}

void StayedObject::ChangeParent(int id)
{
    StopHint();
    StartRoutine(CanPress(false, {}));
    auto* holder = _movableObject.Get();
    if (!holder) {
        Log("StayedObject: no holder for the cards; the choice goes on in place");
        SelectCard(id);
        return;
    }
    for (const auto& ref : _lettersCardElmnt)
        if (auto* card = ref.Get(); card && card->id != id) card->GetTransform()->SetParent(holder->GetTransform(), true);
    // Read afresh for each choice, so SelectCard has to put the holder back; otherwise the next
    // slide would start and end at `down`. Without `down` the tween goes nowhere but still takes
    // its 1 s.
    defPos = holder->GetTransform()->Position();
    auto target = down ? down->Position() : defPos;
    engine::Ref<StayedObject> self = this;
    engine::DOMove(holder->GetTransform(), target, 1.0f).OnComplete([self, id] {
        if (auto* game = self.Get()) game->SelectCard(id);
    });
}

void StayedObject::SelectCard(int id)
{
    auto* chosen = Card(id);
    if (!chosen) {
        Log("StayedObject: no card " + std::to_string(id) + " to choose");
        return;
    }
    engine::Ref<StayedObject> self = this;
    auto bounce = engine::Sequence::Create();
    bounce.Append(engine::DOScale(chosen->GetTransform(), 1.1f, 0.2f)).Append(engine::DOScale(chosen->GetTransform(), 0.7f, 0.2f));
    // Either branch takes 0.2 s, so the big card opens 0.6 s after the bounce starts, with or
    // without a canvas group.
    if (chosen->canvasGroup) bounce.Append(engine::DOFade(chosen->canvasGroup, 0.0f, 0.2f));
    else bounce.AppendInterval(0.2f);
    bounce.OnComplete([self, id] {
        auto* game = self.Get();
        if (!game) return;
        if (auto* holder = game->_movableObject.Get()) {
            holder->SetActive(false);
            holder->GetTransform()->SetPosition(game->defPos);
        }
        // Comes before OpenCard, so the row is hidden and `iteration` already names the next round
        // when the big card appears.
        game->ResetParent();
        if (auto* card = game->Card(id))
            if (auto* image = card->pic.Get()) image->SetColor({0.5f, 0.5f, 0.5f, 1});
        if (auto* big = game->_bigCardElmnt.Get()) big->OpenCard(id);
        else Log("StayedObject: no big card; the lesson cannot go on");
    });
    bounce.SetLink(GetSceneObject());
}

void StayedObject::ResetParent()
{
    for (const auto& ref : _lettersCardElmnt) {
        auto* card = ref.Get();
        if (!card) continue;
        card->GetSceneObject()->SetActive(false);
        // Undoes the fade of the chosen card so that it can be seen next round; its grey colour
        // and 0.7 scale are left as they are.
        if (auto* group = card->canvasGroup.Get()) group->SetAlpha(1);
        card->GetTransform()->SetParent(GetTransform(), false);
    }
    if (auto* holder = _movableObject.Get()) holder->SetActive(true);
    ++iteration;
}

void StayedObject::InitHint()
{
    // Passes itself as the event, so the hint is armed again whenever the controller raises it.
    if (auto* hint = hintController.Get()) hint->StartHint(this, [this] { InitHint(); });
}

void StayedObject::StopHint()
{
    if (auto* hint = hintController.Get()) hint->StopHint();
}

void StayedObject::StartRound() { StartRoutine(Check()); }

engine::Routine StayedObject::Check()
{
    // ResetParent has already counted the finished round: with three cards, values 1 and 2 start
    // another round and 3 ends the lesson.
    if (iteration < int(_lettersCardElmnt.size())) {
        StartRoutine(TaskThenPress()());
        StartRoutine(StartSpawn());
        co_return;
    }
    // A repeat press must not reach the game after the last round; OnDestroy covers a game
    // destroyed earlier.
    _repeat.Unsubscribe();
    if (auto* master = _lettersMasterScenario.Get()) master->StartRoutine(master->FinishCotask());
    else Log("StayedObject: no master to say goodbye; the lesson cannot end");
}

void StayedObject::PlayRepetition()
{
    // The bound matters because `iteration` can equal the list size after the last choice, or pass
    // it when there are fewer task lines than cards.
    if (SourcePlaying() || iteration >= int(tasksAudio.size())) return;
    StartRoutine(Repetition(tasksAudio[size_t(iteration)]));
}

// Has no follow-up, unlike PlayAudio, so a replay changes neither the raycaster nor the hint.
engine::Routine StayedObject::Repetition(engine::AudioClipPtr audioClip)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    while (SourcePlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

} // namespace GameContents::LantorixManagement_introduction_1ba16a4c
