#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::InstrumentKit {

// What the wind instruments' controllers share: a touched key sounds its note, shows pressed
// and sends a coloured note from the start mark's height up to the destination mark's, and the
// idle hint starts its wait again. Each module's controller derives from it under its own name.
class WindInstrument : public engine::Behaviour {
public:
    std::vector<engine::Ref<TuneKey>> tuneButtons;
    engine::Ref<BoardGameKit::IdleTapHint> hintTapController;
    std::vector<std::shared_ptr<engine::Sprite>> keyDefStates;
    std::vector<std::shared_ptr<engine::Sprite>> keyPressedStates;
    std::vector<engine::AudioClipPtr> sounds;
    engine::Ref<engine::RectTransform> tunesStartPos;
    engine::Ref<engine::RectTransform> tunesDestPos;
    std::vector<std::shared_ptr<engine::Sprite>> tunesSprites;
    std::vector<engine::Color> tunesColors;

    template <class V>
    void Fields(V& v)
    {
        v("tuneButtons", tuneButtons)("hintTapController", hintTapController)("keyDefStates", keyDefStates)(
            "keyPressedStates", keyPressedStates);
        MarkFields(v);
    }

    void OnTunePlayed(TuneKey* btn);

protected:
    // The fields after the key pictures, for controllers that name those pictures their own way.
    template <class V>
    void MarkFields(V& v)
    {
        v("sounds", sounds)("tunesStartPos", tunesStartPos)("tunesDestPos", tunesDestPos)("tunesSprites",
                                                                                            tunesSprites)(
            "tunesColors", tunesColors);
    }
    // Sets up the keys; a controller adding to its start calls it first.
    void Start() override;
    // The controller's name in log lines.
    virtual std::string OwnerName() const { return "WindInstrument"; }
};

} // namespace GameContents::InstrumentKit
