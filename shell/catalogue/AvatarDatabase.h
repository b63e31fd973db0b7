#pragma once
#include "shell/catalogue/AvatarData.h"
#include "shell/catalogue/AvatarTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

// The avatar pictures, each in its three forms.
class AvatarDatabase {
public:
    std::vector<AvatarData> _avatars;

    // The named avatar's picture in the given form; null when there is no such avatar.
    std::shared_ptr<engine::Sprite> GetAvatar(const std::string& name, AvatarTypes type) const
    {
        for (const auto& avatar : _avatars) {
            if (avatar.name != name) continue;
            switch (type) {
            case AvatarTypes::CircleMax: return avatar.circleMax;
            case AvatarTypes::CircleMin: return avatar.circleMin;
            case AvatarTypes::Rectangle: return avatar.rectangle;
            }
        }
        return nullptr;
    }

    template <class V>
    void Fields(V& v)
    {
        v("_avatars", _avatars);
    }
};

} // namespace Velmora
