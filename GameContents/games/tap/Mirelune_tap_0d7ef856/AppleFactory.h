#pragma once
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Apple.h"

#include "GameContents/kits/tappable_kit/TappableFactory.h"

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

#include <deque>
#include <vector>

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6 {

// Places apples at free places of the play area, one a second after the first few, and reuses
// the apples that are done.
class AppleFactory : public TappableKit::TappableFactory {
public:
    static constexpr float kSpawnEvery = 1.0f;
    static constexpr int kPlacePasses = 10000;

    engine::Event<> OnAppleGot; // an apple was popped
    std::vector<AppleSkin> skins;
    engine::Ref<engine::SceneObject> appleBlueprint;
    engine::Ref<engine::Transform> saveZone;
    int startAmount = 3;
    std::deque<engine::Ref<Apple>> freeApples;
    std::vector<engine::Ref<Apple>> activeApples;

    template <class V>
    void Fields(V& v)
    {
        TappableFactory::Fields(v);
        v("skins", skins)("appleBlueprint", appleBlueprint)("saveZone", saveZone)("startAmount", startAmount);
    }

    engine::Routine Spawn() override;
    engine::Routine StartSpawn();
    void AddApple(Apple* apple);
    void CountApple() { OnAppleGot.Raise(); }
    // A point of the play area (local to the factory) off the apples already there, where it can.
    engine::Vector2 GetRandPos();

    // Every apple made so far.
    const std::vector<engine::Ref<Apple>>& Made() const { return _made; }

private:
    Apple* CreateApple();
    void PlaceApple(Apple* apple);
    void PointAtNewest();

    std::vector<engine::Ref<Apple>> _made;
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6
