/*
 * Runs a dress-up game in which pieces of clothing are dragged from a wardrobe onto a doll, stage
 * by stage. A picked-up piece raises events that the wardrobe has connected to the doll, which
 * highlights the matching place; touching that place puts the piece on, and letting go elsewhere
 * sends it back to its slot. Some time after a piece is on, the approve button opens, and pressing
 * it restocks the wardrobe for the next stage or, after the last one, packs the doll away. The
 * controller then either finishes the game or resets the doll with its next look. Most steps are
 * coroutines, so the active flags and the indices of the highlighted and worn places keep them
 * from getting in each other's way.
 */
#include "GameContents/games/tap/Mirelune_tap_2a455942/DressUp.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/Lerper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::Mirelune_tap_2a455942::TapType14 {

using TappableKit::AudioMng;

// The argument only selects the overload by its type. The table is static, so the returned span
// stays valid after the call.
std::span<const engine::EnumName> EnumNames(ItemEnum)
{
    static constexpr engine::EnumName names[] = {
        {ItemEnum::Hat1, "Hat1"},     {ItemEnum::Hat2, "Hat2"},     {ItemEnum::Hat3, "Hat3"},     {ItemEnum::Hair1, "Hair1"},
        {ItemEnum::Hair2, "Hair2"},   {ItemEnum::Hair3, "Hair3"},   {ItemEnum::Top1, "Top1"},     {ItemEnum::Top2, "Top2"},
        {ItemEnum::Top3, "Top3"},     {ItemEnum::Skirt1, "Skirt1"}, {ItemEnum::Skirt2, "Skirt2"}, {ItemEnum::Skirt3, "Skirt3"},
        {ItemEnum::Shoes1, "Shoes1"}, {ItemEnum::Shoes2, "Shoes2"}, {ItemEnum::Shoes3, "Shoes3"}};
    return names;
}

namespace {
// Stays silent when the scene has no audio manager.
void PlaySound(const engine::AudioClipPtr& clip)
{
    if (auto* audio = AudioMng::Instance()) audio->PlayClip(clip, 1);
}

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

// The stages whose clothes cover the doll's own hair and its body.
constexpr int kHairStage = 1;
constexpr int kBodyStage = 3;
} // namespace

// DressItem --------------------------------------------------------------------------------

void DressItem::Awake()
{
    hintCursor = engine::SceneObject::FindObjectOfType<TappableKit::HintCursor>();
    myPos = Flat(GetTransform()->Position());
    myRect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (myRect) mySize = myRect->SizeDelta();
    anim = GetSceneObject()->GetComponent<engine::Animation>();
    myIndex = GetTransform()->GetSiblingIndex();
}

void DressItem::RestartHint()
{
    if (hintCursor) hintCursor->Reset();
}

void DressItem::PlayClip(const engine::AnimationClipPtr& clip)
{
    if (!anim || !clip) return;
    anim->SetClip(clip);
    anim->Play(clip);
}

// Any press restarts the hint, but only an active piece that is not yet dragged is picked up.
// OnDropped is raised before this piece is marked as dragged, and OnItemDragged then starts the
// highlighting as a routine on this piece.
void DressItem::OnPointerDown(engine::PointerEventData&)
{
    RestartHint();
    if (!_isActive || _beingDragged) return;
    OnDropped.Raise(this);
    isStartHold = true;
    GetTransform()->SetAsLastSibling();
    _beingDragged = true;
    PlaySound(pickupClip);
    StartRoutine(OnItemDragged.Invoke(this));
}

void DressItem::OnDrag(engine::PointerEventData& eventData)
{
    RestartHint();
    if (!isStartHold || !_isActive || !myRect) return;
    if (!canvas) canvas = GetSceneObject()->GetComponentInParent<engine::Canvas>();
    // The pointer delta is in screen pixels, while the anchored position is in canvas units. At a
    // scale factor of 2, a move of 10 pixels shifts the piece by 5 units. A missing canvas or a
    // factor of 0 counts as 1, which avoids dividing by zero.
    const float scale = canvas && canvas->ScaleFactor() != 0 ? canvas->ScaleFactor() : 1.0f;
    myRect->SetAnchoredPosition(myRect->AnchoredPosition() + eventData.delta * (1 / scale));
}

void DressItem::OnPointerUp(engine::PointerEventData&)
{
    RestartHint();
    isStartHold = false;
    // A piece that a matching place has made inactive during the drag stops here, so it is not
    // sent back to its slot while it is being put on. Its drag flag stays set until Show clears
    // it.
    if (!_isActive || !_beingDragged) return;
    _isActive = false;
    _beingDragged = false;
    OnItemDropped.Raise(this);
}

