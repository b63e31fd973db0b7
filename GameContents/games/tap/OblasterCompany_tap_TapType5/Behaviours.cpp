/*
 * Makes the covers and items of the whack field and places them on a grid of two rows by three
 * columns. Lay walks the cells, asks the virtual Cell for each place and passes a cover to a
 * callback, which deploys it; a kind changes its layout through Cell and its items through
 * MakeItem. The basic kinds take an item from the creator at each pop-up, while those derived from
 * MouseBehaviour build one per hole in FillTheField and look it up by hole number. FillTheField
 * therefore has to run before GetItem.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType5/Behaviours.h"

#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace GameContents::OblasterCompany_tap_TapType5 {

using TapKit::MiniGameData;

// A missing template still yields an object, so the entity built around it has a view.
engine::SceneObject* HoleCreator::Make(const std::shared_ptr<engine::Prefab>& prefab)
{
    if (!prefab) {
        engine::Log::Warning("[Creator] the configuration lacks a template; an empty object stands in");
        return engine::SceneObject::Create("Missing");
    }
    return prefab->Instantiate();
}

Item* HoleCreator::TakePooled()
{
    if (_itemsPool.empty()) return nullptr;
    auto* item = _itemsPool.back();
    _itemsPool.pop_back();
    return item;
}

RigboneEntity* HoleCreator::GetCover()
{
    return Keep(std::make_unique<RigboneEntity>(Make(_miniGameData ? _miniGameData->Cover() : nullptr)));
}

Item* HoleCreator::GetItem(RigboneEntity* cover)
{
    // A pooled item comes back with the cover it was built with; `cover` counts only when a new
    // item is made.
    if (auto* item = TakePooled()) return item;
    return Keep(std::make_unique<Item>(Make(_miniGameData ? _miniGameData->Item() : nullptr), cover));
}

CharItem* HoleCreator::GetCharItem(RigboneEntity* cover)
{
    if (auto* item = TakePooled()) return dynamic_cast<CharItem*>(item);
    return Keep(std::make_unique<CharItem>(Make(_miniGameData ? _miniGameData->Item() : nullptr), cover));
}

// Null is ignored, so a hole that got no item needs no check by the caller.
void HoleCreator::TakeItBack(Item* item)
{
    if (item) _itemsPool.push_back(item);
}

void HoleCreator::Destroy()
{
    for (auto* item : _itemsPool) item->Destroy();
    _itemsPool.clear();
    _miniGameData.reset();
}

void BasicBehaviour::Lay(HoleCreator& creator, engine::Transform* canvas, Covers& covers,
                         const std::function<void(int, RigboneEntity*, engine::Vector3)>& place)
{
    const float ratio = MiniGameData::RATIO();
    // Cell needs a cover's size, so one cover is made ahead of the loop and then used for the
    // first cell, hole 3. Its size stands for all six.
    RigboneEntity* first = creator.GetCover();
    const float W = float(engine::Screen::Width()) / ratio;
    const float w = first->Width();
    const float h = first->Height();
    bool used = false;
    (void)canvas;
    for (int r = 1; r >= 0; --r)
        for (int i = 0; i < 3; ++i) {
            RigboneEntity* cover = used ? creator.GetCover() : first;
            used = true;
            const int n = 3 * r + i;
            covers[size_t(n)] = cover;
            const auto cell = Cell(r, i, W, w, h);
            place(n, cover, engine::Vector3{cell.x * ratio, cell.y * ratio, 0});
        }
}

void BasicBehaviour::FillTheField(HoleCreator& creator, engine::Transform* canvas, Covers& covers)
{
    Lay(creator, canvas, covers, [canvas](int n, RigboneEntity* cover, engine::Vector3 at) {
        // Deployed under the instance's own name: a "cream" template stands half its height lower.
        cover->Deploy(at, canvas);
        if (auto* view = cover->View()) view->SetName("Cover" + std::to_string(n));
    });
}

// Items made here have no cover, so Open and Close later receive null for them.
Item* BasicBehaviour::GetItem(int, HoleCreator& creator) { return creator.GetItem(nullptr); }
int BasicBehaviour::GetIndex(Item*, int index) { return index; }
void BasicBehaviour::Open(RigboneEntity*) {}
void BasicBehaviour::Close(RigboneEntity*) {}

engine::Vector2 BasicBehaviour::Cell(int r, int i, float W, float w, float h) const
{
    // Three covers and four equal gaps fill the width: W = 1440 and w = 300 give d = 135 and
    // columns at 285, 720 and 1155. The row step uses the fixed 1440 instead of W, so it does not
    // change with the screen; with h = 200 the rows stand at 120 and 455.
    const float d = (W - 3 * w) / 4;
    return {d + (d + w) * float(i) + w / 2, ((1440 - 3 * w) / 4 + h) * float(r) + h / 2 + 20};
}

engine::Vector2 ManBehaviour::Cell(int r, int i, float W, float w, float h) const
{
    // The free width is cut in eight: three parts at each side, one between neighbours. W = 1440
    // and w = 300 give e = 67.5 and columns at 352.5, 720 and 1087.5.
    const float e = (W - 3 * w) / 8;
    return {3 * e + (e + w) * float(i) + w / 2, BasicBehaviour::Cell(r, i, W, w, h).y};
}

Item* MouseBehaviour::MakeItem(HoleCreator& creator, RigboneEntity*) { return creator.GetItem(nullptr); }

void MouseBehaviour::FillTheField(HoleCreator& creator, engine::Transform* canvas, Covers& covers)
{
    _items = {};
    Lay(creator, canvas, covers, [&](int n, RigboneEntity* cover, engine::Vector3 at) {
        // Renamed before deploying, unlike in the basic layout, so Deploy no longer meets the
        // template's name.
        if (auto* view = cover->View()) view->SetName("Cover" + std::to_string(n));
        Item* item = MakeItem(creator, cover);
        if (!item) return;
        if (auto* view = item->View()) view->SetName("Item" + std::to_string(n));
        _items[size_t(n)] = item;
        item->Deploy(at, canvas);
        // The cover goes where the item ended up, so the two stay aligned even if Deploy shifted
        // the item.
        cover->Deploy(item->Position(), canvas);
    });
    // Given back only after the last cell: an item pooled inside the loop would be handed out
    // again for the next hole, and the holes would share it.
    for (auto* item : _items) creator.TakeItBack(item);
}

Item* MouseBehaviour::GetItem(int index, HoleCreator&) { return _items[size_t(index)]; }

int MouseBehaviour::GetIndex(Item* item, int index)
{
    // The item keeps the sibling place it holds now; the controller's `index` is used only when
    // there is no view.
    auto* view = item ? item->View() : nullptr;
    return view ? view->GetTransform()->GetSiblingIndex() : index;
}

// Only the pointers go; the creator owns the items.
void MouseBehaviour::Destroy() { _items = {}; }

engine::Vector2 MouseBehaviour::Cell(int r, int i, float W, float w, float h) const
{
    // The columns sit on a band 1440 wide that is centred on the screen: at W = 1640 they all move
    // 100 to the right.
    return {(W - 1440) / 2 + ((1440 - 3 * w) / 4 + w) * float(i) + w / 2, 2 * ((1440 - 3 * w) / 4 + h) * float(r) + 330};
}

engine::Vector2 AlienBehaviour::Cell(int r, int i, float W, float w, float h) const
{
    return {BasicBehaviour::Cell(r, i, W, w, h).x, (h + 100) * float(r) + h / 2 + 30};
}

engine::Vector2 BacteriaBehaviour::Cell(int r, int i, float W, float w, float h) const
{
    // Half the basic row gap: w = 300 and h = 200 put the rows at 67.5 and 335.
    const float g = (1440 - 3 * w) / 8;
    return {BasicBehaviour::Cell(r, i, W, w, h).x, g + (g + h) * float(r)};
}

// Passing the cover on lets the controller reach it through Cover() when it calls Open and Close.
Item* CriminalBehaviour::MakeItem(HoleCreator& creator, RigboneEntity* cover) { return creator.GetItem(cover); }

void CriminalBehaviour::Open(RigboneEntity* cover)
{
    if (cover) cover->PlayOnce("open");
}

void CriminalBehaviour::Close(RigboneEntity* cover)
{
    if (cover) cover->PlayOnce("close");
}

engine::Vector2 CriminalBehaviour::Cell(int r, int i, float W, float w, float h) const
{
    return {(W - 1440) / 2 + ((1440 - 3 * w) / 4 + w) * float(i) + w / 2 + 40, (h + 385) * float(r) + 282};
}

Item* LettersBehaviour::MakeItem(HoleCreator& creator, RigboneEntity*)
{
    auto* item = creator.GetCharItem(nullptr);
    // Each ship gets its own copy of the list, which the clear in Destroy does not touch.
    if (item) item->LetterSounds = _letterSounds;
    return item;
}

void LettersBehaviour::Destroy()
{
    MouseBehaviour::Destroy();
    _letterSounds.clear();
}

engine::Vector2 LettersBehaviour::Cell(int r, int i, float W, float w, float h) const
{
    // With h = 200 the outer columns stand at 200 and 530, the middle one at 70 and 400.
    const float y = (h + 130) * float(r) + h / 2 + 100 - (i == 1 ? 130.0f : 0.0f);
    return {(W - 1440) / 2 + ((1440 - 3 * w) / 4 + w) * float(i) + w / 2, y};
}

} // namespace GameContents::OblasterCompany_tap_TapType5
