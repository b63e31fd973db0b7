#include "GameContents/games/platformer/Drumhollow_platformer_f03372e9/Race.h"

#include "GameContents/kits/catch_base/AnimationTweenController.h"
#include "GameContents/kits/catch_base/Item.h"
#include "GameContents/kits/catch_base/Mover.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/catch_base/Root.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>

namespace GameContents::Drumhollow_platformer_f03372e9 {

using CatchBase::AnimationTweenController;
using CatchBase::Awaiting;
using CatchBase::RandomCollectionExtension;

namespace {
float W() { return float(engine::Screen::Width()); }
float H() { return float(engine::Screen::Height()); }
bool Playing(int audioId) { return audioId >= 0 && engine::SoundManager::IsPlaying(audioId); }
} // namespace

void DragZone::OnDrag(engine::PointerEventData& eventData)
{
    if (isDraging) return;
    isDraging = true;
    OnDragEvent.Raise(eventData.delta.y);
}

void DragZone::OnEndDrag(engine::PointerEventData&) { isDraging = false; }

void Light::Clear()
{
    for (auto& lamp : lights)
        if (auto* image = lamp.Get()) image->SetSprite(gray);
}

engine::Routine Light::Animation()
{
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (auto* image = lights[i].Get()) image->SetSprite(green);
        if (i < lightSounds.size()) engine::SoundManager::PlayUISound(lightSounds[i]);
        else engine::Log::Warning("[Light] no sound for lamp " + std::to_string(i));
        co_await engine::WaitForSeconds{time};
    }
}

float Stage::LaneY(int lane) const
{
    if (lane < 0 || lane >= int(slotView.size()) || !slotView[std::size_t(lane)]) return H() / 2;
    return slotView[std::size_t(lane)]->GetTransform()->Position().y;
}

engine::Task<> Stage::StartGame(std::shared_ptr<Settings> settings)
{
    _settings = std::move(settings);
    scale = W() / 1920.0f;
    return _game.Start(
        *this, [this](engine::CancellationToken game) { return StartStageAsync(game); },
        [this] { return CatchBase::PlayPraise(module, *_settings, "the race"); }, [this] { return itemPool.Get(); });
}

engine::Routine Stage::StartStageAsync(engine::CancellationToken game)
{
    const Settings& settings = *_settings;
    if (auto* image = finish.Get()) {
        // The flag keeps the size the bar's layout gives it (its picture is drawn larger).
        image->SetSprite(settings.finish);
        image->SetPreserveAspect(true);
    }
    if (auto* t = transport.Get())
        if (auto* rig = t->Graphic()) rig->Initialize(true);
    if (auto* light = lights.Get()) light->Clear();
    if (auto* m = mover.Get()) m->speed = 0;
    if (auto* bar = progress.Get()) bar->GetSceneObject()->SetActive(false);
    if (auto* light = lights.Get()) {
        light->GetSceneObject()->SetActive(true);
        AnimationTweenController::StartDownAnimations(light->GetTransform(), 1.0f);
    }
    co_await Awaiting(CatchBase::Root::PlayClip(module, settings.task, true));
    if (settings.task2) co_await Awaiting(CatchBase::Root::PlayClip(module, settings.task2, true));
    if (auto* light = lights.Get()) {
        if (light->lightSounds.size() < light->lights.size()) engine::Log::Warning("[Light] fewer sounds than lamps");
        co_await light->Animation();
        engine::Ref<Light> ref(light);
        AnimationTweenController::StartDownAnimationsRevers(light->GetTransform(), 1.0f).OnComplete([ref] {
            if (auto* l = ref.Get()) l->GetSceneObject()->SetActive(false);
        });
    }
    if (auto* bar = progress.Get()) {
        bar->GetSceneObject()->SetActive(true);
        bar->Max = float(settings.count);
        bar->SetValue(0);
        AnimationTweenController::StartAnimations(bar->GetTransform(), 1.0f);
    }
    if (slotView.size() > 1) currentTrack = slotView[1];
    engine::Ref<Stage> self = this;
    for (auto& laneRef : slotView)
        if (auto* lane = laneRef.Get()) {
            engine::Ref<CatchBase::TapZone> l = lane;
            lane->Position().Add([self, l](engine::Vector2) {
                if (auto* s = self.Get(); s && l) s->OnLane(l.Get());
            });
        }
    if (auto* zone = dragZone.Get()) zone->OnDragEvent.Add(this, &Stage::OnSwipe);
    items.clear();
    if (auto* t = transport.Get()) target = t->GetTransform()->Position();
    startGame = true;
    if (auto* t = transport.Get()) t->StartAnimation("idle", true);
    GameEventManager::TriggerShowButtonRepetition();
    _repeat.Subscribe();
    if (settings.idle) sound = engine::SoundManager::PlaySound(settings.idle, true);
    StartRoutine(CatchBase::RandomItemHints(game, action, items, hint));
}

