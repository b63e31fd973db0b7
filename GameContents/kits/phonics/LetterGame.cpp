/*
 * Runs the phonics game level by level through coroutines, in one of two forms: a word with one
 * hidden letter, or a whole word to fill in. A start routine clears the last level, builds the row
 * of cards and the movable letters, and opens them to touch. CheckMatch and the two
 * CorrectAnswerFound overloads take the answers, and the last right one starts an end routine.
 * That routine raises _finalShapeIndex and calls CheckNextLevel, which starts the next level or
 * finishes the game. _inPlay and _repetitionButtonLocked keep hints and the repeat button quiet
 * between levels.
 */
#include "GameContents/kits/phonics/LetterGame.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <memory>

namespace GameContents::Phonics {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;
using LessonTemplate::SoundManager;

namespace {

// The row mixes two card types that each keep their own clip, so the type is tried by cast. Any
// other card, or null, gives no clip.
engine::AudioClipPtr OwnSound(engine::Behaviour* card)
{
    if (auto* s = dynamic_cast<LetterStill*>(card)) return s->myPhoneticSound;
    if (auto* q = dynamic_cast<LetterQuestion*>(card)) return q->myPhoneticSound;
    return nullptr;
}

HintsManager* Hints() { return HintsManager::Inst(); }

} // namespace

void LetterGame::Start()
{
    // Empty entries go first, since the sort and the loop below dereference each one.
    std::erase_if(_finalShapesList, [](const engine::Ref<FinalShape>& s) { return !s; });
    // The levels play in the order in which they stand under their parent, whatever order the list
    // was filled in.
    std::stable_sort(_finalShapesList.begin(), _finalShapesList.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    if (_form == PhonicsForm::WholeWord)
        if (auto* h = Hints()) h->PauseHintTimer();
    _repeat.Subscribe();
    if (auto* s = Settings::Inst()) Se = s->GameSettings;
    // The level routines read Se without a check, so it must be set before any of them starts.
    if (!Se) Se = std::make_shared<GameSettings>();
    for (const auto& shape : _finalShapesList) shape->Deactivate();
    // Stops here because BuildLevel takes the entry at the index without asking whether there is
    // one.
    if (_finalShapesList.empty()) {
        engine::Log::Error("LetterGame: no levels to play");
        return;
    }
    StartRoutine(_form == PhonicsForm::WholeWord ? StartWordLevelCrnt() : StartLevelCrnt());
}

void LetterGame::SetUserInteraction(bool on)
{
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(on);
}

engine::Transform* LetterGame::AskForLMParent() const
{
    return _lettersInitializer ? _lettersInitializer->LmParent.Get() : nullptr;
}

// The question card stands in the row at the hidden letter's place. A negative index turns into a
// huge unsigned one and fails the bound, so it gives null, as does a row already cleared.
LetterQuestion* LetterGame::Question() const
{
    if (!_finalShape) return nullptr;
    const auto h = std::size_t(_finalShape->HiddenLetterIndex());
    return h < _caList.size() ? dynamic_cast<LetterQuestion*>(_caList[h].Get()) : nullptr;
}

// Decides whether a dragged letter may be put on a card. In the whole-word form a letter fits any
// unfinished card of its type: with "pop", a P fits the first or the third card until that card is
// done.
bool LetterGame::CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c)
{
    auto* lm = dynamic_cast<LetterMovable*>(c);
    if (!lm) return false;
    if (_form == PhonicsForm::WholeWord) {
        auto* card = dynamic_cast<LetterStill*>(ca);
        return card && !card->IsDone() && card->GetLetterType() == lm->GetLetterType();
    }
    // Only the question card takes a letter: a still card showing the same letter is no place
    // for it, and the level's end counts on the question card holding it.
    auto* q = dynamic_cast<LetterQuestion*>(ca);
    return q && !q->IsDone() && q->GetLetterType() == lm->GetLetterType();
}

// Finds the first movable letter of this type and gives the way from its base place to the target.
// The base place is used, not the letter's present one, so a letter on the move does not shift the
// hint. The two positions are written only when the result is true.
bool LetterGame::HintToward(LetterType letter, engine::Transform* target, engine::Vector2& startPos,
                            engine::Vector2& endPos) const
{
    for (const auto& lm : _lmList) {
        if (!lm || lm->GetLetterType() != letter || !lm->InMo || !lm->InMo->MyBasePosRt) continue;
        const auto s = lm->InMo->MyBasePosRt->Position();
        const auto e = target->Position();
        startPos = {s.x, s.y};
        endPos = {e.x, e.y};
        return true;
    }
    return false;
}

bool LetterGame::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*&)
{
    if (_form == PhonicsForm::WholeWord) {
        for (const auto& c : _caList) {
            auto* card = dynamic_cast<LetterStill*>(c.Get());
            if (!card || card->IsDone()) continue;
            // The hint is for the first unfinished card in the row; if no letter can be found for
            // it, the later cards are not tried.
            return HintToward(card->GetLetterType(), card->GetTransform(), startPos, endPos);
        }
        return false;
    }
    auto* q = Question();
    return q && HintToward(q->GetLetterType(), q->GetTransform(), startPos, endPos);
}

