#pragma once
// The picture-set game's pictures in a module's test scene: its sets and its three tappable
// picture items, which the modules' scenes lay out alike.
#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace GameContents::FindAMatch::test {

// Gives `step` six sets of three blank pictures and three picture items, each under a place of a
// row at y -200, flying to an end point at (400, 300) above a drag layer; their taps copy one
// standard handler of module `in`. `uiObject(name, at, parent)` makes the scene's interface
// objects (a null parent: the scene's canvas). Answers the end point.
template <class MakeUiObject>
engine::Transform* AddPictureSets(FindMatch10Logic* step, Toolkit::ModuleContext& in, MakeUiObject&& uiObject)
{
    for (int set = 0; set < FindMatch10Logic::kSets; ++set) {
        SpriteArray pictures;
        for (int i = 0; i < FindMatch10Logic::kItems; ++i) pictures.Sprites.push_back(std::make_shared<engine::Sprite>());
        step->spriteArrays.push_back(pictures);
    }
    auto* blueprint = in.Add<Toolkit::StandartTapHandler>(engine::SceneObject::Create("Blueprint"));
    engine::Transform* endPoint = uiObject("EndPoint", engine::Vector2{400, 300}, nullptr)->GetTransform();
    engine::Transform* layer = uiObject("ZOrder", engine::Vector2{0, 0}, nullptr)->GetTransform();
    for (int i = 0; i < FindMatch10Logic::kItems; ++i) {
        engine::SceneObject* place =
            uiObject("Place" + std::to_string(i), engine::Vector2{-300.0f + 300.0f * float(i), -200}, nullptr);
        engine::SceneObject* item = uiObject("Picture" + std::to_string(i), engine::Vector2{0, 0}, place->GetTransform());
        auto* action = in.Add<FindMatch10TapAction>(item);
        action->image = item->AddComponent<engine::Image>();
        action->endPoint = endPoint;
        action->zOrder = layer;
        item->SetActive(false);
        in.Add<Toolkit::TapComponent>(item)->HandlerBlueprint = blueprint;
        item->SetActive(true);
        step->tapActions.emplace_back(action);
    }
    return endPoint;
}

} // namespace GameContents::FindAMatch::test
