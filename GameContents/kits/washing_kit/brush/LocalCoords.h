#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

namespace GameContents::WashingKit {

// A debugging aid: where the pointer falls in an image's local and normalised coordinates.
class LocalCoords : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImage;
    engine::Vector2 localCoords;
    engine::Vector2 normalizedCoords;
    engine::Vector2 size;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace GameContents::WashingKit
