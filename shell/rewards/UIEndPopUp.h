#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Velmora {
class RoomLearningData;
}

namespace Velmora::Rewards {

// The pop-up at the end of a learning room, with the room's banner and text.
class UIEndPopUp : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> textsBubble;
    engine::Ref<engine::Image> imageBanner;
    // Wired in the scene.
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Text> textEnd;

    void Show(const RoomLearningData& roomData);

    const char* TypeName() const override { return "UIEndPopUp"; }
    template <class V>
    void Fields(V& v)
    {
        v("textsBubble", textsBubble)("imageBanner", imageBanner)("buttonContinue", buttonContinue)("textEnd", textEnd);
    }
};

} // namespace Velmora::Rewards
