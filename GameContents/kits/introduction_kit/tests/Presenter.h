#pragma once
// The presenter the lessons' tests build: a skeleton figure with the flip, idle and talk
// animations named as their test skeletons name them.
#include "GameContents/kits/introduction_kit/character/Character.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::IntroductionKit::test {

// A presenter of the skeleton `data`, under `parent` where one is given; the caller names its
// moves and events.
inline Character* TestPresenter(const engine::SkeletonDataPtr& data, engine::Transform* parent = nullptr)
{
    auto* o = engine::SceneObject::CreateWith<engine::RectTransform>("Presenter");
    if (parent) o->GetTransform()->SetParent(parent, false);
    auto* skeleton = o->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonDataAsset(data);
    skeleton->Initialize();
    auto* c = o->AddComponent<Character>();
    c->_skeletonG = skeleton;
    c->_flipAn = "flip";
    c->_idleAN = "idle";
    c->_talkANList = {"talk"};
    return c;
}

} // namespace GameContents::IntroductionKit::test
