#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace GameContents::ListenAndShow {

// One answer button: its picture, the two voices of its entry and whether it answers now or
// has answered before.
class BtnScript : public engine::Behaviour {
public:
    engine::Ref<engine::Image> ImageObject;
    engine::AudioClipPtr AudioClipTaskBtn;
    engine::AudioClipPtr AudioClipItemBtn;
    engine::Ref<engine::SceneObject> CheckImage;
    bool IsRight = false;
    bool IsUsed = false;

    template <class V>
    void Fields(V& v)
    {
        v("ImageObject", ImageObject)("AudioClipTaskBtn", AudioClipTaskBtn)("AudioClipItemBtn", AudioClipItemBtn)(
            "CheckImage", CheckImage)("IsRight", IsRight)("IsUsed", IsUsed);
    }
};

} // namespace GameContents::ListenAndShow
