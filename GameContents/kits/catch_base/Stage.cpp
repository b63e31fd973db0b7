/*
 * Runs a catch game: items are spawned off the right edge, a tap sets the target the transport
 * flies to, and Update compares the items' positions with the transport's. StartGame stores the
 * settings and the scale, then hands the game its callbacks; StartStageAsync plays the task voice
 * before it opens the tap zone and starts the spawning. A catch raises the fill bar, and a full
 * bar leads to End, which closes the game. The items list, startGame and target are shared between
 * these steps.
 */
#include "GameContents/kits/catch_base/Stage.h"

#include "GameContents/kits/catch_base/AnimationTweenController.h"
#include "GameContents/kits/catch_base/Item.h"
#include "GameContents/kits/catch_base/Mover.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/catch_base/Root.h"
#include "GameContents/kits/catch_base/StageGame.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>

namespace GameContents::CatchBase {


float Stage::W() const { return float(engine::Screen::Width()); }
float Stage::H() const { return float(engine::Screen::Height()); }

// Until the first tap the transport heads for the middle of the screen.
void Stage::OnEnable() { target = {W() / 2, H() / 2, 0}; }

void Stage::OnDisable()
{
    tokenSource.Cancel();
    _repeat.Unsubscribe();
}

engine::Task<> Stage::StartGame(std::shared_ptr<Settings> settings)
{
    _settings = std::move(settings);
    // Speeds and distances are tuned for a screen 1920 wide: at 960 the scale is 0.5 and they
    // halve.
    scale = W() / 1920.0f;
    return _game.Start(
        *this, [this](engine::CancellationToken game) { return StartStageAsync(game); },
        [this] { return PlayPraise(module, *_settings, "the game"); }, [this] { return itemPool.Get(); });
}

engine::Routine Stage::StartStageAsync(engine::CancellationToken game)
{
    const Settings& settings = *_settings;
    if (settings.idle) engine::SoundManager::PlaySound(settings.idle, true);
    if (auto* t = transport.Get()) {
        if (auto* rig = t->Graphic()) rig->Initialize(true);
        t->StartAnimation("idle", true);
    }
    if (auto* m = mover.Get()) m->speed = scale * settings.speed;
    auto* bar = progress.Get();
    if (bar) bar->GetSceneObject()->SetActive(false);
    else if (!module->form.glidingEnd) engine::Log::Warning("[Stage] no fill bar");
    else engine::Log::Info("[Stage] no fill bar: the game does not end");

    co_await Awaiting(Root::PlayClip(module, settings.task, true));

    // The bar is looked up again because it may have been destroyed while the voice played.
    if ((bar = progress.Get())) {
        bar->GetSceneObject()->SetActive(true);
        bar->SetValue(0);
        // An endless bar gets Max -1, which a value counting 0, 1, 2 never comes near, so catches
        // don't end the game.
        bar->Max = bar->IsEndless ? -1.0f : float(settings.count);
        bar->SetValue(0);
        AnimationTweenController::StartAnimations(bar->GetTransform());
    }
    // The flag keeps a second StartGame from adding the handler again, which would run OnTap twice
    // per tap.
    if (auto* zone = slotView.Get(); zone && !_tapAdded) {
        zone->Position().Add(this, &Stage::OnTap);
        _tapAdded = true;
    }
    _startSoundId = -1;
    items.clear();
    startGame = true;
    StartRoutine(Routine(tokenSource.Token()));
    GameEventManager::TriggerShowButtonRepetition();
    _repeat.Subscribe();
    StartRoutine(RandomItemHints(game, action, items, hint));
}

void Stage::OnTap(engine::Vector2 p)
{
    target = {p.x, p.y, 0};
    action = true;
    const float h = H();
    // On a screen 1000 high the band runs from 300 to 700, so a tap at 100 sends the transport to
    // 300.
    if (module->form.middleBand) target.y = std::clamp(target.y, 0.3f * h, h - 0.3f * h);
    const float margin = offsetBoard * scale;
    // The outer max lets the lower margin win when the screen is shorter than two margins;
    // std::clamp doesn't allow crossed bounds.
    target.y = std::max(margin, std::min(target.y, h - margin));
    if (_startSoundId >= 0 && engine::SoundManager::IsPlaying(_startSoundId)) return;
    if (_settings && _settings->start) _startSoundId = engine::SoundManager::PlaySound(_settings->start);
}

engine::Routine Stage::Routine(engine::CancellationToken token)
{
    const StageForm& form = module->form;
    for (;;) {
        // The integer range leaves out its upper end, so the + 1 lets spawnMaxMs itself be drawn.
        // Waiting at the top of the loop also means that each continue below costs one interval
        // rather than spinning.
        co_await engine::WaitForSeconds{float(engine::Random::Range(form.spawnMinMs, form.spawnMaxMs + 1)) / 1000.0f};
        if (token.IsCancellationRequested()) co_return;
        auto* pool = itemPool.Get();
        if (!pool || !_settings) continue;
        if (_settings->items.empty()) {
            engine::Log::Warning("[Stage] no items to spawn");
            continue;
        }
        Item* item = pool->SetPool().Spawn<Item>(pool->GetTransform(), false, true);
        if (!item) continue;
        item->Init(RandomCollectionExtension::GetRandom(_settings->items));
        const float margin = offsetBoard * scale;
        // At a width of 1920 the item starts at x 2880, half a screen beyond the right edge.
        item->GetTransform()->SetPosition({1.5f * W(), engine::Random::Range(margin, H() - margin), 0});
        items.emplace_back(item);
    }
}

void Stage::Update()
{
    if (!_settings) return;
    if (auto* t = transport.Get()) {
        engine::Transform* moving = t->GetTransform();
        const engine::Vector3 at = moving->Position();
        // The transport flies at 1.5 times the speed given to the mover: with speed 200, scale 1
        // and a 0.02 s frame it covers 6 units. A step longer than the remaining distance lands on
        // the target instead of overshooting.
        const float step = engine::Time::DeltaTime() * _settings->speed * scale * 1.5f;
        const engine::Vector3 toward = target - at;
        const float distance = toward.Magnitude();
        if (step > distance) moving->SetPosition(target);
        else if (distance > 0.00001f) moving->SetPosition(at + toward * (step / distance));
    }
    if (!startGame) return;
    const engine::Vector3 at = transport ? transport->GetTransform()->Position() : target;
    // Compared with a squared distance, so the scale is squared too: at scale 0.5 the limit is a
    // quarter and the radius half.
    const float reach = scale * scale * module->form.catchRadiusSquared;
    Item* candidate = nullptr;
    // Dropped from the list when destroyed elsewhere.
    std::erase_if(items, [](const engine::Ref<Item>& item) { return !item; });
    // The loop walks a copy, so a change to the list during a catch can't invalidate it.
    const std::vector<engine::Ref<Item>> pass = items;
    for (auto& ref : pass) {
        Item* item = ref.Get();
        if (!item) continue;
        const engine::Vector3 position = item->GetTransform()->Position();
        if ((position - at).SqrMagnitude() < reach) {
            if (_settings->successAudio) engine::SoundManager::PlaySound(_settings->successAudio);
            else engine::Log::Warning("[Stage] no success sound");
            if (item->Data().word) engine::SoundManager::PlayUISound(item->Data().word);
            ++_caught;
            if (auto* bar = progress.Get()) {
                bar->SetValue(bar->Value() + 1);
                // With Max 25 the 25th catch brings the value to 25 and ends the game; the
                // tolerance absorbs float error.
                if (std::fabs(bar->Value() - bar->Max) < 0.1f) End();
            }
            candidate = item;
        }
        if (position.x < -0.5f * W()) candidate = item;
    }
    if (!candidate) return;
    candidate->CreateParticle();
    std::erase_if(items, [candidate](const engine::Ref<Item>& item) { return item.Get() == candidate; });
    // If End has already returned everything to the pool, this finds no entry for the item and
    // does nothing.
    if (auto* pool = itemPool.Get()) pool->SetPool().DeSpawn(candidate->GetSceneObject());
}

void Stage::End()
{
    // Stops the catch checks in Update, while the transport still flies on to its target.
    startGame = false;
    if (module->form.glidingEnd) {
        if (auto* m = mover.Get()) {
            // The tween outlasts this call, so it holds a Ref and skips the write once the mover
            // is gone.
            engine::Ref<Mover> ref(m);
            engine::Tweens::Float(m->speed, 0.0f, 0.5f, [ref](float v) {
                if (auto* live = ref.Get()) live->speed = v;
            }).SetTarget(m);
        }
    } else if (auto* pool = itemPool.Get()) {
        pool->SetPool().DeSpawnAll();
    }
    _game.Close(_repeat);
}

void Stage::Repetition() { StartRoutine(RepeatTask(module, _settings ? _settings->task : nullptr)); }

} // namespace GameContents::CatchBase
