#pragma once
#include "shell/accounts/Profile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Image;
class Text;
class Toggle;
} // namespace engine

namespace Velmora::Parents {

// One child's item on the profiles list: avatar, name and the toggle of the list's group.
class UIViewUser : public engine::Behaviour {
public:
    engine::Event<UIViewUser*> Selected;
    std::shared_ptr<Profile> UserProfile;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> name;

    void OnValueChanged(bool isOn);

    const char* TypeName() const override { return "UIViewUser"; }
    template <class V>
    void Fields(V& v)
    {
        v("avatar", avatar)("toggle", toggle)("name", name);
    }

protected:
    // The toggle's own listener comes only now, so values set while building raise nothing.
    void Start() override;
};

// One menu topic's progress row.
class UIViewProgressTopic : public engine::Behaviour {
public:
    std::string topicId;
    engine::Ref<engine::Transform> progress; // horizontal scale is the bar's fill
    engine::Ref<engine::Text> nameLable;
    engine::Ref<engine::Text> percentLable;
    engine::Ref<engine::Text> countLable;

    const char* TypeName() const override { return "UIViewProgressTopic"; }
    template <class V>
    void Fields(V& v)
    {
        v("topicId", topicId)("progress", progress)("nameLable", nameLable)("percentLable", percentLable)("countLable",
                                                                                                         countLable);
    }
};

} // namespace Velmora::Parents
