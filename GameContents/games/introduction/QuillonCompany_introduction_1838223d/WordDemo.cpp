/*
 * Runs the word part of the lesson and the exit of the two main pieces. CreateWordDemo builds the
 * letters, keeps them in _letterForWordList and hands them to the line demo; ShowLetterDemo and
 * HideLetters work on that same list and line demo, so they come after it. These three report
 * their end through a callback, which is also called when there is no line demo.
 * ObjectDisappearDemo stands apart: it passes two pieces to an animation and reports when the
 * animation's event arrives.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/WordDemo.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/GameMain.h"

#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_introduction_1838223d {

using LessonTemplate::Layout;

std::vector<engine::Transform*> WordDemo::LetterTransforms() const
{
    std::vector<engine::Transform*> out;
    for (const auto& l : _letterForWordList)
        if (l) out.push_back(l->GetTransform());
    return out;
}

// For a word of one letter both values of the flag give the same letter.
LetterForWord* WordDemo::GetFirstLetter(bool getLastLetterInstead) const
{
    if (_letterForWordList.empty()) return nullptr;
    return (getLastLetterInstead ? _letterForWordList.back() : _letterForWordList.front()).Get();
}

// The word and the callback are taken by value because the routine outlives the call that starts
// it.
engine::Routine WordDemo::WordAppearCrtn(std::string word, Callback finishCallback)
{
    // Shared with the line demo's callback, so the flag stays valid whichever of the two ends
    // first.
    auto busy = std::make_shared<bool>(false);
    _letterForWordList.clear();
    auto* game = GameMain::Inst();
    auto* layout = Layout::Inst();
    auto* row = layout ? layout->HLGWord.Get() : nullptr;
    if (!game || !game->SceneObjectResources || !layout || !row || !layout->CanvasRt) {
        engine::Log::Error("WordDemo: no lesson, resources, layout or word row; the word is left out");
        // Reported as finished even though nothing is shown, so that a caller waiting for the word
        // can go on.
        if (finishCallback) finishCallback();
        co_return;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto type = ParseLetterType(word[i]);
        if (!type) {
            engine::Log::Error("WordDemo: '" + std::string(1, word[i]) + "' of the word \"" + word +
                               "\" is no letter A to Z; it is left out");
            continue;
        }
        auto& res = *game->SceneObjectResources;
        // The test is for an empty list, not for i == 0: in "1a" the '1' is dropped and 'a' still
        // gets the capital blueprint.
        auto* letter = _letterForWordList.empty() ? res.GetBigLetterForWordInstance(*type, layout->UpperCont.Get())
                                                  : res.GetSmallLetterForWordInstance(*type, layout->UpperCont.Get());
        // Skipped letters never enter the list, which is why the loops below use its entries
        // without a null check.
        if (!letter) continue;
        // Hidden until its place is known; the placing loop below switches it on.
        letter->GetSceneObject()->SetActive(false);
        letter->GetTransform()->SetLocalScale(row->GetTransform()->LocalScale());
        _letterForWordList.emplace_back(letter);
    }
    LessonTemplate::RectList rects;
    for (const auto& l : _letterForWordList) rects.push_back(l->Rt());
    row->CheckResetCapacity(int(rects.size()), &rects);
    // The slots' positions are read after a frame has passed, which gives the row time to lay them
    // out for the new letters.
    co_await engine::NextFrame{};

    const int n = int(_letterForWordList.size());
    float b = 0;
    if (n > 0) {
        auto* first = _letterForWordList.front().Get();
        // Distance from the first letter's centre down to its baseline, in canvas units: a mark at
        // -50 gives 50. Without a mark, half the height is used, which puts the baseline at the
        // lower edge.
        b = first->fakePivot ? -first->fakePivot->AnchoredPosition().y : first->Rt()->GetRect().height / 2;
    }
    const float s = row->GetTransform()->LocalScale().x;
    std::vector<engine::Transform*> aligners;
    for (int i = 0; i < n; ++i) {
        auto* letter = _letterForWordList[std::size_t(i)].Get();
        auto* slot = row->_transList[std::size_t(i)].Get();
        letter->SetFinalColor(_colorForDemo);
        letter->GetTransform()->SetPosition(slot->Position());
        // The line demo gets these helper objects as targets, so a letter's place can differ from
        // its slot without moving the slot itself.
        auto* aligner = engine::SceneObject::Create("aligner_go_" + std::to_string(i));
        aligner->GetTransform()->SetParent(slot, false);
        if (i > 0) {
            const float pivot = letter->fakePivot ? letter->fakePivot->AnchoredPosition().y : 0.0f;
            if (!letter->fakePivot)
                engine::Log::Error("WordDemo: word letter " + std::to_string(i) + " has no baseline mark");
            // Shifts the letter so that its mark meets the first one's. With b = 50 and a mark at
            // -20 the letter goes down by 30 canvas units, and its mark then lies 30 + 20 = 50
            // below the slot.
            auto d = LessonTemplate::ExtensionMethods::CanvasToWorldDist(*layout->CanvasRt, {0, b + pivot},
                                                                         layout->MainCamera.Get());
            auto p = aligner->GetTransform()->Position();
            // The distance is scaled by s because the letters were given the row's scale above.
            aligner->GetTransform()->SetPosition({p.x - d.x * s, p.y - d.y * s, p.z});
        }
        aligners.push_back(aligner->GetTransform());
        letter->GetSceneObject()->SetActive(true);
    }
    // Sent before the line demo is checked, so it goes out on both paths.
    GameEventManager::TriggerHideIconMegafone();
    if (!lineAppearDemo) {
        engine::Log::Error("WordDemo: no line demo; the letters stand at their places");
        for (int i = 0; i < n; ++i) _letterForWordList[std::size_t(i)]->GetTransform()->SetPosition(aligners[std::size_t(i)]->Position());
        if (finishCallback) finishCallback();
        co_return;
    }
    lineAppearDemo->Initialize(LetterTransforms(), aligners, true);
    // The direction is set before CheckSetSettings and Se is changed after it. The show and hide
    // routines below keep the same order.
    lineAppearDemo->_actionToHide = false;
    lineAppearDemo->CheckSetSettings();
    if (lineAppearDemo->Se) {
        lineAppearDemo->Se->delayBetweenElementsMove = 0;
        lineAppearDemo->Se->horizontalCount = n;
    }
    *busy = true;
    // Captures a copy of the pointer, not a reference to the routine's local.
    lineAppearDemo->SetDemoFinishCallback([busy] { *busy = false; });
    lineAppearDemo->ShowDemo();
    while (*busy) co_await engine::NextFrame{};
    if (finishCallback) finishCallback();
}

// Waits for nothing itself: the routine ends once the line demo is started, and finishCallback
// comes from the line demo.
engine::Routine WordDemo::ShowLetterDemoCrtn(Callback finishCallback)
{
    if (!lineAppearDemo) {
        if (finishCallback) finishCallback();
        co_return;
    }
    lineAppearDemo->_actionToHide = false;
    lineAppearDemo->CheckSetSettings();
    if (lineAppearDemo->Se) lineAppearDemo->Se->delayBetweenElementsMove = 0.2f;
    for (const auto& l : _letterForWordList) {
        if (!l) continue;
        // The callback holds a Ref and tests it when it runs, as the letter may be gone by then.
        engine::Ref<LetterForWord> letter = l;
        lineAppearDemo->AddElementCallback(
            l->GetSceneObject(), [letter](engine::SceneObject*) {
                if (letter) letter->Zoom({});
            },
            0, false, false);
    }
    lineAppearDemo->SetDemoFinishCallback(finishCallback);
    lineAppearDemo->ShowDemo();
    co_return;
}

// Mirrors ShowLetterDemoCrtn with the hide direction, and fades each letter where that one zooms
// it.
engine::Routine WordDemo::HideLettersCrtn(Callback finishCallback)
{
    if (!lineAppearDemo) {
        if (finishCallback) finishCallback();
        co_return;
    }
    lineAppearDemo->_actionToHide = true;
    lineAppearDemo->CheckSetSettings();
    if (lineAppearDemo->Se) lineAppearDemo->Se->horizontalCount = int(_letterForWordList.size());
    for (const auto& l : _letterForWordList) {
        if (!l) continue;
        engine::Ref<LetterForWord> letter = l;
        lineAppearDemo->AddElementCallback(
            l->GetSceneObject(), [letter](engine::SceneObject*) {
                if (letter) letter->Fade({});
            },
            0, true, false);
    }
    lineAppearDemo->SetDemoFinishCallback(finishCallback);
    lineAppearDemo->HideDemo();
    co_return;
}

// Has no starter of its own, so the caller has to run it as a routine. An empty word counts as
// done at once; otherwise it waits frame by frame for Zoom to call back.
engine::Routine WordDemo::FirstLetterDemo()
{
    auto done = std::make_shared<bool>(false);
    if (auto* first = GetFirstLetter(false)) first->Zoom([done] { *done = true; });
    else *done = true;
    while (!*done) co_await engine::NextFrame{};
}

void WordDemo::CreateWordDemo(std::string word, Callback finishCallback)
{
    StartRoutine(WordAppearCrtn(std::move(word), std::move(finishCallback)));
}
void WordDemo::ShowLetterDemo(Callback finishCallback) { StartRoutine(ShowLetterDemoCrtn(std::move(finishCallback))); }
void WordDemo::HideLetters(Callback finishCallback) { StartRoutine(HideLettersCrtn(std::move(finishCallback))); }

void ObjectDisappearDemo::ShowDemo(engine::Transform* leftTrans, engine::Transform* rightTrans, Callback finishCallback)
{
    // As children of the two rects, the pieces follow whatever moves these.
    if (leftTrans && LeftRt) leftTrans->SetParent(LeftRt.Get(), true);
    if (rightTrans && RightRt) rightTrans->SetParent(RightRt.Get(), true);
    // Stored before the animator is switched on, since OnAnimationFinished takes the callback from
    // this field.
    _finishCallback = std::move(finishCallback);
    if (_myAnimator) {
        _myAnimator->SetEnabled(true);
        return;
    }
    engine::Log::Error("ObjectDisappearDemo: no animator; the pieces leave at once");
    OnAnimationFinished();
}

void ObjectDisappearDemo::OnAnimationFinished()
{
    // Moved out and cleared before the call. A second event then finds nothing to call, and the
    // callback may itself start ShowDemo with a new one.
    auto callback = std::move(_finishCallback);
    _finishCallback = nullptr;
    if (callback) callback();
}

} // namespace GameContents::QuillonCompany_introduction_1838223d