void LetterGame::PlayVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, std::function<void()> callback)
{
    MurrelSoundHelper::Speak(clip, true, dontHideMegaphoneOnce, std::move(callback));
}

// Asked before the hint timer is let go, so that no hint comes up while the child is dragging a
// letter.
bool LetterGame::AnyChoiceHeld() const
{
    return std::any_of(_lmList.begin(), _lmList.end(), [](const auto& lm) { return lm && lm->InMo && lm->InMo->IsBeingHold(); });
}

// The first and second levels have their own task clip, and all later ones share the third.
engine::AudioClipPtr LetterGame::GetTaskSound() const
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    if (!sounds || !sounds->S) return nullptr;
    if (_finalShapeIndex == 0) return sounds->S->_taskSound1;
    if (_finalShapeIndex == 1) return sounds->S->_taskSound2;
    return sounds->S->_taskSound3;
}

// Destroys what the last level made and empties the lists, so no entry is left pointing at a
// destroyed object. The count of placed letters starts from zero again, as the end of a level is
// judged by it. On empty lists it does nothing, so calling it twice is harmless.
void LetterGame::ClearStuff()
{
    for (const auto& c : _caList)
        if (c) engine::Object::Destroy(c->GetSceneObject());
    for (const auto& lm : _lmList)
        if (lm) engine::Object::Destroy(lm->GetSceneObject());
    for (const auto& d : _dashables)
        if (d) engine::Object::Destroy(d->GetSceneObject());
    if (_hlgTop) engine::Object::Destroy(_hlgTop->GetSceneObject());
    if (_hlgBottom) engine::Object::Destroy(_hlgBottom->GetSceneObject());
    _caList.clear();
    _lmList.clear();
    _dashables.clear();
    _lettersPutCount = 0;
}

// The initializer gets the shape first because it builds from it. If the row of cards fails, the
// movable letters are not attempted.
bool LetterGame::BuildLevel()
{
    _finalShape = _finalShapesList[std::size_t(_finalShapeIndex)];
    if (!_lettersInitializer) return false;
    _lettersInitializer->_finalShape = _finalShape;
    return _lettersInitializer->CreateLsList(_caList, _hlgTop) && _lettersInitializer->CreateLmList(_lmList, _hlgBottom);
}

// On false the caller must stop at once: CheckNextLevel has by then started the routine for the
// next level, or for the end of the game, and going on would run two levels together. If level 1
// of three fails, the index goes to 2 and that level starts.
bool LetterGame::BuildOrPassLevel()
{
    ClearStuff();
    if (BuildLevel()) return true;
    // A level that cannot be built is passed over rather than left hanging.
    engine::Log::Error("LetterGame: level " + std::to_string(_finalShapeIndex) + " cannot be built; skipped");
    // The build may have failed halfway, so whatever it did make is taken away before moving on.
    ClearStuff();
    ++_finalShapeIndex;
    CheckNextLevel();
    return false;
}

