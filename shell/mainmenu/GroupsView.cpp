/*
 * Builds the menu's rows from blueprints, restores the remembered scroll position and tells the
 * rows each frame whether they are on or near the screen. CreateGamesGroup and CreatePacksGroup
 * both go through AddRow, which also records the row in _childViews, the list that UpdateBands
 * walks. UpdateScroll runs a routine that settles the layout before it applies the stored
 * position, and from then on OnScrolled writes each change back to it. UpdateBands does its work
 * only when geometry, structure, screen height or the row count has changed.
 */
#include "shell/mainmenu/GroupsView.h"
#include "shell/mainmenu/MenuScrollMemory.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace Velmora::Navigation::MainMenu {

// Returned by reference, so the restore in UpdateScrollRoutine and the write in OnScrolled go
// through the same stored field.
float& GroupsView::ScrollPosition() { return MenuScrollMemory::Current().scrollPosition; }

// Returns null and records no row when the blueprint is missing or the copy fails; both Create
// methods turn that into a pair of nulls.
engine::SceneObject* GroupsView::AddRow(engine::SceneObject* blueprint)
{
    if (!blueprint) return nullptr;
    auto* copy = engine::Instantiate(blueprint, _groupsContainer.Get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    ChildView child;
    child.rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform());
    child.group = copy->GetComponent<GroupView>();
    child.games = copy->GetComponent<GamesGroupView>();
    // A games row takes its sideways list from its games view, any other row from its packs view;
    // with neither, the list stays empty and UpdateBands skips it.
    if (auto* games = child.games.Get()) child.list = games->_scrollRect.Get();
    else if (auto* packs = copy->GetComponent<PacksGroupView>()) child.list = packs->_scrollRect.Get();
    _childViews.push_back(child);
    return copy;
}

std::pair<IGamesGroupView*, IGroupView*> GroupsView::CreateGamesGroup()
{
    auto* copy = AddRow(_gamesGroupViewBlueprint ? _gamesGroupViewBlueprint->GetSceneObject() : nullptr);
    if (!copy) return {nullptr, nullptr};
    return {copy->GetComponent<GamesGroupView>(), copy->GetComponent<GroupView>()};
}

std::pair<IPacksGroupView*, IGroupView*> GroupsView::CreatePacksGroup()
{
    auto* copy = AddRow(_packsGroupViewBlueprint ? _packsGroupViewBlueprint->GetSceneObject() : nullptr);
    if (!copy) return {nullptr, nullptr};
    return {copy->GetComponent<PacksGroupView>(), copy->GetComponent<GroupView>()};
}

void GroupsView::UpdateScroll() { StartRoutine(UpdateScrollRoutine()); }

engine::Routine GroupsView::UpdateScrollRoutine()
{
    // Rows added during this frame are then in place before the content is measured.
    co_await engine::WaitForEndOfFrame{};
    auto* scroll = _scrollRect.Get();
    if (!scroll) co_return;
    if (auto* content = scroll->Content()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    scroll->CalculateLayoutInputHorizontal();
    scroll->CalculateLayoutInputVertical();
    scroll->SetLayoutHorizontal();
    scroll->SetLayoutVertical();
    if (auto* safe = _safeArea.Get()) safe->Apply(true);
    // The position is a fraction of the scrollable height, so it is applied only once the content
    // and safe area have their final sizes.
    scroll->SetVerticalNormalizedPosition(ScrollPosition());
    // The listener joins after the first restore, so layout changes before it cannot overwrite the
    // remembered position. The flag keeps repeated UpdateScroll calls from adding it again.
    if (!_subscribed) {
        _subscribed = true;
        scroll->OnValueChanged().AddListener(this, &GroupsView::OnScrolled);
    }
}

void GroupsView::OnScrolled(engine::Vector2)
{
    if (auto* scroll = _scrollRect.Get()) ScrollPosition() = scroll->VerticalNormalizedPosition();
}

void GroupsView::UpdateBands()
{
    // Nothing moved, came or went since the last time: every row is where it was.
    const BandsKey key{engine::Transform::GeometryVersion(), engine::SceneObject::StructureVersion(),
                       engine::Screen::Height(), _childViews.size()};
    if (_bandsKnown && key == _bands) return;
    _bands = key;
    _bandsKnown = true;
    const float height = float(engine::Screen::Height());
    // Entry i belongs to row i of _childViews; new entries start with known false, which forces
    // their first calculation.
    _places.resize(_childViews.size());
    const engine::Transform* parentSeen = nullptr;
    engine::Matrix4x4 parentWorld;
    bool parentKnown = false;
    for (size_t i = 0; i < _childViews.size(); ++i) {
        const auto& child = _childViews[i];
        auto* rect = child.rect.Get();
        if (!rect) continue;
        // The world corners are the parent's world matrix times the row's own place: the row's
        // part is worked out again only when the row itself moved or changed size.
        auto& place = _places[i];
        const engine::Transform* parent = rect->Parent();
        const engine::Vector3 p = rect->LocalPosition(), s = rect->LocalScale();
        const engine::Quaternion q = rect->LocalRotation();
        const engine::Rect r = rect->GetRect();
        const std::array<float, 14> local{p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z, r.x, r.y, r.width, r.height};
        if (!place.known || place.parent != parent || place.local != local) {
            const auto own = engine::Matrix4x4::TRS(p, q, s);
            const auto corners = rect->LocalCorners();
            place = {parent, local, own.MultiplyPoint(corners[0]), own.MultiplyPoint(corners[1]), true};
        }
        // Neighbouring rows with the same parent share one world matrix. parentKnown tells a null
        // parent from no parent seen yet.
        if (!parentKnown || parent != parentSeen) {
            parentWorld = parent ? parent->LocalToWorldMatrix() : engine::Matrix4x4::Identity();
            parentSeen = parent;
            parentKnown = true;
        }
        const float bottom = engine::RectTransformUtility::WorldToScreenPoint(nullptr, parentWorld.MultiplyPoint(place.bottom)).y;
        const float top = engine::RectTransformUtility::WorldToScreenPoint(nullptr, parentWorld.MultiplyPoint(place.top)).y;
        auto inside = [](float y, float low, float high) { return y >= low && y <= high; };
        // One corner within the screen is enough: at height 1000, a row from -200 to 100 is
        // visible through its top.
        const bool visible = inside(bottom, 0, height) || inside(top, 0, height);
        if (auto* group = child.group.Get()) group->SetIsVisible(visible);
        if (auto* list = child.list.Get()) list->SetOutOfSight(!visible);
        if (auto* games = child.games.Get()) {
            // A row 300 high gets a margin of 450, so at height 1000 its band runs from -450 to
            // 1450. A row from -600 to -300 is out of sight yet ready, as its top lies inside.
            const float margin = ReadyMargin * (top - bottom);
            games->SetIsReady(inside(bottom, -margin, height + margin) || inside(top, -margin, height + margin));
        }
    }
    // What the rows were told may have changed the structure: seen as it is now.
    _bands.structure = engine::SceneObject::StructureVersion();
    _bands.geometry = engine::Transform::GeometryVersion();
}

} // namespace Velmora::Navigation::MainMenu