// Puts the piece back in its slot at full size and makes it active again. This serves both a fresh
// stage and a piece taken off the doll.
engine::Routine DressItem::Show()
{
    if (myRect) myRect->SetSizeDelta(mySize);
    GetTransform()->SetPosition({myPos.x, myPos.y, 0});
    PlaySound(appearClip);
    _isActive = true;
    _beingDragged = false;
    PlayClip(appear);
    co_yield nullptr;
}

engine::Routine DressItem::Hide()
{
    // A piece that is worn or on its way back is inactive and skips the disappear clip.
    if (!_isActive) co_return;
    _isActive = false;
    _beingDragged = false;
    PlayClip(disappear);
    co_yield nullptr;
}

engine::Routine DressItem::Dress()
{
    _isActive = false;
    PlayClip(dress);
    co_yield nullptr;
}

// The piece stays inactive during the flight and the short wait after it, so it cannot be picked
// up halfway. The size runs in its own routine beside the move because the two have different
// lengths.
engine::Routine DressItem::MoveToNest()
{
    _isActive = false;
    StartRoutine(LerpSize(mySize));
    co_await MoveTo(myPos);
    co_await engine::WaitForSeconds{kBackToSlotWait};
    _isActive = true;
}

engine::Routine DressItem::MoveTo(engine::Vector2 target)
{
    auto* t = GetTransform();
    const engine::Vector3 start = t->Position();
    const engine::Vector3 to{target.x, target.y, 0};
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        t->SetPosition(start + (to - start) * TappableKit::Lerper::SmoothStep(elapsed / duration));
        co_yield nullptr;
    }
    // The loop ends before its last step reaches the target, so the exact position is set here.
    // The sibling index undoes the SetAsLastSibling of the pickup. With a duration of 0 the loop
    // is skipped and the piece jumps straight to the target.
    t->SetPosition(to);
    t->SetSiblingIndex(myIndex);
}

engine::Routine DressItem::LerpSize(engine::Vector2 target)
{
    if (!myRect) co_return;
    const engine::Vector2 start = myRect->SizeDelta();
    for (float elapsed = 0; elapsed < kSizeTime; elapsed += engine::Time::DeltaTime()) {
        myRect->SetSizeDelta(start + (target - start) * (elapsed / kSizeTime));
        co_yield nullptr;
    }
    myRect->SetSizeDelta(target);
}

// Wardrobe ---------------------------------------------------------------------------------

void Wardrobe::Start()
{
    if (!doll) {
        engine::Log::Warning("[Wardrobe] no doll; the pieces are not connected");
        return;
    }
    for (auto& ref : dressItems)
        if (auto* item = ref.Get()) {
            item->OnDropped.Add(doll.Get(), &Doll::Drop);
            item->OnItemDropped.Add(doll.Get(), &Doll::CheckDrop);
            item->OnItemDragged.Add(doll.Get(), &Doll::CheckDrag);
        }
}

void Wardrobe::OnDestroy()
{
    if (!doll) return;
    for (auto& ref : dressItems)
        if (auto* item = ref.Get()) {
            item->OnDropped.Remove(doll.Get(), &Doll::Drop);
            item->OnItemDropped.Remove(doll.Get(), &Doll::CheckDrop);
            item->OnItemDragged.Remove(doll.Get(), &Doll::CheckDrag);
        }
}

DressItem* Wardrobe::PieceOfPart(int i) const
{
    // Pieces are stored stage after stage. With three per type, piece 1 of part 2 is at 1 + 3 * 2
    // = 7. An index past the list gives null, and the callers skip it.
    const int index = i + itemsPerType * currentPart;
    if (index < 0 || size_t(index) >= dressItems.size()) return nullptr;
    return dressItems[size_t(index)].Get();
}

engine::Routine Wardrobe::Spawn()
{
    for (int i = 0; i < itemsPerType; ++i) {
        if (auto* item = PieceOfPart(i)) {
            // The object is activated before the routine starts on it, since an inactive object
            // cannot run one.
            item->GetSceneObject()->SetActive(true);
            item->StartRoutine(item->Show());
        }
        co_await engine::WaitForSeconds{0.1f};
    }
}

engine::Routine Wardrobe::Clear()
{
    for (int i = 0; i < itemsPerType; ++i) {
        // Held as a Ref because the piece may be destroyed during the wait below, after which it
        // is checked again.
        engine::Ref<DressItem> item = PieceOfPart(i);
        if (item && item->GetSceneObject()->ActiveInHierarchy()) item->StartRoutine(item->Hide());
        co_await engine::WaitForSeconds{0.1f};
        if (item) item->GetSceneObject()->SetActive(false);
    }
}

