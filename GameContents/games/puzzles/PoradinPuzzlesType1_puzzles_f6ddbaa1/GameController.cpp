/*
 * Runs a series of puzzles from a queue, one at a time. Start copies itemList into poolQueue, and
 * SpawnFromPool takes the front puzzle, builds its picture and pieces and schedules their entrance
 * on one sequence. A placed piece reports through its eventItem to CalculPuzzle, which counts
 * countItem down; at zero the celebration runs, and EndPuzzle either finishes the game or clears
 * the picture and calls SpawnFromPool again. itemDragList keeps the pieces for the celebration,
 * while itemDragHint shrinks to those the hint may still show.
 */
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/GameController.h"

#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/ItemDrag.h"
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/Slot.h"

#include "GameContents/kits/puzzle_kit/AnimationTween.h"
#include "GameContents/kits/puzzle_kit/StatrPosition.h"
#include "GameContents/kits/puzzle_kit/TaskAnnouncement.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

using PuzzleKit::AnimationTween;

void GameController::Start()
{
    finalObject = false;
    poolQueue.assign(itemList.begin(), itemList.end());
    itemDragList.clear();
    itemDragHint.clear();
    if (auto* player = audioPlayer.Get()) player->PlayMusic(gamesMusic);
    SpawnFromPool();
}

// Gives null when the blueprint or the place is null, so callers must check. The copy is switched
// on here, which lets a blueprint stay inactive.
engine::SceneObject* GameController::CreatItem(engine::SceneObject* blueprint, engine::Transform* place)
{
    if (!blueprint || !place) return nullptr;
    auto* made = engine::Instantiate(blueprint, place);
    made->SetActive(true);
    made->GetTransform()->SetPosition(place->Position());
    return made;
}

void GameController::InitStopHint()
{
    if (auto* h = hint.Get()) h->StopHint();
}

void GameController::SpawnFromPool()
{
    InitStopHint();
    // Reached with an empty queue only when itemList was empty at Start: after the last puzzle
    // finalObject makes EndPuzzle finish without coming back here.
    if (poolQueue.empty()) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        InitStopHint();
        engine::Log::Info("Finis!");
        GameEventManager::TriggerFinish();
        return;
    }
    // Tested before the pop: with two puzzles the size is 2, then 1, so the flag rises as the
    // second one is taken.
    if (poolQueue.size() == 1) finalObject = true;
    currentItem = poolQueue.front();
    poolQueue.pop_front();
    itemDragList.clear();
    itemDragHint.clear();

    const PuzzleKit::ObjectVoice voice{currentItem.About, currentItem.Intro, currentItem.Task, currentItem.Volume};
    if (auto* repetition = repetitionVoice.Get()) repetition->Init(audioPlayer.Get(), voice);

    const auto pieces = RandomShuffle(currentItem.BlueprintsItemDragList);
    const auto places = RandomShuffle(itemPositionsList);

    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    // The announcement starts at 0.5 s and arms the first hint when it is done; the picture's
    // fade, appended next, starts at the same moment.
    sequence.AppendInterval(DELAY_1).AppendCallback([this, voice] {
        StartRoutine(PuzzleKit::TaskAnnouncement(audioPlayer, voice, [this] { InitHint(); }));
    });
    itemObject = CreatItem(currentItem.BlueprintsItemSlot.Get(), positionSlot ? positionSlot->GetTransform() : nullptr);
    if (!itemObject) engine::Log::Warning("[GameController] the puzzle " + currentItem.Title + " has no picture");
    if (auto* picture = itemObject ? itemObject->GetComponent<engine::CanvasGroup>() : nullptr)
        sequence.Append(AnimationTween::AlphaAppear(picture));

    // A piece needs a start place and a fly-in time of its own.
    size_t count = std::min(pieces.size(), places.size());
    // arrDelay has kMaxPieces entries, so a larger count would read past its end: 6 pieces on 5
    // places give 5, cut to 4.
    if (count > size_t(kMaxPieces)) count = size_t(kMaxPieces);
    if (count < pieces.size())
        engine::Log::Warning("[GameController] the puzzle " + currentItem.Title + " has " +
                             std::to_string(pieces.size()) + " pieces; " + std::to_string(count) + " are played");
    countItem = int(count);
    const bool doublePuzzle = places.size() == 2;
    for (size_t i = 0; i < count; ++i) {
        auto* place = places[i].Get();
        auto* made = CreatItem(pieces[i].Get(), place ? place->GetTransform() : nullptr);
        auto* piece = made ? made->GetComponent<ItemDrag>() : nullptr;
        if (!piece) {
            engine::Log::Warning("[GameController] a piece of " + currentItem.Title + " is no draggable piece");
            // countItem must match the pieces that really come into play, or it would not reach
            // zero. The index still moves on: if the second of three fails, the others start at
            // 1.0 s and 1.6 s.
            --countItem;
            continue;
        }
        piece->Init(this, audioPlayer.Get());
        itemDragList.push_back(piece);
        itemDragHint.push_back(piece);
        piece->eventItem.AddListener([this](int id) { CalculPuzzle(id); });
        // CreatItem made the piece, so place cannot be null here.
        const auto* start = place->GetComponent<PuzzleKit::StatrPosition>();
        auto flyIn = AnimationTween::StartAnimations(piece->GetTransform(), start ? start->Id : -1, doublePuzzle);
        if (flyIn.IsValid()) sequence.Insert(arrDelay[i], flyIn);
        engine::Ref<ItemDrag> sounding = piece;
        sequence.InsertCallback(arrDelay[i], [sounding] {
            if (auto* p = sounding.Get()) p->ApperObjectSound();
        });
    }
    if (countItem == 0) engine::Log::Warning("[GameController] the puzzle " + currentItem.Title + " has no pieces");
    // A piece that no slot of the picture takes can never be placed: the puzzle cannot end.
    if (itemObject) {
        // The first piece without a slot is reported and ends the search, so one puzzle gives at
        // most one report.
        const auto slots = itemObject->GetComponentsInChildren<Slot>(true);
        for (const auto& piece : itemDragList) {
            if (!piece) continue;
            const int id = piece->Id();
            if (std::any_of(slots.begin(), slots.end(), [id](const Slot* slot) { return slot->Id() == id; })) continue;
            engine::ContentFaults::Report(GetSceneObject(), "Slot of the puzzle " + currentItem.Title, "id",
                                          "no slot takes the piece " + std::to_string(id));
            return;
        }
    }
}

