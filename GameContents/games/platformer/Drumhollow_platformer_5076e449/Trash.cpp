/*
 * Makes the floating trash, counts what is collected and fills the indicators. The generator
 * places random pieces beyond the right edge of the view, and each pickup is reported to the
 * counter by type. The counter raises an event, on which the generator drops a type that is full,
 * and it tells GameMain when all types are full. Target counts and speeds come from the shared
 * settings, with built-in defaults when there are none.
 */
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/Trash.h"

#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/GameMain.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"

#include <algorithm>

namespace GameContents::Drumhollow_platformer_5076e449 {


namespace {
// Looks the settings up on each call. The fallback is static, so the returned reference stays
// valid after the call.
const TrashSettings& Tuning()
{
    static const TrashSettings defaults;
    return Settings::Inst() ? Settings::Inst()->Trash() : defaults;
}

void PlayEffect(const engine::AudioClipPtr& clip)
{
    if (auto* sounds = LessonTemplate::SoundManager::Inst()) sounds->PlaySound(clip);
}
} // namespace

void TrashCollectable::GetCollected()
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    PlayEffect(sounds && sounds->G ? sounds->G->_collect : nullptr);
    IsCollected = true;
    PlayEffect(_mySound);
    // Only the picture goes at once. The object has to live on, because the burst is its child and
    // would vanish with it.
    if (auto* renderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
    float life = 1.0f;
    if (auto* templ = Settings::Inst() ? Settings::Inst()->trashDestroyPs.Get() : nullptr) {
        engine::SceneObject* burst = engine::Instantiate(templ);
        burst->SetActive(true);
        burst->GetTransform()->SetParent(GetTransform(), false);
        burst->GetTransform()->SetLocalPosition({});
        if (auto* ps = burst->GetComponent<engine::ParticleSystem>()) {
            // The burst gets its own copy of the material, so changes to it don't reach the
            // piece's material. Without a material the burst is tinted by colour.
            if (_myPsMaterial)
                ps->RendererModule().material = std::make_shared<engine::Material>(*_myPsMaterial);
            else
                ps->Main().startColor = _myPsColor;
            life = ps->Main().duration;
        }
    }
    // Waits as long as the burst's duration, or one second when there is no burst.
    engine::Object::Destroy(GetSceneObject(), life);
}

void TrashIndicator::Start()
{
    if (auto* image = _fillImage.Get()) image->SetFillAmount(0);
}

void TrashIndicator::Reset()
{
    // The tween is stopped first, or a fill still running would write over the zero set below.
    if (_fillTween.IsActive()) _fillTween.Kill();
    _currentCount = 0;
    if (auto* image = _fillImage.Get()) image->SetFillAmount(0);
}

void TrashIndicator::AddCount()
{
    ++_currentCount;
    FillTheIndicator();
}

void TrashIndicator::FillTheIndicator()
{
    auto* image = _fillImage.Get();
    if (!image) return;
    const int count = Tuning().TrashCount();
    // With a target of 4, the first pickup aims at 0.25. From an empty image at speed 0.5 that
    // takes 0.5 seconds. A target count of zero or less fills the image completely.
    const float target = count > 0 ? float(_currentCount) / float(count) : 1.0f;
    const float speed = Tuning().TrashFillSpeed();
    const float duration = speed > 0 ? (target - image->FillAmount()) / speed : 0.0f;
    // The time is measured from the fill now shown, and is held at zero or more in case the image
    // is already past the target.
    _fillTween = engine::DOFillAmount(_fillImage, target, std::max(0.0f, duration));
}

void TrashCounter::Initialize()
{
    _allTrashCollected = false;
    for (std::size_t i = 0; i < _trashCountInfoList.size(); ++i) {
        _trashCountInfoList[i].currentCount = 0;
        if (i < _trashIndicsList.size())
            if (auto* indicator = _trashIndicsList[i].Get()) indicator->Reset();
    }
}

// Counts a pickup unless its type is unknown or already full. The check for a finished level runs
// either way, so GameMain may be told more than once and has to guard against it.
void TrashCounter::TrashCollected(TrashType trashType)
{
    auto info = std::find_if(_trashCountInfoList.begin(), _trashCountInfoList.end(),
                             [&](const TrashCountInfo& i) { return i._trashType == trashType; });
    if (info != _trashCountInfoList.end() && info->currentCount < Tuning().TrashCount()) {
        ++info->currentCount;
        // Raised after the count has gone up, because the generator's handler reads the new count
        // to decide whether the type is full.
        OnTrashCountChanged.Raise(trashType);
        for (auto& ref : _trashIndicsList)
            if (auto* indicator = ref.Get(); indicator && indicator->GetTrashType() == trashType) {
                indicator->AddCount();
                break;
            }
    }
    if (AllTrashCollected())
        if (auto* game = GameMain::Inst) game->AllTrashCollected();
}

// Once true, the answer is latched until Initialize. ResetTheIndicators clears the counts but not
// the latch, so the generator stays quiet through the sorting stage.
bool TrashCounter::AllTrashCollected()
{
    if (_allTrashCollected) return true;
    for (auto& info : _trashCountInfoList)
        if (info.currentCount < Tuning().TrashCount()) return false;
    _allTrashCollected = true;
    return true;
}

bool TrashCounter::IsTrashRelevant(TrashType trashType) const { return GetTrashCount(trashType) < Tuning().TrashCount(); }

// A type without an entry counts as 0, so it still passes as relevant whenever the target count is
// above zero.
int TrashCounter::GetTrashCount(TrashType trashType) const
{
    for (auto& info : _trashCountInfoList)
        if (info._trashType == trashType) return info.currentCount;
    return 0;
}

void TrashCounter::ResetTheIndicators()
{
    for (auto& info : _trashCountInfoList) info.currentCount = 0;
    for (auto& ref : _trashIndicsList)
        if (auto* indicator = ref.Get()) indicator->Reset();
}

void TrashGenerator::Start()
{
    if (auto* counter = _trashCounter.Get(); counter && !_subscribed) {
        counter->OnTrashCountChanged.Add(this, &TrashGenerator::CountChanged);
        _subscribed = true;
    }
}

void TrashGenerator::OnDestroy()
{
    if (auto* counter = _trashCounter.Get(); counter && _subscribed) counter->OnTrashCountChanged.Remove(this, &TrashGenerator::CountChanged);
    _subscribed = false;
}

void TrashGenerator::CountChanged(TrashType type)
{
    auto* counter = _trashCounter.Get();
    if (!counter || counter->IsTrashRelevant(type)) return;
    // Stops the spawning of a full type, and drops dead references on the way. The info list is
    // left whole for the sorting stage.
    std::erase_if(_trashCollectablePrefList, [type](const engine::Ref<TrashCollectable>& t) {
        return !t || t->GetTrashType() == type;
    });
}

void TrashGenerator::Initialize(int level)
{
    _generatedTrashesList.clear();
    _trashCollectablePrefList.clear();
    _generationAllowed = true;
    // Only level 1 sorts the templates by type and shuffles them. Later levels reuse that order,
    // so each takes the next template of a type and none repeats while the lists are long enough.
    if (level == 1) {
        _trashCollectableGenerateListList.assign(kTrashTypes, {});
        // The type's value is the index, so it must stay below kTrashTypes.
        for (auto& templ : _trashCollectablePrefsListOri)
            if (templ) _trashCollectableGenerateListList[std::size_t(templ->GetTrashType())].push_back(templ);
        for (auto& list : _trashCollectableGenerateListList) LessonTemplate::ExtensionMethods::Shuffle(list);
    }
    _trashCollectablePrefList = {};
    _trashCollectableInfoList = {};
    for (auto& list : _trashCollectableGenerateListList) {
        if (list.empty()) {
            engine::Log::Warning("[TrashGenerator] a trash type has no template");
            continue;
        }
        // Level 1 reads index 0 and level 3 reads index 2. In a list of two, level 3 falls back to
        // index 1.
        std::size_t index = std::size_t(std::max(0, level - 1));
        if (list.size() <= index) {
            engine::Log::Error(
                "list of trash type containes less trash types than levels in game. Replacing with the last level trash");
            index = list.size() - 1;
        }
        _trashCollectablePrefList.push_back(list[index]);
        _trashCollectableInfoList.push_back(list[index]);
    }
}

void TrashGenerator::Clear()
{
    // Cleared before the pieces are destroyed, so later calls to CheckForGeneration add nothing to
    // the stopped world.
    _generationAllowed = false;
    for (auto& piece : _generatedTrashesList)
        if (auto* p = piece.Get()) engine::Object::Destroy(p->GetSceneObject());
}

void TrashGenerator::CheckForGeneration()
{
    auto* counter = _trashCounter.Get();
    if (!_generationAllowed || (counter && counter->AllTrashCollected())) return;
    auto* cam = _mainCam.Get();
    if (!cam || _trashCollectablePrefList.empty()) return;
    // Half the view's width plus one gap, measured from x = 0: size 5, aspect 1.6 and gap 2 give
    // 10.
    const float X = cam->OrthographicSize() * cam->Aspect() + _gapBetweenObjects;
    auto* latest = _latestGenerated.Get();
    if (latest && latest->GetTransform()->Position().x >= X) return;
    // With X at 10 and a gap of 2, a newest piece at 9.5 puts the next at 11.5. With no newest
    // piece left, it goes to 10. A call adds one piece at most.
    const float x = latest ? latest->GetTransform()->Position().x + _gapBetweenObjects : X;
    const float low = _bottomYRestrictor ? _bottomYRestrictor->Position().y : 0.0f;
    const float high = _topYRestrictor ? _topYRestrictor->Position().y : 0.0f;
    TrashCollectable* piece = GenerateRandomTrash({x, engine::Random::Range(low, high), 0});
    if (!piece) return;
    _generatedTrashesList.emplace_back(piece);
    // Collected pieces leave null references behind, and pruning them here keeps the list from
    // growing through a long level.
    std::erase_if(_generatedTrashesList, [](const engine::Ref<TrashCollectable>& t) { return !t; });
}

TrashCollectable* TrashGenerator::GenerateRandomTrash(engine::Vector3 at)
{
    // The caller has already ruled out an empty list, which this indexing depends on.
    auto& templ = _trashCollectablePrefList[std::size_t(engine::Random::Range(0, int(_trashCollectablePrefList.size())))];
    if (!templ) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(templ->GetSceneObject(), _parentForObjects.Get());
    copy->SetActive(true);
    copy->GetTransform()->SetPosition(at);
    auto* piece = copy->GetComponent<TrashCollectable>();
    // Remembered so that the next call can keep its distance from this piece.
    _latestGenerated = piece;
    return piece;
}

} // namespace GameContents::Drumhollow_platformer_5076e449
