/*
 * Declares the album animation that opens and closes the pairs game, together with its timings and
 * sounds. CardGame starts the opening, waits until the callback has run and only then deals the
 * cards; after the last pair it starts the returning routine and holds the finish until that
 * callback has run too. A callback that never came would therefore stop the game at that point.
 */
#pragma once
#include "GameContents/kits/lesson_template/core/Layout.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_flash_cards_80d66d54 {

class SettingsAlbum {
public:
    float _zoomTime = 0, _fallDelayTime = 0, _fallDelayBetweenCards = 0, _fallTime = 0;
    engine::Ease _fallEase = engine::Ease::Unset;
    engine::AudioClipPtr _albumOpenSound, _cardFallSound;

    template <class V>
    void Fields(V& v)
    {
        v("_zoomTime", _zoomTime)("_fallDelayTime", _fallDelayTime)("_fallDelayBetweenCards", _fallDelayBetweenCards)(
            "_fallTime", _fallTime)("_fallEase", _fallEase)("_albumOpenSound", _albumOpenSound)("_cardFallSound", _cardFallSound);
    }
};

// The picture album: zooms in, lets its cards fall out while the first intro speaks, and zooms
// away; at the end it comes back with its cards in place.
class AlbumDemo : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Transform> _albumTrans, _albumHideTrans, _albumShowTrans;
    std::vector<engine::Ref<engine::Transform>> _cardTransList;
    engine::Ref<LessonTemplate::Layout> _layout;
    // Runtime data: Fields does not visit it, so it is not set along with the scene references.
    std::vector<engine::Vector2> _cardsOriginalLocalPositions;
    std::shared_ptr<SettingsAlbum> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_albumTrans", _albumTrans)("_albumHideTrans", _albumHideTrans)("_albumShowTrans", _albumShowTrans)(
            "_cardTransList", _cardTransList)("_layout", _layout)("Se", Se);
    }

    void StartShowInitialDemo(Callback callback);
    // Unlike the two Start methods this hands back a routine, which CardGame passes to
    // StartRoutine on the album itself.
    engine::Routine AlbumReturnWithCardsCrtn(Callback callback);
    void StartShowFinishingDemo(Callback callback);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine AlbumLoseCardsCrtn();
    void PlayOpenSound() const;
    Callback _demoFinishCallback;
};

} // namespace GameContents::QuillonCompany_flash_cards_80d66d54
