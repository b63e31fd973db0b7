/*
 * Runs a dealing puzzle from the first deal to its finish. Start builds a shuffled pool of
 * inactive pieces and deals the first row; a placement comes back through the piece's EventItem to
 * CalculPuzzle, which closes the row up and draws the next piece. poolQueue holds what is still to
 * deal and itemList what is in the row, where a piece's index must match its position. countItem
 * counts the placements still to be reported, and at zero Finish starts the closing for the carry
 * form in use.
 */
#include "GameContents/kits/puzzle_kit/dealing_panel/GameController.h"

#include "GameContents/kits/puzzle_kit/dealing_panel/ItemDrag.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/Slot.h"

#include "GameContents/kits/puzzle_kit/AnimationTween.h"
#include "GameContents/kits/puzzle_kit/TaskAnnouncement.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PuzzleKit {

engine::Transform* GameController::At(const std::vector<engine::Ref<engine::Transform>>& places, int i)
{
    return i >= 0 && size_t(i) < places.size() ? places[size_t(i)].Get() : nullptr;
}

void GameController::Start()
{
    if (auto* player = audioPlayer.Get()) player->PlayMusic(gamesMusic);
    poolQueue.clear();
    itemList.clear();
    const float delays[] = {0.5f, 0.7f, 0.9f, 1.1f};
    std::copy(std::begin(delays), std::end(delays), arrDelay);

    const ObjectVoice voice{objectPuzzle.About, objectPuzzle.Intro, objectPuzzle.Task, objectPuzzle.Volume};
    if (auto* repetition = repetitionVoice.Get()) repetition->Init(audioPlayer.Get(), voice);

    auto* panel = distributionPosition.Get();
    if (!panel) engine::Log::Warning("[GameController] the board puzzle has no panel places");
    for (auto& blueprint : RandomShuffle(objectPuzzle.BlueprintsItemDragList))
        if (auto* piece = CreatItem(blueprint.Get(), panel ? panel->DownPos() : nullptr)) poolQueue.push_back(piece);
    // Counts the pieces made, not the blueprints listed: six blueprints, one of them without an
    // ItemDrag, give 5, and the fifth placement ends the round. countPoolItem keeps that total to
    // choose the layout while countItem falls.
    countItem = countPoolItem = int(poolQueue.size());

    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    sequence.AppendInterval(DELAY_1).AppendCallback([this, voice] {
        StartRoutine(TaskAnnouncement(audioPlayer, voice, [this] { InitHint(); }));
    });
    if (countPoolItem < kTwoPlaces) {
        // The panel has places for rows of two and three only.
        engine::Log::Warning("[GameController] the puzzle " + objectPuzzle.Title + " has " +
                             std::to_string(countPoolItem) + " pieces; a board puzzle deals from four on");
    } else if (panel) {
        const bool two = countPoolItem == kTwoPlaces;
        const auto& places = two ? panel->TwoPos() : panel->ThreePos();
        // InsertCallback takes a time from the sequence's start, so the deals at 0.5, 0.7 and,
        // with three places, 0.9 s come before the announcement at 1 s, although they are added
        // after it.
        for (int i = 0; i < (two ? 2 : 3); ++i) sequence.InsertCallback(arrDelay[i], SpawnFromPool(i, At(places, i)));
    }
}

ItemDrag* GameController::CreatItem(engine::SceneObject* blueprint, engine::Transform* place)
{
    if (!blueprint || !place) return nullptr;
    auto* made = engine::Instantiate(blueprint, place);
    auto* piece = made->GetComponent<ItemDrag>();
    if (!piece) {
        engine::Log::Warning("[GameController] " + blueprint->Name() + " is no board piece");
        // The copy already exists under the waiting place, so it has to be destroyed here or it
        // would stay there.
        engine::Object::Destroy(made);
        return nullptr;
    }
    made->GetTransform()->SetPosition(place->Position());
    piece->gameController = this;
    piece->audioPlayer = audioPlayer;
    piece->interactable = true;
    piece->form = form;
    piece->EventItem.AddListener([this](int index) { CalculPuzzle(index); });
    piece->EventBlockedItem.AddListener([this](int index) { BlockedStart(index); });
    made->SetActive(false);
    return piece;
}

// The pool is read when the callback runs, not when it is made, so callbacks queued together take
// successive pieces. An empty pool makes the callback do nothing, which is how the row shrinks
// near the end.
std::function<void()> GameController::SpawnFromPool(int index, engine::Transform* place)
{
    engine::Ref<engine::Transform> at = place;
    return [this, index, at] {
        if (poolQueue.empty()) return;
        engine::Ref<ItemDrag> next = poolQueue.front();
        poolQueue.pop_front();
        auto* piece = next.Get();
        if (!piece) return;
        piece->InitIndex(index);
        piece->GetSceneObject()->SetActive(true);
        DistributionPosition::MoveToPos(piece, at.Get());
        // The piece joins the end of the row, so `index` has to equal the row's length at this
        // moment: 0, 1, 2 in the first deal, later 2 once one of three has been removed.
        itemList.push_back(piece);
        if (auto* player = audioPlayer.Get()) player->PlaySoundEffect(appearance);
    };
}

