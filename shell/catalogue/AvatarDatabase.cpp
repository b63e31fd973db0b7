/*
 * Finds avatars by name with one linear scan that both name overloads share. Of several avatars
 * with the same name the first in the list wins, and a miss comes back as a null picture or an
 * empty record, not as an exception.
 */
#include "shell/catalogue/AvatarDatabase.h"

namespace Velmora {

const AvatarData* AvatarDatabase::Find(const std::string& name) const
{
    for (const auto& avatar : avatars)
        if (avatar.name == name) return &avatar;
    return nullptr;
}

std::shared_ptr<engine::Sprite> AvatarDatabase::GetAvatar(const std::string& name, AvatarTypes type) const
{
    const auto* avatar = Find(name);
    if (!avatar) return nullptr;
    switch (type) {
    case AvatarTypes::CircleMax: return avatar->circleMax;
    case AvatarTypes::CircleMin: return avatar->circleMin;
    default: return avatar->rectangle;
    }
}

AvatarData AvatarDatabase::GetAvatar(const std::string& name) const
{
    const auto* avatar = Find(name);
    return avatar ? *avatar : AvatarData{};
}

} // namespace Velmora