// The spoken intro belongs to index 0 and is waited for to its end; the one-second pause comes
// before each level. If level 0 was skipped, the index is already past it and no intro is heard.
engine::Routine LetterGame::IntroCrnt()
{
    auto* voice = MurrelSoundHelper::Inst();
    if (_finalShapeIndex == 0) {
        // The flag is shared, so the voice callback can still write to it after this routine has
        // gone.
        auto introEnded = std::make_shared<bool>(false);
        auto* sounds = LessonTemplate::Sounds::Inst();
        PlayVoice(sounds && sounds->S ? sounds->S->_introSound : nullptr, true, [introEnded] { *introEnded = true; });
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        engine::WaitUntil awaited{[introEnded] { return *introEnded; }};
        co_await awaited;
    }
    if (voice) voice->ShowHintButtonAfterMegaphone = true;
    co_await engine::WaitForSeconds{1.0f};
}

// Hands the finished row to the demo component, which moves the cards in from the given place, and
// waits until it reports the end. Without that component the cards stay where they were built and
// the level goes on. The row and _finalShape must be set before this.
engine::Routine LetterGame::TopLineAppearCrnt(engine::Transform* from)
{
    if (!_topLineAppearDemo) co_return;
    auto topDone = std::make_shared<bool>(false);
    auto& demo = *_topLineAppearDemo;
    demo._horizontalCount = _finalShape->LetterSoundsCount();
    demo._verticalCount = 1;
    demo._hlgHelper = _hlgTop;
    // The demo is used again on each level, so the last level's cards, destroyed by now, must
    // leave its list.
    demo._transformsList.clear();
    for (const auto& c : _caList) demo._transformsList.emplace_back(c->GetTransform());
    demo._commonStartTrans = from;
    demo._demoFinishCallback = [topDone] { *topDone = true; };
    demo.StartRoutine(demo.AppearAll());
    engine::WaitUntil awaited2{[topDone] { return *topDone; }};
    co_await awaited2;
}

// Starts the letters one after another with a pause after each, then waits until all have reported
// back. Touch comes on only after that, so a letter cannot be dragged while it is still appearing.
// With no letters the wait is over at once.
engine::Routine LetterGame::LettersAppearCrnt(float delay)
{
    auto appeared = std::make_shared<int>(0);
    for (const auto& lm : _lmList) {
        lm->Activate([appeared] { ++*appeared; });
        co_await engine::WaitForSeconds{delay};
    }
    const int count = int(_lmList.size());
    engine::WaitUntil awaited3{[appeared, count] { return *appeared >= count; }};
    co_await awaited3;
    SetUserInteraction(true);
    for (const auto& lm : _lmList)
        if (lm->InMo) lm->InMo->SetInteractable(true);
    _inPlay = true;
}

// Opens a level of the hidden-letter form. The intro is heard to its end, but the task sound is
// not waited for: the picture, the row and the letters come in while it plays.
engine::Routine LetterGame::StartLevelCrnt()
{
    _inPlay = false;
    if (auto* h = Hints()) h->PauseHintTimer();
    SetUserInteraction(false);
    if (!BuildOrPassLevel()) co_return;
    co_await IntroCrnt();

    engine::Ref<LetterGame> self = this;
    // The hint timer starts when the task has been spoken, and not while a letter is held. The
    // voice can outlast the game object, hence the reference tested in the callback.
    PlayVoice(GetTaskSound(), false, [self] {
        if (self && !self->AnyChoiceHeld())
            if (auto* h = Hints()) h->UnpauseHintTimer();
    });

    _finalShape->Appear();
    // Brings the layout up to date, so the cards have their proper places before the row's
    // entrance uses them.
    engine::Canvas::ForceUpdateCanvases();
    {
        auto awaitedCall = TopLineAppearCrnt(_layout ? static_cast<engine::Transform*>(_layout->BottomOutScreen.Get()) : nullptr);
        co_await std::move(awaitedCall);
    }
    co_await LettersAppearCrnt(Se->LmAppearDelay());
}