engine::Routine Wardrobe::Restock()
{
    // Clear must be finished before currentPart changes, because both Clear and Spawn find their
    // pieces through it.
    co_await Clear();
    // The parts wrap at the pieces in threes, whatever `itemsPerType` says.
    if (++currentPart >= Parts()) currentPart = 0;
    co_await Spawn();
}

// DollItem ---------------------------------------------------------------------------------

void DollItem::Awake() { anim = GetSceneObject()->GetComponent<engine::Animation>(); }

// Looks the rect up on first use and keeps it. Without one the size is zero.
engine::Vector2 DollItem::GetSize()
{
    if (!myRect) myRect = dynamic_cast<engine::RectTransform*>(GetTransform());
    return myRect ? myRect->SizeDelta() : engine::Vector2{0, 0};
}

// The clip is taken by value so that the coroutine holds its own reference to it.
engine::Routine DollItem::PlayOnAnim(engine::AnimationClipPtr clip)
{
    if (anim && clip) {
        anim->SetClip(clip);
        anim->Play(clip);
    }
    co_yield nullptr;
}

// Accepts only an active piece of this place's own kind. The piece is deactivated before Dress
// starts, so a further contact is turned away by the check above. The routine runs on the doll,
// not on the place or the piece.
void DollItem::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!other) return;
    auto* item = other->GetSceneObject()->GetComponent<DressItem>();
    if (!item || !item->IsActive() || item->myEnum != myEnum || !doll) return;
    item->Deactivate();
    doll->StartRoutine(doll->Dress(item));
}

// ButtonApprove ----------------------------------------------------------------------------

void ButtonApprove::Awake()
{
    myRect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (myRect) mySize = myRect->SizeDelta();
}

void ButtonApprove::PlayPress() { PlaySound(pressSound); }

void ButtonApprove::OnPointerDown(engine::PointerEventData&)
{
    if (!button || !button->Interactable() || !myRect) return;
    myRect->SetSizeDelta(myRect->SizeDelta() * 1.1f);
}

// Goes back to the size stored in Awake instead of dividing by 1.1, so repeated presses do not
// drift. The button state is not asked, so a button that was disabled while held still shrinks
// back.
void ButtonApprove::OnPointerUp(engine::PointerEventData&)
{
    if (!myRect) return;
    if ((myRect->SizeDelta() - mySize).SqrMagnitude() >= 1e-10f) myRect->SetSizeDelta(mySize);
}

// Doll -------------------------------------------------------------------------------------

void Doll::Start()
{
    if (button) button->OnClick().AddListener(this, &Doll::Approve);
    // Each stage owns three consecutive places, so five stages need 15. A shorter list only gives
    // a warning, because Place returns null for the missing ones.
    if (dollItems.size() < size_t(3 * maxIterations))
        engine::Log::Warning("[Doll] " + std::to_string(dollItems.size()) + " places for " + std::to_string(maxIterations) +
                             " stages of three; the missing ones are skipped");
    if (hairSkins.size() < skins.size() || leftBunSkins.size() < skins.size() || rightBunSkins.size() < skins.size())
        engine::Log::Warning("[Doll] the hair lists are shorter than the skins; a look without its hair keeps the hair it has");
}

void Doll::OnDestroy()
{
    if (button) button->OnClick().RemoveListener(this, &Doll::Approve);
}

// Returns null for an index out of range. This includes -1, which the doll uses for no place, so
// callers may pass their stored index unchecked.
DollItem* Doll::Place(int index) const
{
    if (index < 0 || size_t(index) >= dollItems.size()) return nullptr;
    return dollItems[size_t(index)].Get();
}

// Shows or hides what the clothes of a stage cover: the hair with both buns in stage 1, the body
// in stage 3. Other stages change nothing.
void Doll::SetOwnLook(bool visible, int stage)
{
    if (stage == kBodyStage && body) body->SetActive(visible);
    if (stage == kHairStage)
        for (auto* image : {basicHair.Get(), leftBun.Get(), righbBun.Get()})
            if (image) image->SetEnabled(visible);
}

void Doll::StopButtonActivation()
{
    if (buttonCorutine.IsRunning()) StopRoutine(buttonCorutine);
    buttonCorutine = {};
}

void Doll::ButtonDeActivate()
{
    if (button) button->SetInteractable(false);
}