void GameController::NewItem(int index, const std::vector<engine::Ref<engine::Transform>>& places)
{
    engine::Sequence::Create().AppendCallback(SpawnFromPool(index, At(places, index))).SetLink(GetSceneObject());
}

// Renumbers and moves the piece but leaves itemList as it is; the caller's RemoveAt then shifts
// the entries down. `b` is therefore a position from before the removal.
void GameController::MoveArr(int a, int b, const std::vector<engine::Ref<engine::Transform>>& places)
{
    if (b < 0 || size_t(b) >= itemList.size()) return;
    auto* piece = itemList[size_t(b)].Get();
    if (!piece) return;
    piece->InitIndex(a);
    if (Stays(piece)) {
        // Changes the parent without a jump. A held piece later released off its slot slides to
        // local zero, which is now the new place.
        if (auto* place = At(places, a)) piece->GetTransform()->SetParent(place, true);
        return;
    }
    DistributionPosition::MoveToPos(piece, At(places, a));
}

bool GameController::Stays(const ItemDrag* piece) const
{
    return form == CarryForm::Finger && piece && (piece->isStartHold || piece->inSlot);
}

void GameController::RemoveAt(int position)
{
    if (position < 0 || size_t(position) >= itemList.size()) {
        engine::Log::Warning("[GameController] no piece at place " + std::to_string(position) + " of the row");
        return;
    }
    itemList.erase(itemList.begin() + position);
}

// `index` is the reporting piece's place number. With five pieces, three are dealt and two wait:
// the first two placements refill the row, the third leaves two pieces, the fourth leaves one for
// the centre place and the fifth finishes.
void GameController::CalculPuzzle(int index)
{
    --countItem;
    InitStopHint();
    if (countItem == 0) {
        Finish();
        return;
    }
    auto* panel = distributionPosition.Get();
    if (!panel) return;
    if (countPoolItem > kTwoPlaces) {
        const auto& places = panel->ThreePos();
        if (itemList.size() == 3) {
            switch (index) {
            case 2:
                RemoveAt(2);
                NewItem(2, places);
                break;
            case 1:
                // Take a row A, B, C with B placed: C becomes number 1, and erasing B then brings
                // C to position 1. NewItem only queues its callback, so the new piece is appended
                // after the erase, at position 2.
                MoveArr(1, 2, places);
                NewItem(2, places);
                RemoveAt(1);
                break;
            case 0:
                MoveArr(0, 1, places);
                MoveArr(1, 2, places);
                NewItem(2, places);
                RemoveAt(0);
                break;
            default: break;
            }
        }
        // By now the pool is empty and the row holds two, so the switch above was skipped and the
        // placed piece is removed here.
        if (countItem == 1) {
            RemoveAt(index);
            if (!itemList.empty()) DistributionPosition::MoveToPos(itemList.front().Get(), panel->OnePos());
        }
    } else if (countPoolItem == kTwoPlaces) {
        const auto& places = panel->TwoPos();
        if (index != 0) {
            NewItem(index, places);
            RemoveAt(index);
        } else {
            MoveArr(0, 1, places);
            RemoveAt(0);
            NewItem(1, places);
        }
        // Both waiting pieces were dealt after the first two placements, so the NewItem queued
        // above adds nothing and the entry left is the last piece.
        if (countItem == 1 && !itemList.empty()) {
            auto* last = itemList.front().Get();
            if (Stays(last)) {
                if (auto* one = panel->OnePos(); one && last) last->GetTransform()->SetParent(one, true);
            } else {
                DistributionPosition::MoveToPos(last, panel->OnePos());
            }
        }
    }
    engine::Sequence::Create().AppendInterval(1.0f).AppendCallback([this] { InitHint(); }).SetLink(GetSceneObject());
}

void GameController::Finish()
{
    if (form == CarryForm::Finger) {
        SilhouetteFinish();
        return;
    }
    engine::Sequence::Create()
        .AppendInterval(DELAY_1)
        .AppendCallback([this] {
            // A hint queued by an earlier placement can start after the last one. With placements
            // at 0 and 0.4 s, the first arms the hint again at 1 s and this step stops it at 1.4
            // s.
            InitStopHint();
            AnimationTween::FinisGame(positionSlot.Get(), positionPanel.Get()).SetLink(GetSceneObject());
            if (auto* player = audioPlayer.Get()) player->PlaySoundEffect(disappearance);
        })
        .AppendInterval(DELAY_2)
        .AppendCallback([this] { StartRoutine(Closing()); })
        .SetLink(GetSceneObject());
}