// One letter is all this form asks for: the count starts at 0, becomes 1 here and ends the level.
// Touch goes off first, so no second letter can be put down while the level closes.
void LetterGame::CorrectAnswerFound(LetterQuestion* question, LetterMovable*)
{
    if (question) question->SetIsDone(true);
    ++_lettersPutCount;
    SetUserInteraction(false);
    if (_lettersPutCount < 1) return;
    _inPlay = false;
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* h = Hints()) h->ResetHintTimerAndPause();
    StartRoutine(EndLevelCrnt());
}

// Closes a hidden-letter level in strict order: the unused letters fall, the arrow walks the word,
// the word is spoken, the row falls, the phrase is shown and spoken, and the picture goes. Each
// stage waits for the one before it through a shared flag or count set by the tween or voice
// callbacks.
engine::Routine LetterGame::EndLevelCrnt()
{
    // Stays locked until CheckNextLevel opens it for the next level, so the task cannot be
    // repeated over the ending.
    _repetitionButtonLocked = true;
    auto* gen = LessonTemplate::Sounds::General();
    // Worked out before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    const float seconds = engine::ClipSeconds(gen ? gen->_objectPut : nullptr);
    co_await engine::WaitForSeconds{seconds};
    const float bottomY = _layout && _layout->BottomOutScreen ? _layout->BottomOutScreen->Position().y : -20.0f;
    const int n = _finalShape->LetterSoundsCount();

    auto fallen = std::make_shared<int>(0);
    for (const auto& lm : _lmList) {
        // A letter still under its first parent was not used; the placed one has another parent by
        // now and stays in the row.
        if (!lm || lm->GetTransform()->Parent() != AskForLMParent()) continue;
        engine::DOMoveY(lm->GetTransform(), bottomY, Se->DropTime()).SetEase(Se->DropEase()).OnComplete([fallen] { ++*fallen; });
        if (gen) SoundManager::Play(gen->_objectAppear);
        co_await engine::WaitForSeconds{Se->DropDelay()};
    }
    // One letter of the word is already in place, so n - 1 landings are enough: with three
    // letters, two.
    engine::WaitUntil awaited4{[fallen, n] { return *fallen >= n - 1; }};
    co_await awaited4;

    // Waited for here because it fills _dashables, which the highlight and the fade below go
    // through.
    co_await StartRoutine(ArrowsShowCrtn());

    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    auto wordEnded = std::make_shared<bool>(false), lit = std::make_shared<bool>(false);
    PlayVoice(_finalShape->MyWordSound(), false, [wordEnded] { *wordEnded = true; });
    StartRoutine(ArrowHighlightCrtn([lit] { *lit = true; }));
    // The word and the highlight run side by side and either may be the longer, so both must be
    // over.
    engine::WaitUntil awaited5{[wordEnded, lit] { return *wordEnded && *lit; }};
    co_await awaited5;

    for (const auto& d : _dashables)
        if (d) d->Disappear();
    auto* settings = Settings::Inst();
    // Gives the dashes their fade time before the row falls away from under them; without settings
    // there is no pause.
    co_await engine::WaitForSeconds{settings && settings->DashableSettings ? settings->DashableSettings->_fadeTime : 0.0f};

    auto rowFallen = std::make_shared<int>(0);
    for (const auto& c : _caList) {
        if (!c) continue;
        engine::DOMoveY(c->GetTransform(), bottomY, Se->DropTime()).SetEase(Se->DropEase()).OnComplete([rowFallen] { ++*rowFallen; });
        if (gen) SoundManager::Play(gen->_objectAppear);
        co_await engine::WaitForSeconds{Se->DropDelay()};
    }
    // Here the whole row falls, the question card with it, so all n landings are counted.
    engine::WaitUntil awaited6{[rowFallen, n] { return *rowFallen >= n; }};
    co_await awaited6;

    auto shown = std::make_shared<bool>(false);
    _finalShape->ShowPhrase([shown] { *shown = true; });
    engine::WaitUntil awaited7{[shown] { return *shown; }};
    co_await awaited7;
    auto phraseEnded = std::make_shared<bool>(false);
    PlayVoice(_finalShape->MyPhraseSound(), false, [phraseEnded] { *phraseEnded = true; });
    engine::WaitUntil awaited8{[phraseEnded] { return *phraseEnded; }};
    co_await awaited8;
    auto gone = std::make_shared<bool>(false);
    _finalShape->Disappear([gone] { *gone = true; });
    engine::WaitUntil awaited9{[gone] { return *gone; }};
    co_await awaited9;
    // Raised only when the picture is gone, since the next build puts another shape in
    // _finalShape.
    ++_finalShapeIndex;
    CheckNextLevel();
}

