/*
 * Implements the picture of a word, the places in its top line, the draggable letters below and
 * the builder that makes both lines. FinalShape holds the letters; LettersInitializer reads them,
 * copies a matching template for each and fills the lists its caller passes in. A carried letter
 * answers to InMo's events: pick-up starts the sounds and pauses the hint timer, a snap ends in
 * CorrectAnswerFound on the game or in the disapproving sound, and the end of a move asks for the
 * timer again. Se is fetched in Start, so the animations fall back to zero time while it is null.
 */
#include "GameContents/games/spelling/QuillonCompany_spelling_021bf79f/Spelling.h"

#include "GameContents/kits/lesson_template/util/Alphabet.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace GameContents::QuillonCompany_spelling_021bf79f {

using LessonTemplate::HintsManager;
using LessonTemplate::HLGHelper;
using LessonTemplate::MurrelSoundHelper;
using LessonTemplate::SoundManager;

// The argument's value is ignored; its type alone picks the overload.
std::span<const engine::EnumName> EnumNames(GameMode)
{
    // Static storage is needed because the returned span merely points at this table, which must
    // outlive the call.
    static constexpr engine::EnumName names[] = {{GameMode::AllLetters, "AllLetters"},
                                                 {GameMode::SingleLetter, "SingleLetter"}};
    return names;
}

