/*
 * Runs the rounds as a chain of tween sequences. SpawnFromPool builds a creature and plays the
 * opening, in which timed callbacks turn the strips before input is unlocked. A turn, from the
 * opening or from TouchControls, goes through SwitchItem; when it lands, the strip's list in
 * poolDictionary is rotated and CalculatePuzzle judges its new front. The match that brings
 * countItem to 0 starts Solved, which drops the first pool and leads through NextStep to the next
 * round or to the finish event.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/GameController.h"

#include "GameContents/kits/puzzle_kit/AnimationTween.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/AnimationTween.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/TouchControls.h"

#include "GameContents/kits/puzzle_kit/TaskAnnouncement.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

// A strip's _namePool and the arrow buttons have to pass these same names, as SwitchItem ignores
// an unknown key.
const char* const kHead = "head";
const char* const kFooter = "footer";

void GameController::Start()
{
    // Seconds from the start of the opening sequence. Steps of one strip lie 0.5 apart, longer
    // than the 0.3 second move, so a turn has landed and rotated the list before the next one
    // reads it. The footer runs 0.25 behind the head.
    const float head[] = {2.0f, 2.5f, 3.0f, 3.5f}, footer[] = {2.25f, 2.75f, 3.25f, 3.75f};
    std::copy(std::begin(head), std::end(head), arrDelay);
    std::copy(std::begin(footer), std::end(footer), arrDelay1);
    poolDictionary.clear();
    if (auto* player = audioPlayer.Get()) player->PlayMusic(gamesMusic);
    if (pools.empty()) {
        engine::Log::Warning("[GameController] the mix game has no creatures");
        return;
    }
    SpawnFromPool(0);
}

void GameController::Update()
{
    // A development aid: the key asks for a pause, which a player build only notes.
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) engine::Log::Info("[GameController] key B: pause asked for");
}

TouchControls* GameController::ControlsOf(engine::Transform* holder) const
{
    return holder ? holder->GetSceneObject()->GetComponent<TouchControls>() : nullptr;
}

void GameController::StopHint()
{
    if (auto* timer = hint.Get()) timer->StopHint();
}

void GameController::SpawnFromPool(int index)
{
    if (index < 0 || size_t(index) >= pools.size()) return;
    countItem = 2;
    poolDictionary.clear();
    // A copy, because the callbacks below run later and Solved erases from pools.
    const PuzzleKit::ObjectVoice voice = pools[size_t(index)].voice;
    if (auto* repetition = repetitionVoice.Get()) repetition->Init(audioPlayer.Get(), voice);
    // Both strips are locked until the opening completes. The last round's matches are cleared
    // too, since SetBool would otherwise keep the strips locked.
    for (auto* holder : {headTransform.Get(), footerTransform.Get()})
        if (auto* controls = ControlsOf(holder)) {
            controls->interactable = false;
            controls->matched = false;
        }

    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    sequence.AppendInterval(DELAY_1).AppendCallback([this, index, voice] {
        CreatItem(index);
        for (auto& [key, list] : poolDictionary)
            if (!list.empty() && list.front()) list.front()->SetActive(true);
        if (auto* group = canvasGroup.Get()) PuzzleKit::AnimationTween::AlphaAppear(group);
        StartRoutine(PuzzleKit::TaskAnnouncement(audioPlayer, voice, [this] { InitHint(); }));
    });
    sequence.AppendInterval(DELAY_1);
    // Opening steps pass no eventItem, so a miss neither unlocks the strip nor arms the hint,
    // while a match counts just as the child's does.
    auto automatic = [this](const char* key, const char* side) {
        return [this, key, side] {
            SwitchItem(key, side, nullptr);
            if (auto* player = audioPlayer.Get()) player->PlaySound1Effect(appearance);
        };
    };
    // The upper bound is exclusive, so a strip turns one to three times. With three pictures the
    // third turn brings back picture 0, which CalculatePuzzle counts as a match.
    const int headSteps = engine::Random::Range(1, 4);
    for (int k = 0; k < headSteps; ++k) sequence.InsertCallback(arrDelay[k], automatic(kHead, "left"));
    const int footerSteps = engine::Random::Range(1, 4);
    for (int k = 0; k < footerSteps; ++k) sequence.InsertCallback(arrDelay1[k], automatic(kFooter, "right"));
    sequence.AppendInterval(DELAY_1);
    // Entries 0 and 2 are the head's arrows; the others follow 0.3 seconds later.
    sequence.InsertCallback(3.0f, [this] {
        ArrowSwitch(0);
        ArrowSwitch(2);
    });
    sequence.InsertCallback(3.3f, [this] {
        for (size_t i = 1; i < arrowList.size(); ++i)
            if (i != 2) ArrowSwitch(int(i));
    });
    sequence.OnComplete([this] {
        // A strip an automatic step has already matched stays locked.
        for (auto* holder : {headTransform.Get(), footerTransform.Get()})
            if (auto* controls = ControlsOf(holder)) controls->SetBool();
    });
}

engine::SceneObject* GameController::CreatItem(engine::SceneObject* blueprint, engine::Transform* parent,
                                               const std::shared_ptr<engine::Sprite>& picture)
{
    if (!blueprint || !parent) return nullptr;
    auto* made = engine::Instantiate(blueprint, parent);
    if (auto* image = made->GetComponentInChildren<engine::Image>(true)) image->SetSprite(picture);
    // Each new copy goes before the earlier ones, so picture 0 of a strip ends up as the last
    // sibling, on top of the others.
    made->GetTransform()->SetAsFirstSibling();
    made->SetActive(false);
    return made;
}

void GameController::CreatItem(int index)
{
    const Pool& pool = pools[size_t(index)];
    // This only warns, and the round goes on with what there is: Count 5 with 3 pictures makes
    // strips of 3. A strip of fewer than 2 cannot turn in SwitchItem.
    if (pool.Sprites.empty() || pool.Count < 2 || size_t(pool.Count) > pool.Sprites.size())
        engine::Log::Warning("[GameController] the creature " + pool.NamePool + " has " +
                             std::to_string(pool.Sprites.size()) + " pictures for a count of " + std::to_string(pool.Count));
    if (pool.Sprites.empty()) return;
    // The picture's name becomes the object's name, which is what CalculatePuzzle compares, so the
    // pictures of one creature need distinct names.
    auto named = [](engine::SceneObject* obj, const std::shared_ptr<engine::Sprite>& picture) {
        if (obj && picture) obj->SetName(picture->Name());
        return obj;
    };
    itemObject = named(CreatItem(bodyBlueprint.Get(), bodyTransform.Get(), pool.Sprites[0]), pool.Sprites[0]);
    if (itemObject) itemObject->SetActive(true);
    std::vector<engine::Ref<engine::SceneObject>> heads, footers;
    const size_t count = std::min(size_t(std::max(pool.Count, 0)), pool.Sprites.size());
    for (size_t j = 0; j < count; ++j) {
        heads.push_back(named(CreatItem(headBlueprint.Get(), headTransform.Get(), pool.Sprites[j]), pool.Sprites[j]));
        footers.push_back(named(CreatItem(footerBlueprint.Get(), footerTransform.Get(), pool.Sprites[j]), pool.Sprites[j]));
    }
    poolDictionary[kHead] = heads;
    poolDictionary[kFooter] = footers;
}

// Starts one turn of a strip. Left brings in the second picture of the list and right the last
// one, but the list itself changes only when the move lands. An unknown key or side, or a strip of
// fewer than two pictures, makes no turn.
void GameController::SwitchItem(const std::string& namePool, const std::string& side, std::function<void()> eventItem)
{
    auto found = poolDictionary.find(namePool);
    if (found == poolDictionary.end() || found->second.size() < 2) return;
    auto& list = found->second;
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(false);
    auto* shown = list.front().Get();
    if (!shown) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(shown->GetTransform());
    const float size = rect ? rect->GetRect().width : 0.0f;
    if (side != "left" && side != "right") return;
    const bool left = side == "left";
    auto* incoming = (left ? list[1] : list.back()).Get();
    if (!incoming) return;
    incoming->SetActive(true);
    if (auto* player = audioPlayer.Get()) player->Play1Clip(itemSound.swipeClip, itemSound.volume);
    // The callback outlives this call, so it holds its own copy of the key, not the reference.
    const std::string key = namePool;
    auto turned = [this, key, left, eventItem = std::move(eventItem)] {
        // Looked up again because a new round may have cleared the dictionary during the move.
        auto entry = poolDictionary.find(key);
        if (entry == poolDictionary.end() || entry->second.size() < 2) return;
        auto& carousel = entry->second;
        // From cat, dog, fox a left turn gives dog, fox, cat and a right turn fox, cat, dog: the
        // picture that came in is now at the front.
        if (left) std::rotate(carousel.begin(), carousel.begin() + 1, carousel.end());
        else std::rotate(carousel.rbegin(), carousel.rbegin() + 1, carousel.rend());
        CalculatePuzzle(key, carousel.front().Get(), eventItem);
    };
    auto move = left ? AnimationTween::ItemMoveLeft(size, shown->GetTransform(), incoming->GetTransform(), turned)
                     : AnimationTween::ItemMoveRight(size, shown->GetTransform(), incoming->GetTransform(), turned);
    move.SetLink(GetSceneObject());
}

void GameController::CalculatePuzzle(const std::string& namePool, engine::SceneObject* nameItem,
                                     std::function<void()> eventItem)
{
    StopHint();
    if (!nameItem || !itemObject || nameItem->Name() != itemObject->Name()) {
        // For the child's turns eventItem is the strip's SetBool, so a miss unlocks the strip and
        // arms the hint again. On a match it is not called, and the strip stays locked.
        if (eventItem) {
            eventItem();
            InitHint();
        }
        return;
    }
    --countItem;
    if (auto* flash = nameItem->GetComponentInChildren<engine::CanvasGroup>()) AnimationTween::AlphaAppearDisappear(flash);
    if (auto* player = audioPlayer.Get()) player->Play1Clip(itemSound.shortClip, itemSound.volume);
    // The head has arrows 0 and 2 and the footer 1 and 3. The second argument is the side an arrow
    // leaves by, 0 for left and 1 for right.
    const bool head = namePool == kHead;
    ArrowSwitchBack(head ? 0 : 1, 0);
    ArrowSwitchBack(head ? 2 : 3, 1);
    if (auto* controls = ControlsOf(head ? headTransform.Get() : footerTransform.Get())) {
        // This flag keeps a later SetBool, such as the one at the end of the opening, from
        // unlocking the strip.
        controls->matched = true;
        controls->interactable = false;
    }
    if (countItem == 0) Solved();
}

void GameController::Solved()
{
    StopHint();
    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    sequence.AppendInterval(DELAY_1);
    if (auto* grid = gridCanvasGroup.Get()) sequence.Append(PuzzleKit::AnimationTween::AlphaDisappearSlowly(grid));
    else sequence.AppendInterval(PuzzleKit::AnimationTween::ALPHA_DURATION);
    sequence.AppendCallback([this] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        if (item) AnimationTween::ItemUpDown(item->GetTransform());
        if (auto* player = audioPlayer.Get()) player->Play1Clip(itemSound.transformationClip, itemSound.volume);
        // Stopped a second time, since the task announcement may have armed the hint after the
        // first stop.
        StopHint();
        if (pools.empty()) return;
        // The round in play is taken to be the first pool, as Start and NextStep spawn index 0.
        // Removing it makes the next creature index 0, and the voice is copied out first because
        // erase destroys the original.
        const PuzzleKit::ObjectVoice voice = pools.front().voice;
        pools.erase(pools.begin());
        if (auto* player = audioPlayer.Get()) player->PlayVoice(voice.About, voice.Volume);
    });
    sequence.AppendInterval(DELAY_2).AppendCallback([this] { NextStep(); });
}

void GameController::ClearStage()
{
    // Hidden so that the next opening can fade it in; the grid goes back to full, undoing the fade
    // in Solved.
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0);
    if (auto* grid = gridCanvasGroup.Get()) grid->SetAlpha(1);
    for (auto* holder : {headTransform.Get(), bodyTransform.Get(), footerTransform.Get()}) ClearItem(holder);
    for (auto& arrow : arrowList)
        if (arrow) arrow->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void GameController::NextStep()
{
    if (pools.empty()) {
        StopHint();
        engine::Log::Info("Finis!");
        GameEventManager::TriggerFinish();
        return;
    }
    auto* curtain = backPanelCanvasGroup.Get();
    if (!curtain) {
        ClearStage();
        SpawnFromPool(0);
        return;
    }
    // The old round is cleared once the curtain has faded in, out of the child's sight, and the
    // next one starts after the curtain has gone.
    PuzzleKit::AnimationTween::AlphaAppear(curtain).SetLink(GetSceneObject()).OnComplete([this, curtain] {
        ClearStage();
        PuzzleKit::AnimationTween::AlphaDisappearSlowly(curtain).SetLink(GetSceneObject()).OnComplete([this] { SpawnFromPool(0); });
    });
}

void GameController::ArrowSwitch(int index)
{
    if (index < 0 || size_t(index) >= arrowList.size() || !arrowList[size_t(index)]) return;
    auto* arrow = arrowList[size_t(index)].Get();
    AnimationTween::ArrowMove(arrow->GetTransform(), index > 1 ? 1 : 0);
    if (auto* group = arrow->GetComponent<engine::CanvasGroup>()) PuzzleKit::AnimationTween::AlphaAppear(group);
}

void GameController::ArrowSwitchBack(int index, int side)
{
    if (index < 0 || size_t(index) >= arrowList.size() || !arrowList[size_t(index)]) return;
    auto* arrow = arrowList[size_t(index)].Get();
    AnimationTween::ArrowMoveBack(arrow->GetTransform(), side);
    if (auto* group = arrow->GetComponent<engine::CanvasGroup>()) PuzzleKit::AnimationTween::AlphaDisappearSlowly(group);
}

void GameController::ClearItem(engine::Transform* holder)
{
    if (!holder) return;
    // Counts down so that the indices still to visit stay valid whether Destroy detaches a child
    // at once or later.
    for (int i = holder->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(holder->GetChild(i)->GetSceneObject());
}

void GameController::InitHint()
{
    auto* timer = hint.Get();
    if (!timer || arrowList.empty()) return;
    // The timer gets this method as its callback, so an arrow is picked afresh each time it calls
    // back. A null entry arms nothing.
    auto* arrow = arrowList[size_t(engine::Random::Range(0, int(arrowList.size())))].Get();
    if (arrow) timer->StartHint(arrow->GetTransform()->Position(), [this] { InitHint(); });
}

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