// Copies a dash or arrow template, which is inactive in the scene, so the copy is switched on. The
// place is set after the parent, because joining a parent without keeping the world place would
// move it; z stays as the parent gives it. No template gives null, and the callers go on without
// it.
Dashable* LetterGame::MakeDash(Dashable* pref, float x, float y)
{
    if (!pref) return nullptr;
    auto* dash = engine::Instantiate(pref);
    dash->GetSceneObject()->SetActive(true);
    dash->GetTransform()->SetParent(_layout ? _layout->DashesParent.Get() : nullptr, false);
    auto p = dash->GetTransform()->Position();
    dash->GetTransform()->SetPosition({x, y, p.z});
    return dash;
}

// Sounds the word card by card while the arrow moves along, leaving a dash at each place it quits.
// For three letters the dashes stand at cards 0 and 1 and the arrow ends at card 2. The row must
// hold a card for each letter, as they are read by index.
engine::Routine LetterGame::ArrowsShowCrtn()
{
    _dashables.clear();
    const int n = _finalShape->LetterSoundsCount();
    const float y = _layout && _layout->DashesRefRt ? _layout->DashesRefRt->Position().y : 0.0f;
    auto xOf = [this](int i) { return _caList[std::size_t(i)]->GetTransform()->Position().x; };
    auto* arrow = MakeDash(_commonObjects ? _commonObjects->_arrowPref.Get() : nullptr, xOf(0), y);
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    auto sound = OwnSound(_caList[0].Get());
    SoundManager::Play(sound);
    // The clip's length is taken off the show time. With a show time of 1 second, a clip of 0.4
    // leaves a wait of 0.6, and one of 1.5 leaves none, as the wait is kept from going below zero.
    co_await engine::WaitForSeconds{std::max(0.0f, Se->DashableShowTime() - engine::ClipSeconds(sound))};
    for (int i = 0; i + 1 < n; ++i) {
        if (auto* dash = MakeDash(_commonObjects ? _commonObjects->_dashPref.Get() : nullptr, xOf(i), y))
            _dashables.emplace_back(dash);
        if (arrow) {
            auto p = arrow->GetTransform()->Position();
            arrow->GetTransform()->SetPosition({xOf(i + 1), y, p.z});
        }
        sound = OwnSound(_caList[std::size_t(i + 1)].Get());
        SoundManager::Play(sound);
        co_await engine::WaitForSeconds{std::max(0.0f, Se->DashableShowTime() - engine::ClipSeconds(sound))};
    }
    // The arrow goes in last, so the highlight reaches it after the dashes, in the word's order.
    if (arrow) _dashables.emplace_back(arrow);
}

// Colours the marks in turn and reports after the last one has had its time. It walks _dashables
// across its waits, so the list must not change until it reports; EndLevelCrnt waits for that.
engine::Routine LetterGame::ArrowHighlightCrtn(std::function<void()> finishCallback)
{
    auto* settings = Settings::Inst();
    const float time = settings && settings->DashableSettings ? settings->DashableSettings->_coloringTime : 0.0f;
    for (const auto& d : _dashables) {
        if (d) d->ColorToActive();
        co_await engine::WaitForSeconds{time};
    }
    if (finishCallback) finishCallback();
}

// Expects the index to have been raised already. With three levels, 0 to 2 are played and 3 means
// the end. The hidden-letter form still speaks its outro, while the whole-word form finishes here.
void LetterGame::CheckNextLevel()
{
    const bool whole = _form == PhonicsForm::WholeWord;
    if (_finalShapeIndex >= int(_finalShapesList.size())) {
        if (!whole) {
            StartRoutine(FinishGameCrt());
            return;
        }
        // No outro in the whole-word form: the game ends with the last word's exit.
        if (_finished) return;
        // Set before the finish event goes out, so the event is sent once even if this is reached
        // again.
        _finished = true;
        engine::Log::Info("Here should game finsh");
        GameEventManager::TriggerFinish();
        return;
    }
    _repetitionButtonLocked = false;
    StartRoutine(whole ? StartWordLevelCrnt() : StartLevelCrnt());
}