void GameController::CalculPuzzle(int id)
{
    --countItem;
    InitStopHint();
    if (countItem > 0) {
        // Drops the id from the hint's choices before the half-second wait, so the new hint shows
        // a piece still to place. Two pieces of one id both leave: ids 1, 1, 2 become just 2.
        engine::Sequence::Create()
            .AppendCallback([this, id] {
                std::erase_if(itemDragHint, [id](const engine::Ref<ItemDrag>& p) { return !p || p->Id() == id; });
            })
            .AppendInterval(DELAY_1)
            .AppendCallback([this] { InitHint(); })
            .SetLink(GetSceneObject());
        return;
    }
    // Empty refs go first because the comparison below dereferences both sides.
    std::erase_if(itemDragList, [](const engine::Ref<ItemDrag>& p) { return !p; });
    std::sort(itemDragList.begin(), itemDragList.end(), [](const engine::Ref<ItemDrag>& a, const engine::Ref<ItemDrag>& b) {
        return a->GetSceneObject()->Name() < b->GetSceneObject()->Name();
    });
    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    sequence.AppendInterval(DELAY_1);
    float lastCelebration = DELAY_1;
    for (size_t k = 0; k < itemDragList.size() && k < size_t(kMaxPieces); ++k) {
        engine::Ref<ItemDrag> piece = itemDragList[k];
        // Insert times count from the start of the sequence, not from the end of the interval: 1.0
        // s, 1.25 s, 1.5 s and 1.75 s.
        sequence.InsertCallback(arrDelay1[k], [this, piece] {
            if (auto* p = piece.Get()) p->WinAnimation();
            if (auto* player = audioPlayer.Get()) player->PlaySoundEffect(appearance);
        });
        lastCelebration = arrDelay1[k];
    }
    // For three pieces the last celebration is at 1.5 s, so this is 2.0 s plus UP_DONW_DURATION.
    // With no pieces left it counts from DELAY_1.
    const float pulse = lastCelebration + AnimationTween::UP_DONW_DURATION + DELAY_1;
    const PuzzleKit::ObjectVoice voice{currentItem.About, currentItem.Intro, currentItem.Task, currentItem.Volume};
    sequence.InsertCallback(pulse, [this, voice] {
        if (itemObject) AnimationTween::ItemUpDown(itemObject->GetTransform());
        if (auto* player = audioPlayer.Get()) player->PlaySoundEffect(poster);
        GameEventManager::TriggerShowIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        if (auto* player = audioPlayer.Get()) player->PlayVoice(voice.About, voice.Volume);
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
    });
    // The wait is fixed and does not follow the length of the About clip.
    sequence.InsertCallback(pulse + DELAY_2, [this] { EndPuzzle(); });
}

void GameController::EndPuzzle()
{
    auto* picture = itemObject ? itemObject->GetTransform() : nullptr;
    // After the last puzzle the finish event goes out before the picture starts to leave, and no
    // curtain follows.
    if (finalObject) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        InitStopHint();
        engine::Log::Info("Finis!");
        GameEventManager::TriggerFinish();
        if (picture) AnimationTween::OutputItem(picture);
        return;
    }
    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    if (picture) sequence.Append(AnimationTween::OutputItem(picture));
    sequence.AppendInterval(DELAY_1);
    if (auto* curtain = canvasGroup.Get()) {
        sequence.Append(engine::DOFade(curtain, 1.0f, AnimationTween::ALPHA_DURATION));
        sequence.Append(engine::DOFade(curtain, 0.0f, AnimationTween::ALPHA_DISAPPEAR_DURATION));
    }
    // Runs after the curtain has cleared again. The placed pieces are children of the slots by
    // now, so they go with the picture, and it must go before SpawnFromPool puts the next one in
    // itemObject.
    sequence.OnComplete([this] {
        if (itemObject) engine::Object::Destroy(itemObject.Get());
        SpawnFromPool();
    });
}

// Passes itself on as the hint's callback, so a hint that ends arms the next one with a fresh
// random choice.
void GameController::InitHint()
{
    // Empty refs are removed first, so the piece picked below is not null.
    std::erase_if(itemDragHint, [](const engine::Ref<ItemDrag>& p) { return !p; });
    if (itemDragHint.empty() || !itemObject || !hint) return;
    auto* piece = itemDragHint[size_t(engine::Random::Range(0, int(itemDragHint.size())))].Get();
    const int id = piece->Id();
    std::optional<engine::Vector3> target;
    auto* picture = itemObject->GetTransform();
    // Looks at the picture's direct children alone, so a slot nested deeper gets no hint.
    for (int i = 0; i < picture->ChildCount(); ++i) {
        auto* slot = picture->GetChild(i)->GetSceneObject()->GetComponent<Slot>();
        if (slot && slot->Id() == id) target = slot->GetPosition();
    }
    if (!target) return;
    hint->StartHint(piece->GetTransform()->Position(), *target, [this] { InitHint(); });
}

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