void Stage::OnLane(CatchBase::TapZone* lane)
{
    if (!lane) return;
    currentTrack = lane;
    target.y = lane->GetTransform()->Position().y;
    action = true;
    const float margin = offsetBoard * scale;
    target.y = std::max(margin, std::min(target.y, H() - margin));
    if (Playing(id)) return;
    if (_settings && _settings->turn) id = engine::SoundManager::PlaySound(_settings->turn);
}

void Stage::OnSwipe(float v)
{
    if (slotView.size() >= 3) {
        auto* now = currentTrack.Get();
        if (now == slotView[1].Get()) currentTrack = v < 0 ? slotView[2] : slotView[0];
        else if (now == slotView[0].Get() && v < 0) currentTrack = slotView[1];
        else if (now == slotView[2].Get() && v >= 0) currentTrack = slotView[1];
    }
    OnLane(currentTrack.Get());
}

CatchBase::Item* Stage::Make(const std::string& type, const std::shared_ptr<engine::Sprite>& picture, float y)
{
    auto* pool = itemPool.Get();
    if (!pool) return nullptr;
    auto* item = pool->SetPool().Spawn<CatchBase::Item>(pool->GetTransform(), false, true);
    if (!item) return nullptr;
    ItemData data;
    data.type = type;
    data.item = picture;
    item->Init(data, type == "item");
    item->GetTransform()->SetPosition({1.5f * W(), y, 0});
    return item;
}

