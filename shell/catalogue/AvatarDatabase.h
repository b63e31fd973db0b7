#pragma once
#include "shell/catalogue/AvatarData.h"
#include "shell/catalogue/AvatarTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

// The child avatars in display order, each in its three shapes. Names compare exactly.
class AvatarDatabase {
public:
    std::vector<AvatarData> avatars;

    // Null when no avatar has that name; any shape past the known ones is the rectangle.
    std::shared_ptr<engine::Sprite> GetAvatar(const std::string& name, AvatarTypes type) const;
    // An empty record when no avatar has that name.
    AvatarData GetAvatar(const std::string& name) const;
    // Throws std::out_of_range outside the list.
    const AvatarData& GetAvatar(size_t index) const { return avatars.at(index); }

    template <class V>
    void Fields(V& v)
    {
        v("avatars", avatars);
    }

private:
    const AvatarData* Find(const std::string& name) const;
};

} // namespace Velmora