namespace {

HintsManager* Hints() { return HintsManager::Inst(); }

std::string Upper(std::string s)
{
    // The cast matters: toupper is undefined for a negative value, which a non-ASCII byte becomes
    // where char is signed.
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Keeps order and repeats: "BEE" gives three entries, and an empty word gives an empty list.
std::vector<LetterType> LettersOf(const std::string& word)
{
    std::vector<LetterType> out;
    for (char c : word) out.push_back(LessonTemplate::LetterOfChar<LetterType>(c));
    return out;
}

} // namespace

// --- FinalShape ---

void FinalShape::Start()
{
    // The picture starts out inactive; Activate wakes it.
    GetSceneObject()->SetActive(false);
    if (auto* s = Settings::Inst()) Se = s->FinalShapeSettings;
}

// For C, A, T with task letter A this is 1; for B, E, E with task letter E it is also 1, as the
// search stops at the first match.
int FinalShape::TaskLetterIndex() const
{
    for (std::size_t i = 0; i < _letterTypes.size(); ++i)
        if (_letterTypes[i] == _taskLetterType) return int(i);
    return -1;
}

void FinalShape::ShowClue(bool on)
{
    if (auto* clue = _clue.Get()) clue->SetActive(on);
}

// Grows the picture from nothing. The scale is set to zero before the tween starts, so that the
// growth begins there whatever scale was left behind.
void FinalShape::Activate()
{
    GetSceneObject()->SetActive(true);
    GetTransform()->SetLocalScale({0, 0, 0});
    engine::DOScale(GetTransform(), 1.0f, Se ? Se->_zoomTime : 0.0f).SetEase(Se ? Se->_zoomInEase : engine::Ease::Unset);
}

// Shrinks the picture to zero but leaves its object active. The scale is first put back to full,
// which cuts short a growth that had not finished.
void FinalShape::Deactivate()
{
    GetTransform()->SetLocalScale({1, 1, 1});
    engine::DOScale(GetTransform(), 0.0f, Se ? Se->_zoomTime : 0.0f).SetEase(Se ? Se->_zoomoutEase : engine::Ease::Unset);
}

// Offers exactly the letters of the word itself, as when the whole word is to be spelt.
// _taskLetterType keeps its earlier value.
void FinalShape::SetOneWordEd(const std::string& mainWord)
{
    _letterTypes = LettersOf(Upper(mainWord));
    ActionLetterTypes = _letterTypes;
}

// Case does not matter, as all three texts are upper-cased first. With main word "cat" and task
// letter "a", the mess word "xam" passes because A alone is shared; "tam" shares T and A, counts 2
// and is refused.
bool FinalShape::SetWordsEd(const std::string& mainWordIn, const std::string& messWordIn, const std::string& taskLetterIn)
{
    const auto mainWord = Upper(mainWordIn), messWord = Upper(messWordIn), taskLetter = Upper(taskLetterIn);
    if (mainWord.size() != messWord.size()) {
        engine::Log::Error("Word lengths do not match. Aborting");
        return false;
    }
    // Emptiness is tested first, so taskLetter[0] is a real character from here on. Further
    // characters of the task letter are ignored.
    if (taskLetter.empty() || messWord.find(taskLetter[0]) == std::string::npos) {
        engine::Log::Error("Mess word does not contain task letter. Aborting");
        return false;
    }
    // Counts positions in the mess word, not distinct letters: "AAX" against "CAT" gives 2.
    int matching = 0;
    for (char c : messWord)
        if (mainWord.find(c) != std::string::npos) ++matching;
    if (matching == 0) {
        engine::Log::Error("Mess word does not contain taskletter. Aborting");
        return false;
    }
    if (matching > 1) {
        engine::Log::Error("Mess word contains more then one matching letter. Aborting");
        return false;
    }
    _letterTypes = LettersOf(mainWord);
    ActionLetterTypes = LettersOf(messWord);
    _taskLetterType = LessonTemplate::LetterOfChar<LetterType>(taskLetter[0]);
    return true;
}

// --- LetterStill ---

void LetterStill::Awake()
{
    // A flipper that is already set wins over the one found on the object.
    if (!_flipper) _flipper = GetSceneObject()->GetComponent<LessonTemplate::CardFlipper>();
    // The colliders are gathered once, here. SetIntoCompletedState switches off just this list, so
    // a collider added later would stay on.
    _myCollider2DList.clear();
    for (auto* c : GetSceneObject()->GetComponentsInChildren<engine::Collider2D>(true)) _myCollider2DList.emplace_back(c);
}

void LetterStill::Start()
{
    if (auto* s = Settings::Inst()) Se = s->LetterStillSettings;
    // The hard icon is the highlight, and it waits inactive until Highlight wakes it.
    if (_iconHard) _iconHard->GetSceneObject()->SetActive(false);
    if (_button) _button->OnClick().AddListener(this, &LetterStill::MyClick);
}

engine::Vector2 LetterStill::SnapPosition() const
{
    const auto p = GetTransform()->Position();
    return {p.x, p.y};
}

// Looks the component up again when _flipper is empty, so the answer does not depend on Awake
// having run.
LessonTemplate::IFlipper* LetterStill::Flipper() const
{
    if (_flipper) return _flipper.Get();
    return GetSceneObject()->GetComponent<LessonTemplate::CardFlipper>();
}

// Refuses the change: it logs an error and leaves _flipper as it is.
void LetterStill::SetFlipper(LessonTemplate::IFlipper*)
{
    engine::Log::Error("LetterStill: the card's flipper is its own");
}

// Fades the hard icon in and then runs the callback. Without that icon the callback runs at once,
// so a sequence waiting on it still goes on.
void LetterStill::Highlight(Callback finishCallback)
{
    if (!_iconHard) {
        if (finishCallback) finishCallback();
        return;
    }
    _iconHard->GetSceneObject()->SetActive(true);
    // Alpha goes to 0 first, as the icon may still be opaque from an earlier highlight and the
    // fade would then show nothing.
    auto c = _iconHard->Color();
    c.a = 0;
    _iconHard->SetColor(c);
    engine::DOFade(_iconHard.Get(), 1.0f, Se ? Se->_highlightTime : 0.0f).OnComplete([finishCallback] {
        if (finishCallback) finishCallback();
    });
}

// Fades out in half the highlight time, 0.15 s for the default 0.3 s, and skips an icon that is
// not active. The icon's object stays active afterwards with alpha 0.
void LetterStill::UnHighlight()
{
    if (!_iconHard || !_iconHard->GetSceneObject()->ActiveSelf()) return;
    engine::DOFade(_iconHard.Get(), 0.0f, (Se ? Se->_highlightTime : 0.0f) * 0.5f);
}

// Goes further than SetCompleted: besides the flag it hides the highlight at once and switches the
// colliders off, so the place can no longer be hit by physics queries.
void LetterStill::SetIntoCompletedState()
{
    _completed = true;
    if (_iconHard) _iconHard->GetSceneObject()->SetActive(false);
    for (const auto& c : _myCollider2DList)
        if (c) c->SetEnabled(false);
}

// Both parameters are taken by value because the coroutine outlives the call; references could
// dangle by the time the wait ends.
engine::Routine LetterStill::AfterSoundCrtn(float seconds, Callback callback)
{
    co_await engine::WaitForSeconds{seconds};
    if (callback) callback();
}

// Says the letter and blocks further taps meanwhile. The block outlasts the sound: Denote calls
// back after one clip length and the routine started there waits another, so a 1 s clip holds taps
// off for about 2 s.
void LetterStill::MyClick()
{
    if (!_clickable) return;
    if (auto* h = Hints()) h->ResetHintTimer();
    _clickable = false;
    // The callbacks run after a wait, so they hold a Ref and test it before use instead of relying
    // on this.
    engine::Ref<LetterStill> self = this;
    Denote([self] {
        if (self) self->StartRoutine(self->AfterSoundCrtn(engine::ClipSeconds(self->_mySound), [self] {
            if (self) self->_clickable = true;
        }));
    });
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(false, true);
}

// Sound, wait and zoom start together. The callback is tied to the length of the clip, not to the
// zoom, which may end sooner or later.
void LetterStill::Denote(Callback finishCallback)
{
    SoundManager::Play(_mySound);
    StartRoutine(AfterSoundCrtn(engine::ClipSeconds(_mySound), std::move(finishCallback)));
    ShowZoom();
}

// Grows to the zoom scale in half the time and returns to 1 in the full time: with the defaults
// 0.15 s up and 0.3 s down, 0.45 s in all. Without settings the target is 1 and nothing is seen to
// move.
void LetterStill::ShowZoom()
{
    const float time = Se ? Se->_denotZoomTime : 0.0f;
    const float perc = Se ? Se->_denoteZoomPerc : 1.0f;
    const auto ease = Se ? Se->_denoteZoomEase : engine::Ease::Unset;
    engine::Ref<LetterStill> self = this;
    engine::DOScale(GetTransform(), perc, time * 0.5f).SetEase(ease).OnComplete([self, time, ease] {
        if (self) engine::DOScale(self->GetTransform(), 1.0f, time).SetEase(ease);
    });
}

// --- LetterMovable ---

void LetterMovable::Awake()
{
    if (!InMo) InMo = GetSceneObject()->GetComponent<LessonTemplate::InteractorMovable>();
    // Makes the method callable by name, besides the direct call in Start.
    RegisterMethod("AppearAnimationFinished", [this] { AppearAnimationFinished(); });
}

void LetterMovable::Start()
{
    if (auto* s = Settings::Inst()) Se = s->LetterMovableSettings;
    _myAnimator = GetSceneObject()->GetComponent<engine::Animator>();
    // The pop-in needs the animator, the settings and a controller; if one is missing, the letter
    // takes the other branch.
    if (_myAnimator && Se && Se->_beginAnim) {
        _myAnimator->SetRuntimeAnimatorController(Se->_beginAnim);
        _myAnimator->SetEnabled(true);
    } else {
        // Without its pop-in the letter is in place at once.
        AppearAnimationFinished();
    }
    // The flag keeps a second pass from adding the handlers twice and tells OnDestroy that there
    // is something to remove.
    if (InMo && !_subscribed) {
        InMo->Carried.OnSelect.Add(this, &LetterMovable::SelectedHandler);
        InMo->Carried.OnEndSnap.Add(this, &LetterMovable::SnapHandler);
        InMo->Carried.OnBeginSnap.Add(this, &LetterMovable::OnBeginSnapHandler);
        InMo->Carried.OnBeginMoveToInitialPosition.Add(this, &LetterMovable::BeginMoveToInitialPosition);
        InMo->Carried.OnMovedToPosition.Add(this, &LetterMovable::MovedToPositionHandler);
        _subscribed = true;
    }
}

// Mirrors the subscriptions made in Start one for one; a handler added there needs its removal
// here, or the event would keep pointing at a destroyed letter.
void LetterMovable::OnDestroy()
{
    if (!_subscribed || !InMo) return;
    InMo->Carried.OnSelect.Remove(this, &LetterMovable::SelectedHandler);
    InMo->Carried.OnEndSnap.Remove(this, &LetterMovable::SnapHandler);
    InMo->Carried.OnBeginSnap.Remove(this, &LetterMovable::OnBeginSnapHandler);
    InMo->Carried.OnBeginMoveToInitialPosition.Remove(this, &LetterMovable::BeginMoveToInitialPosition);
    InMo->Carried.OnMovedToPosition.Remove(this, &LetterMovable::MovedToPositionHandler);
    _subscribed = false;
}

// Turns an appearing letter into one that can be dragged. CreateLmList made it a child of its row
// slot; here it moves under LmParent, while the slot stays its base position through MyBasePosRt.
void LetterMovable::AppearAnimationFinished()
{
    if (_myAnimator) {
        // An animator left running could go on writing to the transform that dragging has to move.
        _myAnimator->SetEnabled(false);
        _myAnimator->SetRuntimeAnimatorController(nullptr);
    }
    auto* game = SpellingGame::Inst();
    if (game && game->LettersInitializer && game->LettersInitializer->LmParent)
        GetTransform()->SetParent(game->LettersInitializer->LmParent.Get(), true);
    // Depth is flattened after the change of parent, so z is 0 in world space whatever the new
    // parent's own depth.
    auto p = GetTransform()->Position();
    GetTransform()->SetPosition({p.x, p.y, 0});
}

// Plays the pick-up sound and the letter's own sound one after the other. The flag falls after
// both, so clips of 0.5 s and 1 s keep it up for about 1.5 s.
engine::Routine LetterMovable::PickUpSoundsCrtn()
{
    auto select = Se ? Se->_selectSound : nullptr;
    SoundManager::Play(select);
    co_await engine::WaitForSeconds{engine::ClipSeconds(select)};
    SoundManager::Play(_denotionSound);
    co_await engine::WaitForSeconds{engine::ClipSeconds(_denotionSound)};
    _soundIsPlaying = false;
}

// A pick-up during the sounds of the previous one is ignored as a whole, which keeps two sound
// routines from overlapping.
void LetterMovable::SelectedHandler(LessonTemplate::InteractorMovable*)
{
    if (_soundIsPlaying) return;
    // Picking a letter up cuts the voice for good: its callback never runs.
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(false, true);
    // Raised before the routine starts, since the routine is what lowers it again.
    _soundIsPlaying = true;
    StartRoutine(PickUpSoundsCrtn());
    if (auto* h = Hints()) h->ResetHintTimerAndPause();
}

// Runs as the letter starts to snap, before the outcome is announced in SnapHandler. A right
// letter makes the game switch its raycaster off; a wrong one is marked as on its way home.
void LetterMovable::OnBeginSnapHandler(LessonTemplate::InteractorMovable*, LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    if (auto* h = Hints()) h->ResetHintTimer();
    if (isCorrect) {
        if (auto* game = SpellingGame::Inst()) game->DisableGraphicRaycaster();
        return;
    }
    if (InMo) InMo->IsMovingToOrigin = true;
}

// Settles the move once the snap has ended. A wrong letter gets a sound and nothing else here; a
// right one clears the hint first and is then reported to the game.
void LetterMovable::SnapHandler(LessonTemplate::InteractorMovable*, LessonTemplate::ICheckableAgainst* target, bool isCorrect)
{
    auto* gen = LessonTemplate::Sounds::General();
    if (!isCorrect) {
        SoundManager::Play(gen ? gen->_disapprove : nullptr);
        return;
    }
    if (auto* h = Hints()) h->HideHintBeingShown();
    SoundManager::Play(gen ? gen->_approve : nullptr);
    // Gives null when the target is not a LetterStill, and that null is passed on to the game.
    auto* ls = dynamic_cast<LetterStill*>(target);
    if (auto* game = SpellingGame::Inst()) game->CorrectAnswerFound(this, ls);
}

// Also covers a return that no wrong snap came before; setting the flag twice changes nothing.
void LetterMovable::BeginMoveToInitialPosition(LessonTemplate::InteractorMovable*)
{
    if (InMo) InMo->IsMovingToOrigin = true;
}

// Closes what SelectedHandler opened: the hint timer was paused at pick-up, and here the game is
// asked to let it run again.
void LetterMovable::MovedToPositionHandler(LessonTemplate::InteractorMovable*)
{
    if (InMo) InMo->IsMovingToOrigin = false;
    if (auto* game = SpellingGame::Inst()) game->AskHintTimerUnpause();
}

// --- LettersInitializer ---

HLGHelper* LettersInitializer::CopyRow(LessonTemplate::HorizontalLayoutGroupGetter* getter, engine::RectTransform* parent,
                                       int count)
{
    if (!getter) {
        engine::Log::Error("LettersInitializer: no layout getter");
        return nullptr;
    }
    auto* pref = getter->GetLayoutGroupFor(count);
    if (!pref) return nullptr;
    // The layout prefab itself is never changed; activation, parent, anchors and scale are all
    // applied to the copy.
    auto* row = engine::Instantiate(pref);
    row->GetSceneObject()->SetActive(true);
    row->GetTransform()->SetParent(parent, false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(row->GetTransform())) {
        rt->SetAnchors({0, 0}, {0, 0});
    }
    row->GetTransform()->SetLocalScale({1, 1, 1});
    // The row must have room for count elements before CreateLmList asks for its slots by index.
    row->CheckSetCapacity(count);
    return row;
}

namespace spelling_letters {

// The mode of a game that builds a word's places and letters; none for the other modes, and
// none, logged, without a word or a game.
std::optional<GameMode> BuildingMode(const FinalShape* word)
{
    auto* game = SpellingGame::Inst();
    if (!word || !game) {
        engine::Log::Error("LettersInitializer: no word to build");
        return std::nullopt;
    }
    const auto mode = game->GetGameMode();
    // The mode is a field filled from data, so it can hold a number outside the two named ones.
    if (mode != GameMode::AllLetters && mode != GameMode::SingleLetter) return std::nullopt;
    return mode;
}

// The template of each of `letters` in turn, the first of `templates` for its letter; none when
// a letter has no template (logged as a missing `what` template).
template <class T>
std::optional<std::vector<T*>> TemplatesOf(const std::vector<LetterType>& letters,
                                           const std::vector<engine::Ref<T>>& templates, const std::string& what)
{
    // All or nothing: one missing template drops the whole list. Repeats are kept, so B, E, E
    // gives the B template once and the same E template twice.
    std::vector<T*> out;
    for (auto letter : letters) {
        // Empty entries in the template list are stepped over, not dereferenced.
        auto it = std::find_if(templates.begin(), templates.end(),
                               [letter](const auto& p) { return p && p->GetLetterType() == letter; });
        if (it == templates.end()) {
            // The letter is spelt from its enum value, counting up from 'A': value 2 is printed as
            // C.
            engine::Log::Error("LettersInitializer: no " + what + " template for the letter " +
                               std::string(1, char('A' + int(letter))));
            return std::nullopt;
        }
        out.push_back(it->Get());
    }
    return out;
}

// An inactive copy of `pref` under `parent`, at its own scale.
template <class T>
T* AsleepCopy(T* pref, engine::Transform* parent)
{
    auto* copy = engine::Instantiate(pref);
    // Put to sleep before it gets its parent, and left so; waking it is up to whoever receives the
    // list.
    copy->GetSceneObject()->SetActive(false);
    copy->GetTransform()->SetParent(parent, false);
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    return copy;
}

} // namespace spelling_letters

// Builds the places in word order. Everything that can fail comes before the first write to the
// two outputs, so a false result leaves both as they were.
bool LettersInitializer::CreateLsList(std::vector<engine::Ref<LetterStill>>& lsList, engine::Ref<HLGHelper>& layoutForLs)
{
    const auto mode = spelling_letters::BuildingMode(_finalShape.Get());
    if (!mode) return false;
    const auto prefs = spelling_letters::TemplatesOf(_finalShape->LetterTypes(), _lsListOriPrefs, "place");
    if (!prefs) return false;
    const int n = int(prefs->size());
    // The places become children of LsParent, not of this row; the row is handed back so that the
    // caller can line them up with it.
    auto* row = CopyRow(_lsLayoutGetter.Get(), _parentForLsLayout.Get(), n);
    if (!row) return false;
    layoutForLs = row;
    lsList.clear();
    for (auto* pref : *prefs) {
        // In the word C, A, T with task letter A, C and T are flagged as completed and A stays
        // open.
        auto* copy = spelling_letters::AsleepCopy(pref, LsParent.Get());
        // A done place of a one-letter word is only flagged: its colliders stay, so a drop
        // there is a wrong move.
        if (*mode == GameMode::SingleLetter && copy->GetLetterType() != _finalShape->TaskLetterType()) copy->SetCompleted(true);
        lsList.emplace_back(copy);
    }
    return true;
}

// Builds the letters on offer in random order, each inside its own slot of the row. As with the
// places, a false result leaves the outputs untouched.
bool LettersInitializer::CreateLmList(std::vector<engine::Ref<LetterMovable>>& lmList, engine::Ref<HLGHelper>& layoutForLm)
{
    if (!spelling_letters::BuildingMode(_finalShape.Get())) return false;
    auto* game = SpellingGame::Inst();
    // A copy is shuffled, so the order stored in the word survives for the next build.
    auto letters = _finalShape->ActionLetterTypes;
    LessonTemplate::ExtensionMethods::Shuffle(letters);
    const auto prefs = spelling_letters::TemplatesOf(letters, _lmListOriPrefs, "letter");
    if (!prefs) return false;
    // The row is sized by the word while the loop below runs over the offered letters, so the two
    // lists have to be equally long. SetOneWordEd and SetWordsEd both see to that.
    const int n = int(_finalShape->LetterTypes().size());
    auto* row = CopyRow(_lmLayoutGetter.Get(), _parentForLmLayout.Get(), n);
    if (!row) return false;
    layoutForLm = row;
    lmList.clear();
    auto* settings = Settings::Inst();
    for (int i = 0; i < int(prefs->size()); ++i) {
        auto* slot = row->GetElement(i);
        auto* copy = spelling_letters::AsleepCopy((*prefs)[std::size_t(i)], slot);
        // Does the lookup of Awake here as well, so that InMo can be set up while the copy is
        // still asleep.
        if (!copy->InMo) copy->InMo = copy->GetSceneObject()->GetComponent<LessonTemplate::InteractorMovable>();
        if (copy->InMo) {
            // The slot is recorded as the base position because the letter itself leaves it in
            // AppearAnimationFinished.
            copy->InMo->MyBasePosRt = slot;
            copy->InMo->Initialize(copy, game, settings ? settings->InteractableMovableSettings : nullptr);
        }
        lmList.emplace_back(copy);
    }
    return true;
}

} // namespace GameContents::QuillonCompany_spelling_021bf79f