engine::Routine GameController::Closing()
{
    InitStopHint();
    // The megaphone stays down while the closing line is spoken.
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* player = audioPlayer.Get()) co_await player->PlayVoiceAsync(objectPuzzle.About, objectPuzzle.Volume);
    engine::Log::Info("Finis!");
    GameEventManager::TriggerFinish();
}

// The longer closing: the panel leaves, the voice and the finished picture come, the slots fade
// and the picture slides home; the finish follows the voice's length after the last step.
void GameController::SilhouetteFinish()
{
    // The steps fall at 1, 2.5, 4 and 5.5 s. Each reaches the controller through a Ref and does
    // nothing once it is gone.
    engine::Ref<GameController> self = this;
    engine::Sequence::Create()
        .AppendInterval(DELAY_1)
        .AppendCallback([self] {
            auto* game = self.Get();
            if (!game) return;
            game->InitStopHint();
            AnimationTween::FinisGame(game->positionSlot.Get(), game->positionPanel.Get()).SetLink(game->GetSceneObject());
            if (auto* player = game->audioPlayer.Get()) player->PlaySoundEffect(game->disappearance);
        })
        .AppendInterval(DELAY_2)
        .AppendCallback([self] {
            auto* game = self.Get();
            if (!game) return;
            if (auto* player = game->audioPlayer.Get()) player->PlayVoice(game->objectPuzzle.About, game->objectPuzzle.Volume);
            if (game->finalImage) engine::DOFade(game->finalImage, 1.0f, 1.0f);
        })
        .AppendInterval(DELAY_2)
        .AppendCallback([self] {
            auto* game = self.Get();
            if (!game) return;
            if (game->slotsGroup) engine::DOFade(game->slotsGroup, 0.0f, 1.0f);
            if (auto* picture = game->finalImage.Get()) {
                AnimationTween::FinisGame(picture->GetTransform(), game->positionPanel.Get()).SetLink(game->GetSceneObject());
                engine::DOScale(picture->GetTransform(), 1.0f, 1.0f);
            }
        })
        .AppendInterval(DELAY_2)
        .AppendCallback([self] {
            if (auto* game = self.Get()) game->StartRoutine(game->SilhouetteClosing());
        })
        .SetLink(GetSceneObject());
}

// The voice began at 2.5 s, but its full length is waited out from 5.5 s on: a clip of 2 s gives a
// finish at 7.5 s.
engine::Routine GameController::SilhouetteClosing()
{
    InitStopHint();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // Whole milliseconds of the voice, in real time whatever the time scale.
    const auto& about = objectPuzzle.About;
    if (!about) engine::Log::Warning("[GameController] the puzzle " + objectPuzzle.Title + " has no About voice; it finishes at once");
    const int ms = about ? int(about->Length() * 1000.0f) : 0;
    co_await engine::WaitForSecondsRealtime{float(ms) / 1000.0f};
    engine::Log::Info("Finis!");
    GameEventManager::TriggerFinish();
}

// Arms the timer with the current positions of a random row piece and its slot. It passes itself
// as the callback, so a later run picks afresh from the row as it is then. An empty row or a
// missing timer arms nothing.
void GameController::InitHint()
{
    // Dead references go first because the picked piece is used below without a null check.
    std::erase_if(itemList, [](const engine::Ref<ItemDrag>& p) { return !p; });
    auto* timer = hint.Get();
    if (itemList.empty() || !timer) return;
    auto* piece = itemList[size_t(engine::Random::Range(0, int(itemList.size())))].Get();
    // The piece's id serves as the index into BlueprintsItemSlotList, so that list must be in id
    // order: piece 3 is hinted towards entry 3. A drop is judged by the slot's own Id instead.
    const int id = piece->Id();
    auto* slotObj = id >= 0 && size_t(id) < BlueprintsItemSlotList.size() ? BlueprintsItemSlotList[size_t(id)].Get() : nullptr;
    auto* slot = slotObj ? slotObj->GetComponent<Slot>() : nullptr;
    if (!slot) {
        engine::Log::Warning("[GameController] no slot for the piece " + std::to_string(id));
        return;
    }
    timer->StartHint(piece->GetTransform()->Position(), slot->GetPosition(), [this] { InitHint(); });
}

void GameController::InitStopHint()
{
    if (auto* timer = hint.Get()) timer->StopHint();
}

} // namespace GameContents::PuzzleKit