// Puts the highlighted place back in its old drawing order and hides it. It leaves
// draggingDollItem as it is; the caller sets it anew or clears it.
void Doll::RestoreHighlighted()
{
    auto* place = Place(draggingDollItem);
    if (!place) return;
    if (chosenItemIndex >= 0) place->GetTransform()->SetSiblingIndex(chosenItemIndex);
    place->StartRoutine(place->HideItem());
}

engine::Routine Doll::StartDressing()
{
    if (cursor) cursor->Enable(true);
    if (wardrobe) {
        // The wardrobe is reset before Spawn, which takes its pieces from the current part.
        wardrobe->Reset();
        co_await wardrobe->Spawn();
    }
    co_yield nullptr;
}

engine::Routine Doll::Droped(DressItem*)
{
    // Taken off at the end of the frame in which another piece is picked up.
    co_await engine::WaitForEndOfFrame{};
    // Only a piece not yet approved is taken off: Approve clears activeDressItem, so clothes of
    // earlier stages stay on. Show returns the piece to its slot, and the doll's own hair or body
    // appears again.
    if (auto* worn = activeDressItem.Get()) {
        if (auto* place = Place(activeItem)) place->StartRoutine(place->HideItem());
        worn->StartRoutine(worn->Show());
    }
    SetOwnLook(true, currentIteration);
    activeDressItem = nullptr;
}

// Closes the approve button and cancels a pending opening, since the look is being changed. It
// then highlights each place of the piece's kind and brings the piece to that place's size. The
// Ref guards against the piece being destroyed at a yield.
engine::Routine Doll::CheckDrag(DressItem* picked)
{
    engine::Ref<DressItem> item(picked);
    if (button && button->Interactable()) button->SetInteractable(false);
    StopButtonActivation();
    if (cursor) cursor->Reset();
    for (size_t i = 0; i < dollItems.size(); ++i) {
        auto* place = dollItems[i].Get();
        if (!place || !item || place->myEnum != item->myEnum) continue;
        // The earlier highlight is undone first, because this call still needs the old
        // draggingDollItem and chosenItemIndex, which are overwritten below.
        RestoreHighlighted();
        draggingDollItem = int(i);
        item->StartRoutine(item->LerpSize(place->GetSize()));
        // Read before SetAsLastSibling, which would otherwise replace the index to be restored
        // later.
        chosenItemIndex = place->GetTransform()->GetSiblingIndex();
        place->GetTransform()->SetAsLastSibling();
        place->StartRoutine(place->Blink());
        co_yield nullptr;
    }
}

// Handles a release away from the right place: the highlight goes off and the piece flies home.
// The index is cleared so that the next pickup does not hide this place again.
void Doll::CheckDrop(DressItem* item)
{
    if (draggingDollItem != -1) {
        RestoreHighlighted();
        draggingDollItem = -1;
    }
    if (item) item->StartRoutine(item->MoveToNest());
}

engine::Routine Doll::Dress(DressItem* worn)
{
    engine::Ref<DressItem> item(worn);
    int c = -1;
    for (size_t i = 0; i < dollItems.size() && c < 0; ++i)
        if (dollItems[i] && dollItems[i]->myEnum == item->myEnum) c = int(i);
    if (c < 0) co_return;
    // The hint moves to another start position when the first or second place of a stage is
    // filled. Place 7 gives 7 % 3 = 1 and so cursorPos1; the third place of a stage leaves the
    // start as it was.
    if (cursor) {
        if (c % 3 == 0) cursor->ResetStartPos(cursorPos2.Get());
        else if (c % 3 == 1) cursor->ResetStartPos(cursorPos1.Get());
    }
    // The place stops counting as highlighted, otherwise a later pickup or release would hide it
    // with the clothes on.
    if (c == draggingDollItem) draggingDollItem = -1;
    engine::Ref<DollItem> place = Place(c);
    co_await item->MoveTo(Flat(place->GetTransform()->Position()));
    // The piece or the place may have been destroyed during the flight, so both are checked again.
    if (!item || !place) co_return;
    PlaySound(putOn);
    if (chosenItemIndex >= 0) place->GetTransform()->SetSiblingIndex(chosenItemIndex);
    item->StartRoutine(item->Dress());
    place->StartRoutine(place->ShowItem());
    activeItem = c;
    activeDressItem = item;
    SetOwnLook(false, currentIteration);
    // A pending opening is cancelled first, so only one routine runs and the delay counts from the
    // latest piece.
    StopButtonActivation();
    buttonCorutine = StartRoutine(ButtonActivator());
}

