/*
 * Decides what a released or dragged piece meets on a shelf, from planar distance and object names
 * alone. JudgeDrop runs a release through DropByDistance and then NameFits, MagnetTarget puts both
 * tests to the targets in turn, and FirstFit drops the distance test to serve the hint. The
 * verdicts move no piece and keep nothing between calls, so the caller acts on them. Where several
 * targets would do, the order of the list settles it.
 */
#include "GameContents/kits/fill_the_row_base/DropRules.h"

#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::FillTheRowBase {

bool NameFits(NameRule rule, const std::string& targetName, const std::string& pieceName)
{
    if (rule == NameRule::Equal) return targetName == pieceName;
    // The order of the arguments matters: target "apple_shadow" fits piece "apple", not the other
    // way round. An empty piece name is found in every target.
    return targetName.find(pieceName) != std::string::npos;
}

DropHit DropByDistance(const std::vector<engine::Vector3>& targets, engine::Vector3 at, float radius)
{
    if (targets.empty()) return {};
    for (size_t i = 0; i < targets.size(); ++i)
        if (PlanarDistance(at, targets[i]) < radius) return {DropHit::Kind::Target, i};
    return {DropHit::Kind::Away, 0};
}

DropHit DropByDistance(const std::vector<engine::Ref<engine::SceneObject>>& targets, engine::Vector3 at, float radius)
{
    if (targets.empty()) return {};
    for (size_t i = 0; i < targets.size(); ++i) {
        const engine::SceneObject* target = targets[i].Get();
        // A missing object is skipped but keeps its place in the count, so the index returned is
        // valid in the caller's list: with the first entry gone, a hit on the second is still
        // index 1.
        if (target && PlanarDistance(at, target->GetTransform()->Position()) < radius) return {DropHit::Kind::Target, i};
    }
    return {DropHit::Kind::Away, 0};
}

DropVerdict JudgeDrop(const std::vector<engine::Ref<engine::SceneObject>>& targets, const engine::SceneObject* piece,
                      float radius, NameRule rule)
{
    if (!piece) return {};
    const DropHit hit = DropByDistance(targets, piece->GetTransform()->Position(), radius);
    if (hit.kind == DropHit::Kind::NoTargets) return {};
    if (hit.kind == DropHit::Kind::Away) {
        engine::Log::Info("Move Back");
        return {DropVerdict::Kind::Away, nullptr};
    }
    // A Target hit comes only from an entry that passed the null test in the search, so the
    // pointer is used without another one.
    engine::SceneObject* target = targets[hit.index].Get();
    if (NameFits(rule, target->Name(), piece->Name())) {
        engine::Log::Info("Put");
        return {DropVerdict::Kind::Fits, target};
    }
    engine::Log::Info("Wrong");
    return {DropVerdict::Kind::Wrong, target};
}

engine::SceneObject* MagnetTarget(const std::vector<engine::Ref<engine::SceneObject>>& targets,
                                  const engine::SceneObject* piece, float radius, NameRule rule)
{
    if (!piece) return nullptr;
    const engine::Vector3 at = piece->GetTransform()->Position();
    for (const auto& ref : targets) {
        engine::SceneObject* target = ref.Get();
        if (!target || PlanarDistance(at, target->GetTransform()->Position()) >= radius) continue;
        if (NameFits(rule, target->Name(), piece->Name())) return target;
    }
    return nullptr;
}

engine::SceneObject* FirstFit(const std::vector<engine::Ref<engine::SceneObject>>& targets,
                              const engine::SceneObject* piece, NameRule rule)
{
    if (!piece) return nullptr;
    for (const auto& ref : targets)
        if (ref && NameFits(rule, ref->Name(), piece->Name())) return ref.Get();
    return nullptr;
}

bool ShowFirstFitHint(IdleHand& hand, engine::Transform* still, const std::vector<engine::Ref<engine::SceneObject>>& pieces,
                      size_t most, const std::vector<engine::Ref<engine::SceneObject>>& targets, NameRule rule)
{
    engine::Log::Info("cursor");
    // Missing pieces and those with the collider off use up a place in `most` as well: with `most`
    // at 3, a fourth piece is not tried even when the first three were passed over.
    for (size_t i = 0; i < pieces.size() && i < most; ++i) {
        engine::SceneObject* piece = pieces[i].Get();
        auto* collider = piece ? piece->GetComponent<engine::Collider2D>() : nullptr;
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        engine::SceneObject* target = FirstFit(targets, piece, rule);
        if (!target) continue;
        engine::Log::Info("ShowHint");
        engine::Log::Info(piece->Name() + " " + target->Name());
        hand.Guide(still, piece->GetTransform()->Position(), target->GetTransform()->Position());
        return true;
    }
    return false;
}

engine::Vector3 ShelfLayout::Place(size_t i) const { return i < places.size() ? places[i] : engine::Vector3{}; }

engine::Vector3 ShelfLayout::Spot(size_t count, size_t i) const
{
    // Tested before the short forms: entry 4 of 5 goes to places[3], entry 1 of 5 to places[1].
    if (count >= kSlots || i >= kSlots) return Place(i < kSlots ? i : kWaiting);
    if (count == 2) {
        if (pair == Pair::OwnSlots) return i < pairPlaces.size() ? pairPlaces[i] : Place(i);
        const engine::Vector3 middle = Place(1);
        // With the middle slot at y 1 and the default offsets, entry 0 stands at 2.5 and entry 1
        // at -1.
        return {middle.x, middle.y + (i == 0 ? above : below), 0};
    }
    if (single == Single::FirstSlotAtCentre) return {Place(0).x, 0, 0};
    return Place(1);
}

} // namespace GameContents::FillTheRowBase
