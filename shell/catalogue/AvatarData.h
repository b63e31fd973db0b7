#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace Velmora {

// One child avatar: its id as stored in a profile's `avatar`, and the same picture in its
// three shapes.
struct AvatarData {
    std::string name;
    std::shared_ptr<engine::Sprite> circleMax;
    std::shared_ptr<engine::Sprite> circleMin;
    std::shared_ptr<engine::Sprite> rectangle;

    template <class V>
    void Fields(V& v)
    {
        v("name", name)("circleMax", circleMax)("circleMin", circleMin)("rectangle", rectangle);
    }
};

} // namespace Velmora