void Stage::Update()
{
    if (!startGame || !_settings) return;
    const float dt = engine::Time::DeltaTime();
    const Settings& settings = *_settings;
    if (timerRespawn > 0) {
        timerRespawn -= dt;
        return;
    }
    auto* t = transport.Get();
    auto* m = mover.Get();
    if (respawn) {
        if (m) m->speed = scale * settings.speed;
        if (t) {
            t->StartAnimation("idle", true);
            const auto at = t->GetTransform()->Position();
            t->GetTransform()->SetPosition(at - engine::Vector3{400, 0, 0});
            engine::DOMoveX(t->GetTransform(), at.x, 1.0f);
        }
        if (settings.idle) sound = engine::SoundManager::PlaySound(settings.idle, true);
        respawn = false;
    }
    if (m) m->speed += (settings.speed * scale - m->speed) * std::min(1.0f, dt * 0.5f);
    if (t) {
        engine::Transform* moving = t->GetTransform();
        const engine::Vector3 at = moving->Position();
        const float step = dt * settings.speed * scale * 1.5f;
        const engine::Vector3 toward = target - at;
        const float distance = toward.Magnitude();
        if (step > distance) moving->SetPosition(target);
        else if (distance > 0.00001f) moving->SetPosition(at + toward * (step / distance));
    }
    const engine::Vector3 at = t ? t->GetTransform()->Position() : target;
    const float reach = scale * scale * 20000;
    CatchBase::Item* candidate = nullptr;
    CatchBase::Item* finishLine = nullptr;
    std::erase_if(items, [](const engine::Ref<CatchBase::Item>& i) { return !i; });
    const auto pass = items;
    for (auto& ref : pass) {
        auto* item = ref.Get();
        if (!item) continue;
        const auto position = item->GetTransform()->Position();
        const std::string& type = item->Data().type;
        if (type == "finish") {
            if (std::fabs(at.x - position.x) < scale * 200) {
                if (settings.finishSound) engine::SoundManager::PlaySound(settings.finishSound);
                if (t) t->StartAnimation("finish", false);
                if (m) m->speed = 0;
                End();
            }
        } else if ((position - at).SqrMagnitude() < reach) {
            candidate = item;
            auto* bar = progress.Get();
            if (type == "item") {
                ++_collected;
                if (bar) bar->SetValue(bar->Value() + 1);
                if (!settings.successAudio.empty())
                    engine::SoundManager::PlaySound(RandomCollectionExtension::GetRandom(settings.successAudio));
                else engine::Log::Warning("[Stage] no success sound");
                if (bar && std::fabs(bar->Value() - bar->Max) < 0.1f) {
                    finishLine = Make("finish", settings.finish, LaneY(1));
                    done = true;
                }
            } else {
                ++_crashes;
                if (t) t->StartAnimation("crash-front", false);
                if (Playing(sound) || engine::SoundManager::GetAudio(sound)) engine::SoundManager::Stop(sound);
                if (m) m->speed = 0;
                respawn = true;
                timerRespawn = engine::ClipSeconds(settings.crash_front);
                if (settings.crash_front) engine::SoundManager::PlaySound(settings.crash_front);
                if (bar && std::fabs(bar->Value() - bar->Max) < 0.1f) End();
            }
        }
        if (position.x < -0.5f * W()) candidate = item;
    }
    if (candidate) {
        std::erase_if(items, [candidate](const engine::Ref<CatchBase::Item>& i) { return i.Get() == candidate; });
        if (auto* pool = itemPool.Get()) pool->SetPool().DeSpawn(candidate->GetSceneObject());
    }
    if (finishLine) items.emplace_back(finishLine);
    if (!startGame) return;

    timerObstacleSpawn -= dt;
    if (timerObstacleSpawn <= 0 && !done) {
        const int wave = engine::Random::Range(1, 3);
        const std::vector<int> lanes{0, 1, 2};
        const auto order = RandomCollectionExtension::GetUniqueRandoms(lanes, wave).Enumerate();
        for (int n : order) {
            if (settings.items.empty()) {
                engine::Log::Warning("[Stage] no obstacle pictures");
                break;
            }
            const auto picture = RandomCollectionExtension::GetRandom(settings.items).item;
            if (n < int(slotView.size()) && slotView[std::size_t(n)])
                slotView[std::size_t(n)]->Pulse(picture, 0.5f * W() / std::max(1.0f, settings.speed * scale));
            if (auto* obstacle = Make("obstacle", picture, LaneY(n))) items.emplace_back(obstacle);
        }
        timerObstacleSpawn = 5;
        timerSpawn += 1;
    }
    timerSpawn -= dt;
    if (timerSpawn <= 0 && !done) {
        const int lane = slotView.empty() ? 1 : engine::Random::Range(0, int(slotView.size()));
        if (auto* item = Make("item", settings.item, LaneY(lane))) items.emplace_back(item);
        timerSpawn = engine::Random::Value() > 0.5f ? 0.5f : 1.0f;
    }
}

void Stage::End()
{
    startGame = false;
    _game.Close(_repeat);
}

void Stage::Repetition()
{
    // The press is not heard again until the task has been spoken.
    StartRoutine(CatchBase::RepeatTask(module, _settings ? _settings->task : nullptr, &_repeat));
}

} // namespace GameContents::Drumhollow_platformer_f03372e9
