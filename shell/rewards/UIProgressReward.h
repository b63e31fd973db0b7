#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <memory>

namespace Velmora {
class AvatarDatabase;
class IUserProfilesService;
class RoomsDatabase;
class SaveUserData;
} // namespace Velmora

namespace Velmora::Rewards {

// After a finished learning-path game: how far the child has come towards the room's next
// milestone, with the child's avatar. Marks in the user data a reached milestone, the room's
// end and that the room should offer the next game.
class UIProgressReward : public engine::Behaviour, public engine::di::IInjectable {
public:
    engine::Ref<engine::Image> userAvatartPin;
    engine::Ref<engine::Slider> progress;
    // The bar before (x) and after (y) the finished game.
    engine::Vector2 progressCurrentValue;
    engine::Ref<engine::SceneObject> giftIcon;
    engine::Ref<engine::SceneObject> scrollIcon;

    void Inject(engine::di::Container& container) override;
    void Construct(std::shared_ptr<IUserProfilesService> userProfilesService,
                   std::shared_ptr<AvatarDatabase> avatarDatabase, std::shared_ptr<SaveUserData> saveUserData,
                   std::shared_ptr<RoomsDatabase> roomsDatabase);

    void SetProgress(float prevProgress, float currentProgress, bool animation);
    // The end of the reward's appearance animation moves the bar.
    void OnCompleteShowAnimation();

    const char* TypeName() const override { return "UIProgressReward"; }
    template <class V>
    void Fields(V& v)
    {
        v("userAvatartPin", userAvatartPin)("progress", progress)("progressCurrentValue", progressCurrentValue)(
            "giftIcon", giftIcon)("scrollIcon", scrollIcon);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<AvatarDatabase> _avatarDatabase;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<RoomsDatabase> _roomsDatabase;
};

} // namespace Velmora::Rewards
