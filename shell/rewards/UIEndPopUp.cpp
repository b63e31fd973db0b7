/*
 * Fills the pop-up from the room's data, with one randomly drawn bubble.
 */
#include "shell/rewards/UIEndPopUp.h"

#include "shell/catalogue/RoomLearningData.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmora::Rewards {

void UIEndPopUp::Show(const RoomLearningData& roomData)
{
    if (auto* banner = imageBanner.Get()) banner->SetSprite(roomData.imageEndPopUp);
    if (auto* text = textEnd.Get()) text->SetText(engine::Localization::Instance().Translate(roomData.textEndPopUp));
    if (!textsBubble.empty())
        if (auto* bubble = textsBubble[size_t(engine::Random::Range(0, int(textsBubble.size())))].Get())
            bubble->SetActive(true);
    // Activated last, so the banner, text and bubble are already set when the pop-up appears. The
    // text is a localization key, translated at each call.
    GetSceneObject()->SetActive(true);
}

} // namespace Velmora::Rewards