engine::Routine Doll::ButtonActivator()
{
    co_await engine::WaitForSeconds{kButtonDelay};
    if (button) button->SetInteractable(true);
}

// Closes the stage. Clearing activeDressItem makes the approved piece permanent for this doll. The
// stage is counted up before the comparison, so with five stages the fifth press gives 6 and
// starts the finish.
void Doll::Approve()
{
    if (button) button->SetInteractable(false);
    chosenItemIndex = -1;
    activeItem = -1;
    activeDressItem = nullptr;
    ++currentIteration;
    if (cursor) cursor->Reset();
    if (currentIteration > maxIterations) {
        if (cursor) cursor->Enable(false);
        StartRoutine(FinishDressing());
        if (wardrobe) wardrobe->StartRoutine(wardrobe->Clear());
    } else if (wardrobe) {
        wardrobe->StartRoutine(wardrobe->Restock());
    }
    // Stages count from 1 and places from 0, so stage 2 points the hint at place 3 * (2 - 1) = 3.
    // Stage 1 gets its end position from Reset.
    if (currentIteration >= 2 && currentIteration <= maxIterations && cursor)
        if (auto* first = Place(3 * (currentIteration - 1))) cursor->ResetEndPos(first->GetTransform());
}

// The waits add up to 4 s before DollDressed is raised. The clothes are hidden after 3.5 s, which
// leaves them half a second before the controller may reset the doll.
engine::Routine Doll::FinishDressing()
{
    if (boxDoll && box) {
        boxDoll->SetClip(box);
        boxDoll->Play(box);
    }
    co_await engine::WaitForSeconds{0.5f};
    PlaySound(boxAppear);
    co_await engine::WaitForSeconds{1.0f};
    PlaySound(boxClose);
    co_await engine::WaitForSeconds{0.5f};
    PlaySound(finish);
    co_await engine::WaitForSeconds{1.5f};
    for (auto& ref : dollItems)
        if (auto* place = ref.Get()) place->StartRoutine(place->HideItem());
    co_await engine::WaitForSeconds{0.5f};
    DollDressed.Raise();
}

engine::Routine Doll::Reset()
{
    currentIteration = 1;
    if (!skins.empty()) {
        // Looks wrap around: with three skins the index goes 0, 1, 2, 0. The hair lists are
        // checked one by one, so a short list leaves the previous sprite in place.
        if (++currentSkin >= int(skins.size())) currentSkin = 0;
        const size_t k = size_t(currentSkin);
        if (skin) skin->SetSprite(skins[k]);
        if (basicHair && k < hairSkins.size()) basicHair->SetSprite(hairSkins[k]);
        if (leftBun && k < leftBunSkins.size()) leftBun->SetSprite(leftBunSkins[k]);
        if (righbBun && k < rightBunSkins.size()) righbBun->SetSprite(rightBunSkins[k]);
    }
    if (boxDoll && unbox) {
        boxDoll->SetClip(unbox);
        boxDoll->Play(unbox);
    }
    // Brings back the hair and body that the last doll's clothes had covered.
    for (auto* image : {basicHair.Get(), leftBun.Get(), righbBun.Get()})
        if (image) image->SetEnabled(true);
    if (body) body->SetActive(true);
    if (cursor)
        if (auto* first = Place(0)) cursor->ResetEndPos(first->GetTransform());
    co_yield nullptr;
}

// GameMng ----------------------------------------------------------------------------------

GameMng::GameMng() : TappableKit::RepeatVoiced(this, [this] { return intro; }) {}

void GameMng::Start()
{
    _repeat.Join();
    // Connected before the dressing starts; OnDestroy disconnects it again.
    if (doll) doll->DollDressed.Add(this, &GameMng::CheckDolls);
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(intro, 1));
    if (doll) StartRoutine(doll->StartDressing());
}

void GameMng::OnDestroy()
{
    _repeat.Leave();
    if (doll) doll->DollDressed.Remove(this, &GameMng::CheckDolls);
}

void GameMng::CheckDolls()
{
    ++currDoll;
    // A negative maxDolls never finishes the game. With maxDolls 2, the first doll gives currDoll
    // 1 and leads to another round, and the second triggers the finish.
    if (currDoll >= maxDolls && maxDolls >= 0) {
        GameEventManager::TriggerFinish();
        return;
    }
    if (!doll) return;
    StartRoutine(doll->Reset());
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(intro, 1));
    StartRoutine(doll->StartDressing());
}

} // namespace GameContents::Mirelune_tap_2a455942::TapType14
