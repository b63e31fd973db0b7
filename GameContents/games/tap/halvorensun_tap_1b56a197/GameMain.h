#pragma once
#include "GameContents/games/tap/halvorensun_tap_1b56a197/Gift.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace GameContents::halvorensun_tap_1b56a197 {

// The gift game: gifts one after another, each with a toy and a wrapping drawn from shuffled
// orders that every toy and wrapping passes once a cycle, until the gift limit (unless the game
// goes on for ever); the taps on the game's area go to the gift on screen.
class GameMain : public LessonTemplate::SceneSingleton<GameMain>,
                 public LessonTemplate::IHintGetter,
                 public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Transform> _gameWorldObjectTrans;
    engine::Ref<Gift> _giftTemplate;
    int _toysCount = 0;
    int _skinsCount = 0;
    int _giftCountLimit = 0;
    bool _giftCountIsLimitless = false;

    template <class V>
    void Fields(V& v)
    {
        v("_gameWorldObjectTrans", _gameWorldObjectTrans)("_giftTemplate", _giftTemplate)("_toysCount", _toysCount)(
            "_skinsCount", _skinsCount)("_giftCountLimit", _giftCountLimit)(
            "_giftCountIsLimitless", _giftCountIsLimitless);
    }

    int GiftsOpenedCount() const { return _giftsOpenedCount; }
    Gift* LatestGift() const { return _latestGeneratedGift.Get(); }
    const std::vector<int>& ToyOrder() const { return _toyIndexesList; }

    void InitializeTheIndexes();
    void IncrementTheIndexes();
    void ShuffleToyIndexes();
    void ShuffleSkinIndexes();
    void BoxActionsFinished();
    void RepetitionButtonHandler();
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine MainCrtn();
    engine::Routine FinishTheGameCrtn();
    static int At(const std::vector<int>& order, int position, const char* what);

    int _giftsOpenedCount = 0;
    std::vector<int> _toyIndexesList, _skinIndexesList;
    int _currentToyIndexSelectionIndex = 0, _currentSkinIndexSelctionIndex = 0;
    int _latestSkinIndex = -1, _latestToyIndex = -1;
    engine::Ref<Gift> _latestGeneratedGift;
    CountingKit::RepeatSubscription _repeat{this, &GameMain::RepetitionButtonHandler};
    bool _finished = false;
};

} // namespace GameContents::halvorensun_tap_1b56a197
