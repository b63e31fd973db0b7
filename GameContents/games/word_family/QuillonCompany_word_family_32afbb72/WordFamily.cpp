/*
 * Runs a game in which left pieces are dragged to one shared right piece until each word has been
 * built. GameMain lays the pieces out, plays the intro and lets the right piece name its letters,
 * which ends in IntroSoundPlayed and opens play. The drag handlers of a left piece report to
 * GameMain; a correct snap leads through PuzzleSettled to AnswerFoundCrnt, which either reopens
 * input or plays the outro and triggers the finish. The raycaster, the hint timer and
 * RepetitionButtonLocked are shared switches, so a step that turns one off relies on a later step
 * to turn it on.
 */
#include "GameContents/games/word_family/QuillonCompany_word_family_32afbb72/WordFamily.h"

#include "GameContents/kits/lesson_template/util/Alphabet.h"
#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <memory>

namespace GameContents::QuillonCompany_word_family_32afbb72 {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;
using LessonTemplate::SoundManager;

namespace {
HintsManager* WfHints() { return HintsManager::Inst(); }
// Gives null both for a null component and for a transform that is not a RectTransform, so callers
// test the result before they read a size.
engine::RectTransform* RectOf(const engine::Component* c)
{
    return c ? dynamic_cast<engine::RectTransform*>(c->GetTransform()) : nullptr;
}
engine::Vector2 XY(engine::Vector3 p) { return {p.x, p.y}; }
} // namespace

// --- PuzzleSettings ---

int PuzzleSettings::FixIndexCyclic(int index, int totalCount)
{
    // Wraps an index into the list: with 3 entries, 2 stays 2, 3 becomes 0 and 7 becomes 1. A
    // negative index gives 0. So does an empty list, where 0 is no valid position, which is why
    // Cyclic tests for emptiness first.
    if (totalCount <= 0 || index < 0) return 0;
    if (index < totalCount) return index;
    return index % totalCount;
}

namespace {
// Each list wraps by its own length, so sprite and colour lists may differ in size. An empty list
// yields a value-initialised element instead of an out-of-range read.
template <class L>
auto Cyclic(const L& list, int index) -> typename L::value_type
{
    if (list.empty()) return {};
    return list[std::size_t(PuzzleSettings::FixIndexCyclic(index, int(list.size())))];
}
} // namespace

SpritePtr PuzzleSettings::GetLeftSpriteByIndexNoRange(int index) const { return Cyclic(_leftSprites, index); }
engine::Color PuzzleSettings::GetColorByIndexNoRange(int index) const
{
    // An empty list means white here, not the value-initialised colour that Cyclic would return.
    return _colorsList.empty() ? engine::Color::White() : Cyclic(_colorsList, index);
}
SpritePtr PuzzleSettings::GetRightSpriteByIndexNoRange(int index) const { return Cyclic(_rightSprites, index); }
SpritePtr PuzzleSettings::GetJaggedSpriteByIndexNoRange(int index) const { return Cyclic(_jaggedSprites, index); }

// --- Letter ---

void Letter::SetMyColor(engine::Color c)
{
    // The colour goes to the outline alone; the inside keeps its own, which is just remembered.
    // Both remembered colours are what Highlight returns to, so this should run while no highlight
    // is changing the inside.
    if (_myOutline) _myOutline->SetColor(c);
    _originalColorOutLine = c;
    if (_myInside) _originalColorInside = _myInside->Color();
}

// Darkens the outline in t/2 and brings it back in t, so the callback comes after 1.5 t: with t =
// 0.4 that is 0.2 + 0.4 = 0.6 s. The inside takes t/2 each way and is finished earlier, at 0.4 s.
// Without letter settings t is 0 and the colours are the remembered ones.
void Letter::Highlight(Callback callback)
{
    auto* se = Settings::Inst() ? Settings::Inst()->Letter.get() : nullptr;
    const float t = se ? se->_highilightFullTIme : 0.0f;
    const auto ease = se ? se->_highlightEase : engine::Ease::Unset;
    const auto dark = se ? se->_darkColor : _originalColorOutLine;
    const auto light = se ? se->_lightColor : _originalColorInside;
    engine::Ref<Letter> self = this;
    if (_myOutline) {
        engine::DOColor(_myOutline.Get(), dark, t / 2).SetEase(ease).OnComplete([self, t, ease, callback] {
            if (!self || !self->_myOutline) return;
            engine::DOColor(self->_myOutline.Get(), self->_originalColorOutLine, t).SetEase(ease).OnComplete([callback] {
                if (callback) callback();
            });
        });
    } else {
        // Without an outline there is no tween to carry the callback, so a routine waits the same
        // 1.5 t. Callers that wait for a letter therefore keep their timing. The values are passed
        // as parameters so that they live in the coroutine's frame.
        StartRoutine([](float wait, Callback cb) -> engine::Routine {
            co_await engine::WaitForSeconds{wait};
            if (cb) cb();
        }(1.5f * t, callback));
    }
    if (_myInside)
        engine::DOColor(_myInside.Get(), light, t / 2).SetEase(ease).OnComplete([self, t, ease] {
            if (self && self->_myInside) engine::DOColor(self->_myInside.Get(), self->_originalColorInside, t / 2).SetEase(ease);
        });
}

void Letter::StopHighlightingInstant()
{
    engine::Tweens::KillTarget(GetTransform());
    if (_myOutline) _myOutline->SetColor(_originalColorOutLine);
    if (_myInside) _myInside->SetColor(_originalColorInside);
}

// --- FinalShape ---

void FinalShape::FadeIn()
{
    // Activation comes before the image test, so a shape without an image is still shown.
    GetSceneObject()->SetActive(true);
    if (!_myImage) return;
    auto* se = Settings::Inst() ? Settings::Inst()->FinalShape.get() : nullptr;
    auto c = _myImage->Color();
    // The fade starts from zero whatever alpha an earlier FadeOut or the scene has left.
    c.a = 0;
    _myImage->SetColor(c);
    engine::DOFade(_myImage.Get(), 1.0f, se ? se->_fadeInTime : 0.0f).SetEase(se ? se->_fadeEase : engine::Ease::Unset);
}

void FinalShape::FadeOut(Callback completed)
{
    auto* se = Settings::Inst() ? Settings::Inst()->FinalShape.get() : nullptr;
    engine::Ref<FinalShape> self = this;
    // The shape is switched off before the caller hears of it. Without an image this runs inside
    // the call itself, so a caller must be ready for its callback before FadeOut returns.
    auto end = [self, completed] {
        if (self) self->GetSceneObject()->SetActive(false);
        if (completed) completed();
    };
    if (!_myImage) {
        end();
        return;
    }
    engine::DOFade(_myImage.Get(), 0.0f, se ? se->_fadeOutTime : 0.0f).SetEase(se ? se->_fadeEase : engine::Ease::Unset).OnComplete(end);
}

// --- PuzzleLeft ---

void PuzzleLeft::Awake()
{
    if (!InMo) InMo = GetSceneObject()->GetComponent<LessonTemplate::InteractorMovable>();
}

void PuzzleLeft::Initialize(LessonTemplate::ISnapMatchComparer* comparer)
{
    // The lookup is repeated here so that Initialize does not depend on Awake having run.
    if (!InMo) InMo = GetSceneObject()->GetComponent<LessonTemplate::InteractorMovable>();
    auto* settings = Settings::Inst();
    if (InMo) InMo->Initialize(this, comparer, settings ? settings->InMo : nullptr);
    if (auto* game = GameMain::Inst()) Se = game->PuzzleSettings;
}

void PuzzleLeft::SetMyColors(const SpritePtr& sprite, engine::Color color)
{
    if (_myMainImg && sprite) _myMainImg->SetSprite(sprite);
    for (const auto& l : _myLetters)
        if (l) l->SetMyColor(color);
}

void PuzzleLeft::CheckWidenIfNeeded()
{
    auto* card = RectOf(_myMainImg.Get());
    auto* row = RectOf(_hlgLetters.Get());
    if (!card || !row) return;
    // Keeps the card at least 50 units wider than its row of letters: a row of 300 widens a card
    // of 320 to 350 and leaves one of 360 alone. The row's size must already be laid out, which is
    // why InitalizeGame forces a canvas update first.
    if (card->SizeDelta().x - row->SizeDelta().x < 50) card->SetSizeDelta({row->SizeDelta().x + 50, card->SizeDelta().y});
}

void PuzzleLeft::HighlightLetters(Callback onComplete)
{
    // The letters light up together and the last one carries the callback, so the last entry must
    // hold a letter whenever onComplete is given. An empty list reports at once.
    for (std::size_t i = 0; i < _myLetters.size(); ++i)
        if (_myLetters[i]) _myLetters[i]->Highlight(i + 1 == _myLetters.size() ? onComplete : Callback{});
    if (_myLetters.empty() && onComplete) onComplete();
}

void PuzzleLeft::SetDone()
{
    // The flag takes the piece out of the search in GetHintPositions, while the line below stops
    // further dragging.
    _isDone = true;
    if (InMo) InMo->SetInteractable(false);
}

void PuzzleLeft::OnSeletHandler()
{
    auto* game = GameMain::Inst();
    if (game) game->AskHintTimerReset();
    if (auto* g = LessonTemplate::Sounds::General()) SoundManager::Play(g->_select);
    // Shows the ghost at this piece's size and records the piece as held, which keeps the end of
    // the task sound from starting the hint timer.
    if (game) game->LeftPuzzleClicked(this);
    const float scale = Se ? Se->_selectScale : 1.0f;
    const float time = Se ? Se->_selectSacelTime : 0.0f;
    const auto ease = Se ? Se->_selectEase : engine::Ease::Unset;
    engine::Ref<PuzzleLeft> self = this;
    // A short pulse: half the time to the select scale, half back to 1. The reference is tested
    // because the piece may be gone by the second half.
    engine::DOScale(GetTransform(), scale, time / 2).SetEase(ease).OnComplete([self, time, ease] {
        if (self) engine::DOScale(self->GetTransform(), 1.0f, time / 2).SetEase(ease);
    });
}

void PuzzleLeft::OnDeselectHandler()
{
    if (auto* game = GameMain::Inst()) game->LeftPuzzleReleased();
}

void PuzzleLeft::OnMovedToPositionHandler()
{
    // The piece is back at its place. Hints are allowed again, which undoes the block
    // GetHintPositions sets when it finds no free piece, and the input that the snap switched off
    // returns.
    if (auto* h = WfHints()) h->SetShowAllowedIfReady(true);
    if (auto* game = GameMain::Inst()) game->EnableGraphicRaycaster();
}

void PuzzleLeft::OnBeginMoveToInitialPositionHandler()
{
    if (auto* game = GameMain::Inst()) game->AskHintTimerUnpause();
}

void PuzzleLeft::OnBeginSnapHandler(LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    if (isCorrect) {
        // The hint goes away and its timer stays paused through the answer's demo; AnswerFoundCrnt
        // lets it run again if words are left.
        if (auto* h = WfHints()) {
            h->HideHintBeingShown();
            h->ResetHintTimerAndPause();
        }
        const float mn = Se ? Se->_snapScaleMin : 1.0f;
        const float time = Se ? Se->_snapScaleTime : 0.0f;
        const auto ease = Se ? Se->_snapEase : engine::Ease::Unset;
        engine::Ref<PuzzleLeft> self = this;
        engine::DOScale(GetTransform(), mn, time / 2).SetEase(ease).OnComplete([self, time, ease] {
            if (self) engine::DOScale(self->GetTransform(), 1.0f, time / 2).SetEase(ease);
        });
    }
    // Input goes off for right and wrong snaps alike, so no second piece can be picked up
    // meanwhile. OnMovedToPositionHandler turns it on again, as does AnswerFoundCrnt while words
    // remain.
    if (auto* game = GameMain::Inst()) game->DisableGraphicRaycaster();
}

void PuzzleLeft::OnEndSnapHandler(LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    if (isCorrect) {
        if (auto* game = GameMain::Inst()) game->PuzzleSettled(this);
        return;
    }
    if (auto* g = LessonTemplate::Sounds::General()) SoundManager::Play(g->_disapprove);
}

// --- PuzzleRight and the ghost ---

engine::Vector2 PuzzleRight::SnapPosition() const { return XY(GetTransform()->Position()); }
// The right piece serves every word, so it has no done state of its own; the interface's query
// logs an error and answers false.
bool PuzzleRight::IsDone() const
{
    engine::Log::Error("PuzzleRight: IsDone is not supported");
    return false;
}
void PuzzleRight::SetIsDone(bool) { engine::Log::Error("PuzzleRight: IsDone is not supported"); }

void PuzzleRight::SetColors(const PuzzleSettings& pset, int index)
{
    // One index picks the jagged edge, the main picture and the letter colour, so the three match
    // as long as their lists are ordered alike.
    if (_myJaggedImg) _myJaggedImg->SetSprite(pset.GetJaggedSpriteByIndexNoRange(index));
    if (_myMainImg) _myMainImg->SetSprite(pset.GetRightSpriteByIndexNoRange(index));
    for (const auto& l : _myLetters)
        if (l) l->SetMyColor(pset.GetColorByIndexNoRange(index));
}

float PuzzleRight::GetJaggedPartWidht() const
{
    auto* r = RectOf(_myJaggedImg.Get());
    return r ? r->SizeDelta().x : 0.0f;
}

void PuzzleRight::HighlightLetters(Callback onComplete)
{
    for (std::size_t i = 0; i < _myLetters.size(); ++i)
        if (_myLetters[i]) _myLetters[i]->Highlight(i + 1 == _myLetters.size() ? onComplete : Callback{});
    if (_myLetters.empty() && onComplete) onComplete();
}

engine::Routine PuzzleRight::HighlightAndNameLettersCrtn()
{
    // The flag is shared with the sound's callback and not a plain local, because the routine can
    // be stopped while the callback is still held elsewhere.
    auto soundEnded = std::make_shared<bool>(false);
    if (auto* voice = MurrelSoundHelper::Inst())
        voice->PlayInterruptableSound(_mySound, false, false, false, [soundEnded] { *soundEnded = true; });
    else *soundEnded = true;
    // The letters light up one after another, each waiting for the previous one, while the sound
    // runs on its own.
    for (const auto& l : _myLetters) {
        if (!l) continue;
        auto done = std::make_shared<bool>(false);
        l->Highlight([done] { *done = true; });
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        engine::WaitUntil awaited{[done] { return *done; }};
        co_await awaited;
    }
    // One last highlight of all letters together; it is not waited for, just the sound is.
    for (const auto& l : _myLetters)
        if (l) l->Highlight(nullptr);
    engine::WaitUntil awaited2{[soundEnded] { return *soundEnded; }};
    co_await awaited2;
    // The handle is cleared before GameMain is told, because IntroSoundPlayed starts the task
    // voice. A later StopHighlightingAndNamingLetters then returns early and does not cut that
    // voice.
    _highlightAndNameCrnt.reset();
    if (auto* game = GameMain::Inst()) game->IntroSoundPlayed();
}

void PuzzleRight::HighlightAndNameLetters() { _highlightAndNameCrnt = StartRoutine(HighlightAndNameLettersCrtn()); }

void PuzzleRight::StopHighlightingAndNamingLetters()
{
    // With no naming under way nothing is interrupted, so an unrelated voice is left alone.
    if (!_highlightAndNameCrnt) return;
    StopRoutine(*_highlightAndNameCrnt);
    _highlightAndNameCrnt.reset();
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
}

engine::Vector2 PuzzleGhost::SnapPosition() const { return XY(GetTransform()->Position()); }
bool PuzzleGhost::IsDone() const
{
    engine::Log::Error("PuzzleGhost: IsDone is not supported");
    return false;
}
void PuzzleGhost::SetIsDone(bool) { engine::Log::Error("PuzzleGhost: IsDone is not supported"); }

void PuzzleGhost::SetSize(float width, float height)
{
    // The visible rectangle and the collider take the same size, so the area that catches a piece
    // matches the one on screen.
    if (auto* r = RectOf(this)) r->SetSizeDelta({width, height});
    if (auto* box = GetSceneObject()->GetComponent<engine::BoxCollider2D>()) box->SetSize({width, height});
}

// --- GameMain ---

void GameMain::Start()
{
    StartRoutine(InitalizeGame());
    if (auto* s = Settings::Inst()) Se = s->Game;
    _repeat.Subscribe();
}

// Every left piece makes a word with the one right piece, so no pairing is refused. GameMain hands
// itself to each piece as the comparer in InitalizeGame.
bool GameMain::CheckMatch(LessonTemplate::ICheckableAgainst*, LessonTemplate::ICheckable*) { return true; }

void GameMain::Speak(const engine::AudioClipPtr& clip, bool megaphone, Callback callback)
{
    MurrelSoundHelper::Speak(clip, megaphone, false, std::move(callback));
}

void GameMain::CreateFinalShapes()
{
    // The list ends up holding the copies, so the fades and the word count work on them while the
    // originals stay hidden. Each entry must be non-null, which the filter in InitalizeGame
    // ensures.
    std::vector<engine::Ref<FinalShape>> copies;
    for (const auto& shape : FinalShapeList) {
        auto* copy = engine::Instantiate(shape.Get());
        shape->GetSceneObject()->SetActive(false);
        copy->GetTransform()->SetParent(_parentForFsh.Get(), false);
        copies.emplace_back(copy);
    }
    FinalShapeList = std::move(copies);
}

engine::Routine GameMain::InitalizeGame()
{
    _inPlay = false;
    // Entries without a left piece are dropped first: the sort and the loops below dereference
    // each entry, and the list's size is the number of answers needed to finish.
    std::erase_if(FinalShapeList, [](const engine::Ref<FinalShape>& s) { return !s || !s->MyPuzzleLeft; });
    // Sibling order in the scene decides the order of the words, and so each piece's slot and
    // colour.
    std::stable_sort(FinalShapeList.begin(), FinalShapeList.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    if (FinalShapeList.empty() || !CommonTask || !CommonTask->MyPuzzleRight || !_hlgGetter) {
        engine::Log::Error("GameMain: the scene has no words, no ending or no slot rows; the game does not start");
        co_return;
    }
    if (_puzzleGhost) _puzzleGhost->GetSceneObject()->SetActive(false);
    if (auto* h = WfHints()) h->PauseHintTimer();
    CreateFinalShapes();
    // Layout sizes must be current before CheckWidenIfNeeded compares a card with its letters.
    engine::Canvas::ForceUpdateCanvases();
    for (const auto& shape : FinalShapeList) {
        auto* pl = shape->MyPuzzleLeft.Get();
        pl->MyFinalShape = shape;
        _puzzleLeftList.emplace_back(pl);
        pl->CheckWidenIfNeeded();
        shape->GetSceneObject()->SetActive(false);
    }
    auto* row = _hlgGetter->GetInstanceFor(int(FinalShapeList.size()));
    if (!row) co_return;
    _puzzlesHlgHelper = row;
    row->GetSceneObject()->SetActive(true);
    row->GetTransform()->SetParent(_parentForHlg.Get(), false);
    row->GetTransform()->SetLocalPosition({0, 0, 0});
    LessonTemplate::RectList rects;
    for (const auto& pl : _puzzleLeftList) rects.push_back(RectOf(pl.Get()));
    row->CheckSetCapacity(int(_puzzleLeftList.size()), &rects);
    engine::Canvas::ForceUpdateCanvases();
    // Runs between two forced updates: it needs the finished width of the row, and the slot
    // positions read later must include the new scale.
    CheckSetFitnees();
    engine::Canvas::ForceUpdateCanvases();
    co_await engine::NextFrame{};

    for (std::size_t i = 0; i < _puzzleLeftList.size(); ++i) {
        auto* pl = _puzzleLeftList[i].Get();
        // Left pieces count from 1 because index 0 belongs to the right piece. With 5 colours and
        // 5 words the fifth piece asks for index 5, which wraps to 0 and shares the right piece's
        // colour.
        if (PuzzleSettings)
            pl->SetMyColors(PuzzleSettings->GetLeftSpriteByIndexNoRange(int(i) + 1), PuzzleSettings->GetColorByIndexNoRange(int(i) + 1));
        pl->Initialize(this);
        auto* slot = row->GetElement(int(i));
        // The slot becomes the piece's base position, which GetHintPositions also uses as the
        // start of the hint.
        if (pl->InMo) pl->InMo->MyBasePosRt = slot;
        // With a centred pivot, setting the position below puts the middle of the piece on the
        // slot's position.
        if (auto* r = RectOf(pl)) r->SetPivot({0.5f, 0.5f});
        pl->GetTransform()->SetParent(_parentForPl.Get(), false);
        if (slot) pl->GetTransform()->SetPosition(slot->Position());
    }
    engine::Canvas::ForceUpdateCanvases();

    _puzzleRight = CommonTask->MyPuzzleRight;
    if (PuzzleSettings) _puzzleRight->SetColors(*PuzzleSettings, 0);
    _puzzleRight->GetTransform()->SetParent(_parentForPr.Get(), true);
    _puzzleRight->GetTransform()->SetLocalScale({1, 1, 1});
    _puzzleRight->GetTransform()->SetAsLastSibling();

    // Input stays off through the intro and the naming of the letters, until IntroSoundPlayed
    // turns it on.
    DisableGraphicRaycaster();
    _explanationDemoCrtn = StartRoutine(StartExplanationDemoCrtn());
    // A copy of the handle is awaited, because CheckStopExplanationDemoCrnt may empty the member.
    auto run = *_explanationDemoCrtn;
    co_await run;
    co_await engine::NextFrame{};
}

engine::Routine GameMain::StartExplanationDemoCrtn()
{
    auto* voice = MurrelSoundHelper::Inst();
    if (voice) voice->ShowHintButtonAfterMegaphone = false;
    auto ended = std::make_shared<bool>(false);
    auto* spec = LessonTemplate::Sounds::Specific();
    Speak(spec ? spec->_introSound : nullptr, true, [ended] { *ended = true; });
    engine::WaitUntil awaited3{[ended] { return *ended; }};
    co_await awaited3;
    // The demo ends here without waiting; the right piece carries on by itself and calls
    // IntroSoundPlayed when its letters and sound are done.
    _puzzleRight->HighlightAndNameLetters();
}

void GameMain::IntroSoundPlayed()
{
    EnableGraphicRaycaster();
    _inPlay = true;
    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    engine::Ref<GameMain> self = this;
    // The hint timer starts after the task sound unless a piece is being held. In that case
    // TaskSoundPlayed is already set, so the piece's way back home unpauses the timer through
    // AskHintTimerUnpause.
    Speak(GetTaskSound(), true, [self] {
        if (!self) return;
        self->TaskSoundPlayed = true;
        if (!self->_lastClickedPuzzle)
            if (auto* h = WfHints()) h->UnpauseHintTimer();
    });
}

engine::AudioClipPtr GameMain::GetTaskSound() const
{
    auto* spec = LessonTemplate::Sounds::Specific();
    return spec ? spec->_taskSound1 : nullptr;
}

void GameMain::CheckStopExplanationDemoCrnt()
{
    // The handle stays set after the demo has run out, so the first correct answer still gets past
    // this test and cuts a voice in progress, such as the task sound. After that it is empty and
    // further calls do nothing.
    if (!_explanationDemoCrtn) return;
    StopRoutine(*_explanationDemoCrtn);
    if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
    if (_puzzleRight) _puzzleRight->StopHighlightingAndNamingLetters();
    _explanationDemoCrtn.reset();
}

void GameMain::CheckSetFitnees()
{
    auto* rowRt = RectOf(_puzzlesHlgHelper.Get());
    auto* canvasRt = _graphicRaycaster ? RectOf(_graphicRaycaster.Get()) : nullptr;
    if (!rowRt || !canvasRt || rowRt->SizeDelta().x <= canvasRt->SizeDelta().x || rowRt->SizeDelta().x <= 0) return;
    // Shrinks a row that is too wide to 85% of the canvas: a row of 2000 on a canvas of 1000 gets
    // 0.5 * 0.85 = 0.425 and shows as 850. The row and the parents of both kinds of piece share
    // the factor, so pieces still fit their slots. The factor multiplies the present scale and
    // SizeDelta does not change with it, so a second call would shrink everything again.
    const float factor = canvasRt->SizeDelta().x / rowRt->SizeDelta().x * 0.85f;
    for (engine::Transform* t : {static_cast<engine::Transform*>(rowRt), static_cast<engine::Transform*>(_parentForPr.Get()),
                                 static_cast<engine::Transform*>(_parentForPl.Get())})
        if (t) t->SetLocalScale(t->LocalScale() * factor);
}

// Finds a hint path from the first piece that is neither done nor held to the joining edge of the
// right piece, in world coordinates. It returns false, with both points at zero, when there is no
// such piece or its slot is unknown.
bool GameMain::GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*&)
{
    start = end = {0, 0};
    PuzzleLeft* free = nullptr;
    for (const auto& pl : _puzzleLeftList)
        if (pl && !pl->IsDone() && !(pl->InMo && pl->InMo->IsBeingHold())) {
            free = pl.Get();
            break;
        }
    auto* h = WfHints();
    if (!free || !free->InMo || !free->InMo->MyBasePosRt || !_puzzleRight) {
        if (h) {
            // With nothing to point at, the hints are told to wait; OnMovedToPositionHandler
            // allows them again once a piece is home.
            h->SetWaitUntilAllowed(true);
            h->SetShowAllowedIfReady(false);
        }
        return false;
    }
    start = XY(free->InMo->MyBasePosRt->Position());
    // At least 1, because the height is a divisor below.
    const float screenH = float(std::max(1, engine::Screen::Height()));
    float refH = screenH;
    if (_graphicRaycaster)
        if (auto* scaler = _graphicRaycaster->GetSceneObject()->GetComponent<engine::CanvasScaler>()) refH = scaler->ReferenceResolution().y;
    const float r = refH / screenH;
    auto* cam = engine::Camera::Main();
    // World units per screen pixel, while r is canvas units per pixel, so u / r turns canvas units
    // into world units. With an orthographic size of 5, a screen 540 high and a reference height
    // of 1080, u is 10 / 540 and r is 2, which makes 10 / 1080 per canvas unit.
    const float u = 2 * (cam ? cam->OrthographicSize() : 5.0f) / screenH;
    const float sx = _parentForPr ? _parentForPr->LocalScale().x : 1.0f;
    const float j = _puzzleRight->GetJaggedPartWidht() * sx;
    auto* rr = RectOf(_puzzleRight.Get());
    const float w = (rr ? rr->SizeDelta().x : 0.0f) * sx;
    const auto rp = _puzzleRight->GetTransform()->Position();
    // The target lies left of the right piece's position by two jagged widths and half its own
    // width: with j = 40 and w = 200 that is 180 canvas units.
    end = {rp.x - u * (2 * j + w / 2) / r, rp.y};
    // While the ghost is shown it marks the place to drop, so the hint ends near it, 0.8 of a
    // jagged width to its left.
    if (_puzzleGhost && _puzzleGhost->GetSceneObject()->ActiveSelf()) {
        const auto gp = _puzzleGhost->GetTransform()->Position();
        end = {gp.x - u * 0.8f * j / r, gp.y};
    }
    return true;
}

void GameMain::RepetitionButtonHandler()
{
    auto* voice = MurrelSoundHelper::Inst();
    if (RepetitionButtonLocked || !voice || voice->RepetitionButtonDoesNothing) return;
    voice->ShowHintButtonAfterMegaphone = true;
    // While this flag is set, another press returns at the test above, so the task sound is not
    // started twice.
    voice->RepetitionButtonDoesNothing = true;
    Speak(GetTaskSound(), true, nullptr);
}

void GameMain::PuzzleSettled(PuzzleLeft* pl)
{
    if (!pl) return;
    // Counted before the answer's routine starts, since that routine compares the count with the
    // number of words.
    ++_aswrsCount;
    // Must come before the answer's routine: it may cut the current voice, and afterwards it would
    // cut the word's own sound.
    CheckStopExplanationDemoCrnt();
    pl->SetDone();
    StartRoutine(AnswerFoundCrnt(pl));
}

void GameMain::LeftPuzzleClicked(PuzzleLeft* puzzleLeft)
{
    if (_puzzleGhost && puzzleLeft) {
        _puzzleGhost->GetSceneObject()->SetActive(true);
        if (auto* r = RectOf(puzzleLeft)) _puzzleGhost->SetSize(r->SizeDelta().x, r->SizeDelta().y);
    }
    _lastClickedPuzzle = puzzleLeft;
}

void GameMain::LeftPuzzleReleased()
{
    if (_puzzleGhost) _puzzleGhost->GetSceneObject()->SetActive(false);
    _lastClickedPuzzle = nullptr;
}

void GameMain::EnableGraphicRaycaster()
{
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(true);
}

void GameMain::DisableGraphicRaycaster()
{
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(false);
}

void GameMain::AskHintTimerReset()
{
    // Until the task sound has ended the timer stays paused as InitalizeGame left it, whatever the
    // player touches.
    if (TaskSoundPlayed && !LockHintManipulations)
        if (auto* h = WfHints()) h->ResetHintTimer();
}

void GameMain::AskHintTimerUnpause()
{
    if (TaskSoundPlayed && !LockHintManipulations)
        if (auto* h = WfHints()) h->UnpauseHintTimer();
}

void GameMain::DemoAllSoundsEnd(PuzzleLeft* pl, Callback callback)
{
    Speak(pl->MySound(), false, std::move(callback));
}

// Lights the left letters, then the right ones, then both sides together, waiting after each step.
// In the last step the right side alone reports, so its timing ends the demo.
engine::Routine GameMain::DemoLettersEnd(PuzzleLeft* pl, Callback callback)
{
    // The piece may be destroyed during the waits, so it is held by a reference that is tested
    // before its second use.
    engine::Ref<PuzzleLeft> left = pl;
    auto a = std::make_shared<bool>(false);
    pl->HighlightLetters([a] { *a = true; });
    engine::WaitUntil awaited4{[a] { return *a; }};
    co_await awaited4;
    auto b = std::make_shared<bool>(false);
    if (_puzzleRight) _puzzleRight->HighlightLetters([b] { *b = true; });
    else *b = true;
    engine::WaitUntil awaited5{[b] { return *b; }};
    co_await awaited5;
    auto c = std::make_shared<bool>(false);
    if (left) left->HighlightLetters(nullptr);
    if (_puzzleRight) _puzzleRight->HighlightLetters([c] { *c = true; });
    else *c = true;
    engine::WaitUntil awaited6{[c] { return *c; }};
    co_await awaited6;
    if (callback) callback();
}

engine::Routine GameMain::AnswerFoundCrnt(PuzzleLeft* plIn)
{
    engine::Ref<PuzzleLeft> pl = plIn;
    // The repeat button and the pieces are blocked during the demo, so no task sound or new drag
    // can cut into it.
    RepetitionButtonLocked = true;
    DisableGraphicRaycaster();
    auto* shape = pl->MyFinalShape.Get();
    if (shape) shape->FadeIn();
    auto sounds = std::make_shared<bool>(false), letters = std::make_shared<bool>(false);
    DemoAllSoundsEnd(pl.Get(), [sounds] { *sounds = true; });
    StartRoutine(DemoLettersEnd(pl.Get(), [letters] { *letters = true; }));
    // Sound and letters run side by side and the slower one decides: a sound of 2 s with letters
    // of 1.5 s holds the picture for 2 s before it fades.
    engine::WaitUntil awaited7{[sounds, letters] { return *sounds && *letters; }};
    co_await awaited7;
    auto faded = std::make_shared<bool>(false);
    if (shape) shape->FadeOut([faded] { *faded = true; });
    else *faded = true;
    engine::WaitUntil awaited8{[faded] { return *faded; }};
    co_await awaited8;
    if (_puzzleGhost) _puzzleGhost->GetSceneObject()->SetActive(false);
    if (pl) pl->GetSceneObject()->SetActive(false);
    // With 4 words the first three answers reopen input, the repeat button and the hint timer
    // here. The fourth falls through to the ending, with input still off and the button still
    // locked.
    if (_aswrsCount < int(FinalShapeList.size())) {
        GameEventManager::TriggerShowButtonRepetition();
        EnableGraphicRaycaster();
        RepetitionButtonLocked = false;
        if (auto* h = WfHints()) h->UnpauseHintTimer();
        co_return;
    }
    _inPlay = false;
    auto* voice = MurrelSoundHelper::Inst();
    if (voice) voice->ShowHintButtonAfterMegaphone = false;
    auto* spec = LessonTemplate::Sounds::Specific();
    // The finish event waits for the end of the outro, so the closing words are heard in full.
    Speak(spec ? spec->_outroSound : nullptr, true, [] { GameEventManager::TriggerFinish(); });
}

} // namespace GameContents::QuillonCompany_word_family_32afbb72