// Tells whether the next right answer fills the word, so it must be asked before the count is
// raised. With three letters and two placed, 2 + 1 >= 3 is true.
bool LetterGame::IsLastAnswerIfDone() const
{
    return _finalShape && _lettersPutCount + 1 >= _finalShape->LetterSoundsCount();
}

// Cuts the voice short for the word's last letter; earlier right answers let it speak on.
void LetterGame::CheckInterruptRepetitionOnCorrect()
{
    if (!IsLastAnswerIfDone()) return;
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, false);
}

// The whole-word form's answer: each right letter finishes one card, and the level ends when as
// many are placed as the word has letters. Until then the game stays in play and only the hint on
// screen is put away.
void LetterGame::CorrectAnswerFound(LetterStill* card)
{
    if (auto* h = Hints()) h->HideHintBeingShown();
    if (card) card->SetIsDone(true);
    ++_lettersPutCount;
    if (!_finalShape || _lettersPutCount < _finalShape->LetterSoundsCount()) return;
    _inPlay = false;
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, false);
    if (auto* h = Hints()) h->ResetHintTimerAndPause();
    StartRoutine(EndWordLevelCrnt());
}

// Opens a level of the whole-word form. Unlike StartLevelCrnt it does not show the picture, which
// is the reward in EndWordLevelCrnt.
engine::Routine LetterGame::StartWordLevelCrnt()
{
    _inPlay = false;
    // Cleared for each level; left set from the one before, it would let the wait at the end pass
    // before the new task was spoken.
    _introSoundPlayed = false;
    SetUserInteraction(false);
    if (!BuildOrPassLevel()) co_return;
    co_await IntroCrnt();
    engine::Ref<LetterGame> self = this;
    PlayVoice(GetTaskSound(), false, [self] {
        if (self) self->_introSoundPlayed = true;
    });
    engine::Canvas::ForceUpdateCanvases();
    {
        auto awaitedCall = TopLineAppearCrnt(_layout ? static_cast<engine::Transform*>(_layout->TopOutScreen.Get()) : nullptr);
        co_await std::move(awaitedCall);
    }
    co_await engine::WaitForSeconds{Se->LmAppearDelayTime()};
    co_await LettersAppearCrnt(Se->LmAppearDelayTime());
    // The hint timer needs both the letters in place and the task spoken, whichever comes later.
    engine::WaitUntil awaited10{[self] { return !self || self->_introSoundPlayed; }};
    co_await awaited10;
    if (!AnyChoiceHeld())
        if (auto* h = Hints()) h->UnpauseHintTimer();
}

// Lights the cards one after another and waits for all of them to report. Only still cards are
// counted in n, so another kind of card in the row cannot hold up the wait.
engine::Routine LetterGame::HighlightCrnt(std::function<void()> callback)
{
    auto lit = std::make_shared<int>(0);
    int n = 0;
    for (const auto& c : _caList) {
        auto* card = dynamic_cast<LetterStill*>(c.Get());
        if (!card) continue;
        ++n;
        card->Highlight([lit] { ++*lit; });
        co_await engine::WaitForSeconds{Se->HighlightDelay()};
    }
    engine::WaitUntil awaited11{[lit, n] { return *lit >= n; }};
    co_await awaited11;
    if (callback) callback();
}

