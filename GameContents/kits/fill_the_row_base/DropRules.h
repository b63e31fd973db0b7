#pragma once
// How the studio's shelf games decide a drop: which names fit, which target a released piece
// lands on, when a dragged piece is pulled in, and where the shelf stands its pieces.
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace GameContents::FillTheRowBase {

// A target fits a piece when its name holds the piece's name, or only when both are equal.
// Either way letter case counts and characters compare as they are.
enum class NameRule { Contains, Equal };
bool NameFits(NameRule rule, const std::string& targetName, const std::string& pieceName);

// What a release at a point meets among the targets, taken in list order.
struct DropHit {
    enum class Kind { NoTargets, Away, Target };
    Kind kind = Kind::NoTargets;
    size_t index = 0; // the target met, for Kind::Target
};
// The first target strictly closer than `radius` (in the view's plane) decides, even when a
// later one is nearer; one at exactly the radius is away. An empty list meets nothing.
DropHit DropByDistance(const std::vector<engine::Vector3>& targets, engine::Vector3 at, float radius);
// The same over objects: a missing object is never met.
DropHit DropByDistance(const std::vector<engine::Ref<engine::SceneObject>>& targets, engine::Vector3 at, float radius);

// The release test of the shelf games: the first target within the radius decides by the name
// rule. Writes "Move Back", "Put" or "Wrong" to the log as it decides; with no targets at all
// it decides nothing and writes nothing.
struct DropVerdict {
    enum class Kind { Nothing, Away, Fits, Wrong };
    Kind kind = Kind::Nothing;
    engine::SceneObject* target = nullptr;
};
DropVerdict JudgeDrop(const std::vector<engine::Ref<engine::SceneObject>>& targets, const engine::SceneObject* piece,
                      float radius, NameRule rule);

// The magnet: the first target in list order strictly within `radius` whose name fits the
// piece's; null when none does (a near target of another name does not stop the search).
engine::SceneObject* MagnetTarget(const std::vector<engine::Ref<engine::SceneObject>>& targets,
                                  const engine::SceneObject* piece, float radius, NameRule rule);

// The first target in list order whose name fits the piece's, wherever it stands; null when none.
engine::SceneObject* FirstFit(const std::vector<engine::Ref<engine::SceneObject>>& targets,
                              const engine::SceneObject* piece, NameRule rule);

class IdleHand;
// The shelf games' idle hint: among the first `most` pieces (each with a collider switched on)
// the first that a target fits by name; "cursor", then "ShowHint" and "<piece> <target>" go to
// the log and the hand shows the move (its wait a step on `still`). False when no piece has one.
bool ShowFirstFitHint(IdleHand& hand, engine::Transform* still, const std::vector<engine::Ref<engine::SceneObject>>& pieces,
                      size_t most, const std::vector<engine::Ref<engine::SceneObject>>& targets, NameRule rule);

// Where a shelf of three places and a waiting place stands its pieces. `places` holds the
// three slots and, at index 3, the waiting place. Three pieces or more stand in the slots
// (the fourth on and at the waiting place); fewer take the form's two-piece and one-piece
// spots.
struct ShelfLayout {
    enum class Pair {
        AroundMiddle, // one above and one below the middle slot, at its x
        OwnSlots,     // two places of their own
    };
    enum class Single {
        MiddleSlot,       // the middle slot
        FirstSlotAtCentre // the first slot's x, on the view's centre line
    };
    std::vector<engine::Vector3> places;
    Pair pair = Pair::AroundMiddle;
    Single single = Single::MiddleSlot;
    std::vector<engine::Vector3> pairPlaces; // for Pair::OwnSlots
    float above = 1.5f;                      // for Pair::AroundMiddle
    float below = -2.0f;

    static constexpr size_t kSlots = 3;
    static constexpr size_t kWaiting = 3;

    // The spot of entry `i` of a list of `count` pieces; the origin where the places given
    // do not reach.
    engine::Vector3 Spot(size_t count, size_t i) const;
    bool OnShelf(size_t i) const { return i < kSlots; }

private:
    engine::Vector3 Place(size_t i) const;
};

} // namespace GameContents::FillTheRowBase
