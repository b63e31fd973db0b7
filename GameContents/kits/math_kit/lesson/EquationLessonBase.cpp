/*
 * Runs the shared steps of an equation lesson as routines over one set of level objects: the row
 * in _el, the offered numbers in _nmList and their slots in _hlgHelper. BeginLesson has to succeed
 * first, because the row's flight and the read-out use Se unchecked. BeginLevel empties the last
 * level's objects; once _nmList is filled again, PlaceSlotGroup has to run before NumbersRiseCrtn,
 * which takes the resting slots from the group. Steps that end in a callback are awaited through a
 * Signal.
 */
#include "GameContents/kits/math_kit/lesson/EquationLessonBase.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/core/Settings.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

namespace GameContents::MathKit {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;

bool EquationLessonBase::BeginLesson()
{
    // Subscribed before the timings are checked, so a lesson refused for lack of them still needs
    // LessonCleanUp.
    _repeat.Subscribe();
    Se = TakeTimings();
    if (!Se) engine::Log::Error("GameMain: no GameSettings; the lesson cannot start");
    return bool(Se);
}

void EquationLessonBase::LessonCleanUp()
{
    _repeat.Unsubscribe();
}

void EquationLessonBase::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) RepetitionButtonClickHandler();
}

int EquationLessonBase::NextPlayable(int afterIndex, bool wrap) const
{
    // The indices ascend, so the first one above afterIndex is the next: with {0, 2, 5}, 2 gives
    // 5, while 5 gives -1, or 0 when wrapping. An empty list gives -1 either way.
    for (int i : _playable)
        if (i > afterIndex) return i;
    return wrap && !_playable.empty() ? _playable.front() : -1;
}

void EquationLessonBase::BeginLevel()
{
    _numbersInPlace = false;
    ++_levelsStarted;
    ClearObjectsForLevelLevel();
}

bool EquationLessonBase::AnyNumberHeld() const
{
    for (const auto& nm : _nmList)
        if (nm && nm->InMo && nm->InMo->IsBeingHold()) return true;
    return false;
}

void EquationLessonBase::UnpauseHintsUnlessHeld()
{
    if (!AnyNumberHeld())
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

engine::Routine EquationLessonBase::TaskAppearCrtn(engine::Ref<EquationLine> el)
{
    LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::TaskAppear);
    if (!el) co_return;
    // The target is local zero, the origin of the row's parent. The wait below also ends when the
    // tween is no longer active, so a stopped move does not hold the level up.
    engine::Tween move = engine::DOLocalMove(el->GetTransform(), engine::Vector3{0, 0, 0}, Se->TaskAppearTime())
                             .SetEase(Se->TaskAppearEase());
    while (move.IsActive() && !move.IsComplete()) co_await engine::NextFrame{};
}

void EquationLessonBase::PlaceSlotGroup(LessonTemplate::HLGHelper* hlg, float scale)
{
    // Stored even when null; NumbersRiseCrtn then logs and stops.
    _hlgHelper = hlg;
    if (!hlg) return;
    LessonTemplate::RectList rects;
    // One rect per number in list order, so that slot i is sized for number i. The entries are not
    // checked, so the numbers must all be alive here.
    for (const auto& nm : _nmList) rects.push_back(dynamic_cast<engine::RectTransform*>(nm->GetTransform()));
    hlg->GetSceneObject()->SetActive(true);
    hlg->GetTransform()->SetParent(_parentForNMHlg.Get(), false);
    hlg->GetTransform()->SetLocalPosition({0, 0, 0});
    hlg->CheckSetCapacity(int(_nmList.size()), &rects, scale);
    // Lays the canvases out now, not at the end of the frame, so the slots' positions are current
    // for the steps that follow.
    engine::Canvas::ForceUpdateCanvases();
}

engine::Routine EquationLessonBase::NumbersRiseCrtn()
{
    // Leaving here keeps _numbersInPlace false for the level.
    if (!_hlgHelper || !_lineAppearDemo) {
        engine::Log::Error("GameMain: no slot group for the offered numbers or no appear demo");
        co_return;
    }
    auto* settings = Settings::Inst();
    auto inMo = settings ? settings->InMo : nullptr;
    std::vector<engine::Transform*> transforms;
    for (std::size_t i = 0; i < _nmList.size(); ++i) {
        auto* nm = _nmList[i].Get();
        transforms.push_back(nm->GetTransform());
        nm->GetSceneObject()->SetActive(true);
        // A number without InMo still joins the rise but is given no slot to rest on.
        if (!nm->InMo) continue;
        nm->InMo->Initialize(nm, this, inMo);
        // Relies on _nmList having kept the order it had in PlaceSlotGroup.
        nm->InMo->MyBasePosRt = _hlgHelper->GetElement(int(i));
    }
    _lineAppearDemo->Initialize(int(_nmList.size()), 1, _hlgHelper.Get());
    Signal arrived;
    _lineAppearDemo->ShowDemo(transforms, Layout ? Layout->BottomOutScreen.Get() : nullptr, arrived.Raiser());
    co_await WaitFor(arrived);
    _numbersInPlace = true;
}

engine::Routine EquationLessonBase::FadeRowCrtn()
{
    if (!_el) co_return;
    Signal faded;
    _el->FadeOut(faded.Raiser());
    co_await WaitFor(faded);
}

engine::Routine EquationLessonBase::FadeRowAndBlackoutCrtn()
{
    co_await FadeRowCrtn();
    // Without a panel the step ends with the row's fade.
    if (!_blackoutPanel) co_return;
    Signal returned;
    _blackoutPanel->BlackoutAndReturn(returned.Raiser(), -1);
    co_await WaitFor(returned);
}

engine::Routine EquationLessonBase::ReadOutCrtn(Elements elements)
{
    co_await ReadOutRow(std::move(elements), Se->DelayBetweenDenotions());
}

void EquationLessonBase::ClearObjectsForLevelLevel()
{
    if (_el) {
        // The group is reached through the row, so it is destroyed before the row's reference is
        // dropped.
        if (_el->ResultLayoutGroup) engine::Object::Destroy(_el->ResultLayoutGroup->GetSceneObject());
        engine::Object::Destroy(_el->GetSceneObject());
    }
    _el = nullptr;
    for (const auto& nm : _nmList)
        if (nm) engine::Object::Destroy(nm->GetSceneObject());
    _nmList.clear();
    if (_hlgHelper) engine::Object::Destroy(_hlgHelper->GetSceneObject());
    _hlgHelper = nullptr;
    _stepsInTaskCompleted = 0;
}

} // namespace GameContents::MathKit