// Closes a whole-word level: the cards go to the finish line, each with its sound, the picture
// appears with the word, and then the cards flip and fall while the picture shrinks.
engine::Routine LetterGame::EndWordLevelCrnt()
{
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    GameEventManager::TriggerHideButtonRepetition();
    _repetitionButtonLocked = true;
    SetUserInteraction(false);
    const int n = _finalShape->LetterSoundsCount();
    const float lineY = _layout && _layout->LettersFinishedRt ? _layout->LettersFinishedRt->Position().y : 0.0f;
    const float bottomY = _layout && _layout->BottomOutScreen ? _layout->BottomOutScreen->Position().y : -20.0f;
    auto dropped = std::make_shared<int>(0);
    for (const auto& c : _caList) {
        if (!c) continue;
        SoundManager::Play(OwnSound(c.Get()));
        engine::DOMoveY(c->GetTransform(), lineY, Se->DropTime()).SetEase(Se->DropEase()).OnComplete([dropped] { ++*dropped; });
        co_await engine::WaitForSeconds{Se->DropDelay()};
    }
    engine::WaitUntil awaited12{[dropped, n] { return *dropped >= n; }};
    co_await awaited12;

    _finalShape->Appear();
    // Not waited for, so the cards light up while the word is heard.
    StartRoutine(HighlightCrnt({}));
    auto* voice = MurrelSoundHelper::Inst();
    if (voice) voice->ShowHintButtonAfterMegaphone = false;
    PlayVoice(_finalShape->MyWordSound(), false, {});
    // The pause is measured from the clip's length and does not depend on the voice reporting
    // back.
    co_await engine::WaitForSeconds{engine::ClipSeconds(_finalShape->MyWordSound())};

    auto hidden = std::make_shared<int>(0), flipped = std::make_shared<int>(0);
    auto pictureGone = std::make_shared<bool>(false);
    engine::Ref<FinalShape> shape = _finalShape;
    const float hideTime = Se->HIdeTime();
    const auto hideEase = Se->HideEase();
    for (const auto& c : _caList) {
        auto* card = dynamic_cast<LetterStill*>(c.Get());
        if (!card) continue;
        engine::Ref<LetterStill> cardRef = card;
        // Everything is captured by value, since a flip can end after this loop has moved on. A
        // card that is gone by then counts as hidden, so the count can still reach n. The picture
        // leaves with the last flip: the test for equality is met once, at n.
        auto onFlipped = [cardRef, hidden, flipped, pictureGone, shape, n, bottomY, hideTime, hideEase] {
            if (cardRef)
                engine::DOMoveY(cardRef->GetTransform(), bottomY, hideTime).SetEase(hideEase).OnComplete([hidden] { ++*hidden; });
            else ++*hidden;
            if (++*flipped == n && shape) shape->Disappear([pictureGone] { *pictureGone = true; });
        };
        if (auto* flipper = card->Flipper()) flipper->FlipOnBack(onFlipped);
        else onFlipped();
        co_await engine::WaitForSeconds{Se->FinalFlipDelay()};
    }
    // Either ending will do: all cards below the screen, or the picture gone.
    engine::WaitUntil awaited13{[hidden, pictureGone, n] { return *hidden >= n || *pictureGone; }};
    co_await awaited13;
    ++_finalShapeIndex;
    CheckNextLevel();
}

engine::Routine LetterGame::FinishGameCrt()
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    auto ended = std::make_shared<bool>(false);
    PlayVoice(sounds && sounds->S ? sounds->S->_outroSound : nullptr, false, [ended] { *ended = true; });
    engine::WaitUntil awaited14{[ended] { return *ended; }};
    co_await awaited14;
    // Looked at after the wait, because the game may have been finished while the outro was
    // playing.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
    engine::Log::Info("Here should game finsh");
}

// Speaks the task again on request. The press is dropped between levels and while the voice
// helper's flag is up; raising that flag here makes a second press during the sound do nothing.
void LetterGame::RepetitionButtonHandler()
{
    if (_repetitionButtonLocked) return;
    auto* voice = MurrelSoundHelper::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    voice->RepetitionButtonDoesNothing = true;
    engine::Ref<LetterGame> self = this;
    PlayVoice(GetTaskSound(), false, [self] {
        // The level may have ended or a letter been picked up while the task was spoken, and in
        // both cases the hint timer must stay paused.
        if (self && self->_inPlay && !self->AnyChoiceHeld())
            if (auto* h = Hints()) h->UnpauseHintTimer();
    });
}

} // namespace GameContents::Phonics
