/*
 * Runs the road game from loading to the finish signal. Awake starts the loader, whose completion
 * builds characters and tiles, and play opens after the intro. A press on a tile passes through
 * Press, which compares the tile's index with its road's step and, if they match, queues the tile
 * for the character. Jump and OnJump then call one another until the queue is empty, and the
 * road's last tile leads through the character's joy to GameEnd or GameEnd2. The _over flag, set
 * first in Destroy, stops callbacks that arrive late.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_12f26bfb/GameController.h"

#include "GameContents/kits/tap_kit/Release.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::OblasterCompany_tracing_12f26bfb {

// Looks at the canvas's direct children and returns the first match. Null also tells callers that
// an optional piece is absent: Init takes a missing "Road2" to mean a one-road scene.
engine::Transform* GameController::Child(const std::string& name) const
{
    auto* canvas = _canvas.Get();
    if (!canvas) return nullptr;
    for (int i = 0; i < canvas->ChildCount(); ++i)
        if (canvas->GetChild(i)->GetSceneObject()->Name() == name) return canvas->GetChild(i);
    return nullptr;
}

void GameController::Awake()
{
    // The clip is looked up when the voice asks for it, because _miniGameData stays null until
    // LoadHandler has run.
    _voice = std::make_unique<TapKit::TaskVoice>(
        this, [this]() -> engine::AudioClipPtr { return _miniGameData ? _miniGameData->GetTaskSound() : nullptr; },
        [this] { TaskPlayHandler(); });
    _voice->guardPlayingVoice = true;
    if (auto* canvas = engine::SceneObject::Find("CanvasTracingType3")) _canvas = canvas->GetTransform();
    if (!_templateData || !_canvas) {
        engine::Log::Error("[GameController] the scene lacks CanvasTracingType3 or its template data; the game does not start");
        return;
    }
    _loader = std::make_unique<Loader>(*_templateData);
    _loader->OnComplete.Add(this, &GameController::LoadHandler);
    if (auto* back = Child("Back"))
        if (auto* image = back->GetSceneObject()->GetComponent<engine::Image>()) image->SetNativeSize();
}

void GameController::OnEnable()
{
    if (_voice && !_over) _voice->Subscribe();
}

void GameController::OnDisable()
{
    if (_voice) _voice->Unsubscribe();
    engine::SoundManager::StopAllSounds();
}

void GameController::Update()
{
    // The input reader exists from StartGame until Destroy, so nothing is polled during the intro
    // or after the end.
    if (_input) _input->Update();
}

void GameController::OnDestroy()
{
    _hintDelay.Cancel();
    if (_voice) _voice->Close();
    if (_loader) _loader->Dispose();
}

void GameController::LoadHandler()
{
    _loader->OnComplete.Remove(this, &GameController::LoadHandler);
    _commomData = _loader->CommonData();
    _miniGameData = _loader->ItemData();
    if (!_commomData || !_miniGameData) return;
    Init();
    if (_commomData->_gameMusic) engine::SoundManager::PlayMusic(_commomData->_gameMusic, 1.0f, true, true);
}

void GameController::Init()
{
    _creator = std::make_unique<TapKit::Creator<Tile>>();
    auto* first = Child("Char");
    auto* second = Child("Char2");
    _char = std::make_unique<Character>(first ? first->GetSceneObject() : nullptr, _commomData->_getSound,
                                        _miniGameData->GetHappySound(false));
    // Decided before the second character is made, since a Char2 on a one-road scene is still
    // shown but gets no joy sound.
    _twoRoads = Child("Road2") != nullptr;
    if (second)
        _char2 = std::make_unique<Character>(second->GetSceneObject(), _commomData->_getSound,
                                             _twoRoads ? _miniGameData->GetHappySound(true) : nullptr);
    // The end compares endedPaths with this scene field for equality: with pathsCount 2 on a
    // single road the count stops at 1 and PlayEnd is not reached.
    if (pathsCount != (_twoRoads ? 2 : 1))
        engine::Log::Warning("[GameController] pathsCount is " + std::to_string(pathsCount) + " on a scene of " +
                             std::to_string(_twoRoads ? 2 : 1) + " roads; the game will not end");
    StartRoutine(InitScene());
    TapKit::SpeakThen(*this, _miniGameData->GetIntroSound(), 1.0f, [this] { StartGame(); });
    if (_commomData->_cursor)
        if (auto* made = _commomData->_cursor->Instantiate(_canvas.Get()))
            _hint = std::make_unique<Hint>(made->GetComponent<engine::SkeletonGraphic>());
    // A hint without a cursor stands in when the prefab is missing or could not be instantiated.
    if (!_hint) _hint = std::make_unique<Hint>(nullptr);
}

// Fills the roads one after the other, a tile every 0.1 s, so a road of 8 tiles takes about 0.8 s.
// Tiles are stored in child order, and that order is the order of play, because Press compares a
// tile's index with the step.
engine::Routine GameController::InitScene()
{
    ResetHint();
    _items.clear();
    _path.clear();
    for (int road = 1; road <= 2; ++road) {
        auto* container = Child(road == 1 ? "Road" : "Road2");
        if (!container) continue;
        auto& tiles = road == 1 ? _items : _items2;
        const auto& sprite = road == 1 ? _miniGameData->Item() : _miniGameData->Item2();
        std::vector<engine::Ref<engine::SceneObject>> views;
        for (int i = 0; i < container->ChildCount(); ++i) views.push_back(container->GetChild(i)->GetSceneObject());
        for (auto& view : views) {
            // Tested again after each pause: in that time the view may have been destroyed, or
            // Destroy may have cleared the tiles and released the game data.
            if (!view || _over) co_return;
            tiles.push_back(std::make_unique<Tile>(view.Get(), _commomData));
            tiles.back()->AddContent(sprite);
            co_await engine::WaitForSeconds{0.1f};
        }
    }
}

void GameController::StartGame()
{
    if (_over) return;
    // The tiles' press reader checks this flag through Started(), so presses during the intro are
    // dropped there.
    _StartGame = true;
    _input = std::make_unique<TapKit::InputController>();
    PlayTask();
}

void GameController::PlayTask()
{
    if (_voice && !_over) _voice->PlayTask();
}

void GameController::TaskPlayHandler()
{
    if (!_items.empty()) ResetHint();
}

void GameController::ResetHint() { _hintDelay.Restart(HINT_DELAY, GetSceneObject(), [this] { ShowHint(); }); }


void GameController::ShowHint()
{
    // The hint points at the first road's next tile. With 5 tiles and a step of 5 nothing is left
    // to show, and returning here also ends the 8-second repeat that ResetHint keeps going below.
    if (_over || _currentStep >= int(_items.size())) return;
    if (_hint) {
        _hint->Stop();
        _hint->Show(_items[size_t(_currentStep)]->Position());
    }
    ResetHint();
}

// Bundles pointers to one road's state so that Press and OnJump serve both roads with the same
// code. The locks are paired crosswise to their names: waitFirst belongs to the second road,
// waitSecond to the first.
GameController::Road GameController::RoadOf(bool second)
{
    if (second) return {&_currentStep2, &_path2, &_items2, _char2.get(), &waitFirst, true};
    return {&_currentStep, &_path, &_items, _char.get(), &waitSecond, false};
}

void GameController::Tap(Item* item)
{
    engine::Log::Info("ontap");
    ResetHint();
    Press(item, true);
}

void GameController::Drag(Item* item)
{
    ResetHint();
    Press(item, false);
}

// Returns true when the press took the road's next tile. With a step of 2, index 2 is accepted and
// the step becomes 3; another index counts as a mistake for a tap and is ignored for a slide.
bool GameController::Press(Item* item, bool tap)
{
    if (_over || !item) return false;
    auto owns = [item](const std::unique_ptr<Tile>& t) { return t->View() == item->GetSceneObject(); };
    auto found = std::find_if(_items.begin(), _items.end(), owns);
    bool second = false;
    if (found == _items.end()) {
        found = std::find_if(_items2.begin(), _items2.end(), owns);
        if (found == _items2.end()) return false;
        second = true;
    }
    auto flashing = [](const std::vector<std::unique_ptr<Tile>>& tiles) {
        return std::any_of(tiles.begin(), tiles.end(), [](const auto& t) { return t->OnTaped(); });
    };
    // A red flash on either road refuses correct presses too, until the tile's OnTaped() turns
    // false.
    if (flashing(_items) || flashing(_items2)) return false;
    auto road = RoadOf(second);
    Tile* tile = found->get();
    const int index = int(found - road.tiles->begin());
    if (index == *road.step) {
        ++*road.step;
        if (auto clip = _miniGameData->GetTapSound()) engine::SoundManager::PlaySound(clip);
        tile->Tap();
        road.path->push_back(tile);
        // A busy character leaves the tile in the queue, and OnJump fetches it later. If tiles 0,
        // 1 and 2 are tapped quickly, the first jump goes to 0 and the landings lead on to 1 and
        // 2.
        if (road.character && !road.character->IsActing())
            road.character->Jump(road.path->front()->Position(), [this, road] { OnJump(road); });
        return true;
    }
    // Sliding over a wrong tile has no penalty, and a second wrong tap is dropped while the road's
    // lock is held.
    if (!tap || *road.lock) return false;
    *road.lock = true;
    auto wrong = _commomData->_tapWrongSound;
    if (wrong) engine::SoundManager::PlaySound(wrong);
    tile->WrongTap();
    if (road.character) road.character->WrongMove();
    bool* lock = road.lock;
    StartRoutine(TapKit::WaitForSound(wrong, 1.0f, [lock] { *lock = false; }));
    return false;
}

void GameController::OnJump(Road road)
{
    if (_over || road.path->empty()) return;
    Tile* tile = road.path->front();
    // The road's last tile starts the joy. The listener has to be added before Enjoy, which raises
    // OnJoy at once when there is no joy animation.
    if (!road.tiles->empty() && tile == road.tiles->back().get() && road.character) {
        if (road.second) road.character->OnJoy.Add(this, &GameController::GameEnd2);
        else road.character->OnJoy.Add(this, &GameController::GameEnd);
        road.character->Enjoy();
    }
    if (_commomData->_moveSound) engine::SoundManager::PlaySound(_commomData->_moveSound);
    tile->Collect();
    // Removed before the next jump is requested below, so front() is then the following tile.
    road.path->erase(road.path->begin());
    if (auto* blast = _creator ? _creator->GetBlast(_commomData->_blast, _canvas.Get()) : nullptr) {
        blast->GetTransform()->SetParent(_canvas.Get(), true);
        blast->GetTransform()->SetLocalScale({1, 1, 1});
        if (road.character) blast->GetTransform()->SetPosition(road.character->Position());
        if (auto* particles = blast->GetComponent<engine::ParticleSystem>()) particles->Play();
        engine::Ref<engine::SceneObject> ref = blast;
        // The lambda captures nothing and takes its values as parameters, which are copied into
        // the coroutine's frame. Captures would belong to the temporary lambda and be gone after
        // the first pause.
        StartRoutine([](GameController* self, engine::Ref<engine::SceneObject> b) -> engine::Routine {
            co_await engine::WaitForSeconds{kBlastBack};
            if (!b) co_return;
            if (self->_creator) self->_creator->TakeItBack(b.Get(), std::nullopt);
            else engine::Object::Destroy(b.Get());
        }(this, ref));
    }
    if (!road.path->empty() && road.character)
        road.character->Jump(road.path->front()->Position(), [this, road] { OnJump(road); });
}

// The character is reached through a member pointer so that the landing callback reads the field
// afresh and finds null if Destroy has reset it. Callers check that the character exists. The road
// counts as ended as soon as the jump starts, or even without a finish object.
void GameController::ReachFinish(std::unique_ptr<Character> GameController::*who, const std::string& finishName)
{
    auto* finish = Child(finishName);
    if (finish) (this->*who)->Jump(finish->Position(), [this, who] {
        if (auto& character = this->*who) character->Vanish();
    });
    if (_commomData->_finishSound) engine::SoundManager::PlaySound(_commomData->_finishSound);
    ++endedPaths;
}

void GameController::PlayEnd()
{
    auto end = _miniGameData->GetEndSound();
    if (end) engine::SoundManager::PlaySound(end);
    StartRoutine(TapKit::WaitForSound(end, 1.0f, [this] { GameOver(); }));
}

void GameController::GameEnd()
{
    if (!_char) return;
    _char->OnJoy.Remove(this, &GameController::GameEnd);
    ReachFinish(&GameController::_char, "Finish");
    // Tapped out is not the same as walked: the other character may still be hopping, with
    // endedPaths at 1 of 2. Then this call does not end the game, and GameEnd2 does so when that
    // character arrives.
    if (_twoRoads && !AllTapped(_items2, _currentStep2)) return;
    GameEventManager::TriggerHideButtonRepetition();
    if (endedPaths == pathsCount) PlayEnd();
}

void GameController::GameEnd2()
{
    if (!_char2) return;
    _char2->OnJoy.Remove(this, &GameController::GameEnd2);
    ReachFinish(&GameController::_char2, "Finish2");
    if (AllTapped(_items, _currentStep) && endedPaths == pathsCount) PlayEnd();
}

void GameController::GameOver()
{
    if (_over) return;
    _StartGame = false;
    engine::Log::Info("[GameOver]");
    Destroy();
    GameEventManager::TriggerFinish();
}

void GameController::Destroy()
{
    // Set before anything is released, because the scene routine, the jump callbacks and the hint
    // test it before touching this state.
    _over = true;
    engine::Log::Info("[OnDestroy]");
    _hintDelay.Cancel();
    if (_voice) _voice->Close();
    TapKit::Release(_hint);
    TapKit::Release(_creator);
    _input.reset();
    if (_char) _char->Destroy();
    if (_char2) _char2->Destroy();
    _char.reset();
    _char2.reset();
    // The tiles stay on screen; only their wrappers go.
    _path.clear();
    // The queues hold raw pointers into the tile lists, so they are emptied before the tiles they
    // point to.
    _path2.clear();
    _items.clear();
    _items2.clear();
    TapKit::Release(_miniGameData);
    _commomData.reset();
}

} // namespace GameContents::OblasterCompany_tracing_12f26bfb
