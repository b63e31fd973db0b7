/*
 * Assembles a playable shooter without any scene data and gives tests the means to drive it. Build
 * comes first and returns pointers to the pieces; a runner then plays a copy of the step, which
 * Running looks up. StandingAt finds the live target at a place, and Hit calls that target's
 * trigger handler directly, so no physics contact is needed.
 */
#pragma once
// A shooter built in code: the gun with its loaded ball, the target template, the step over
// three colours and two patterns, and three places 3 units apart, all on one module's context.
#include "GameContents/kits/sort_by_color/ZumaGameController.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace GameContents::SortByColor::test {

// The pointers do not own the scene objects. `step` is the template, so counters and balls must be
// read from Running(), while the gun and its ball are the very ones the running copy loads.
struct ShooterScene {
    GunBehaviour* gun = nullptr;
    BallBehaviour* ball = nullptr;
    ZumaGameController* step = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> patterns;
    std::vector<engine::Transform*> places;

    // `colours` name the step's colours (with their voices); the step is a template for a runner.
    static ShooterScene Build(Toolkit::ModuleContext& context, std::vector<ColorTask> colours)
    {
        ShooterScene made;
        auto* gunObject = engine::SceneObject::Create("Gun");
        // Kept inactive until every field is set, so the gun wakes with its ball, holder and times
        // in place.
        gunObject->SetActive(false);
        auto* loaded = engine::SceneObject::CreateWith<engine::RectTransform>("Loaded", gunObject->GetTransform());
        made.ball = context.Add<BallBehaviour>(loaded);
        // No pattern image is set, so BallBehaviour::SetData changes just the tint and the id
        // here.
        made.ball->baseImage = loaded->AddComponent<engine::Image>();
        made.gun = context.Add<GunBehaviour>(gunObject);
        made.gun->ballBlueprint = made.ball;
        made.gun->ballHolder = engine::SceneObject::Create("Shots")->GetTransform();
        made.gun->loadingTime = 0.2f;
        made.gun->fireTime = 0.1f;
        made.gun->movingTime = 0.5f;
        made.gun->length = 10;
        gunObject->SetActive(true);

        auto* blueprintObject = engine::SceneObject::CreateWith<engine::RectTransform>("Target");
        // The template stays inactive; MakeTarget switches on each copy.
        blueprintObject->SetActive(false);
        auto* target = context.Add<TargetBehaviour>(blueprintObject);
        target->color = blueprintObject->AddComponent<engine::Image>();
        made.step = context.Add<ZumaGameController>(engine::SceneObject::Create("Zuma"));
        made.step->gunBehaviour = made.gun;
        made.step->targetBlueprint = target;
        made.step->colors = std::move(colours);
        for (int m = 0; m < 2; ++m)
            made.patterns.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}));
        made.step->patterns = made.patterns;
        for (int i = 0; i < 3; ++i) {
            auto* place = engine::SceneObject::Create("Place" + std::to_string(i));
            // Puts the places at x -3, 0 and 3, all at height 3.
            place->GetTransform()->SetPosition({3.0f * float(i) - 3, 3, 0});
            made.places.push_back(place->GetTransform());
            made.step->positions.emplace_back(place->GetTransform());
        }
        return made;
    }

    // The running copy of the step.
    static ZumaGameController* Running() { return engine::SceneObject::FindObjectsOfType<ZumaGameController>().back(); }
    // A popped target remains a child until the frame ends, so those being destroyed are skipped.
    // The result is null while a place is empty, as in the half second after a pop.
    TargetBehaviour* StandingAt(int place) const
    {
        for (auto* child : places[size_t(place)]->Children())
            if (!child->GetSceneObject()->IsDestroying())
                if (auto* t = child->GetSceneObject()->GetComponent<TargetBehaviour>()) return t;
        return nullptr;
    }
    // A ball of `id` entering the target's trigger.
    static void Hit(Toolkit::ModuleContext& context, TargetBehaviour* target, int id)
    {
        // The bare object is enough, since the handler looks only for a BallBehaviour and its id.
        // On a match the target destroys it; otherwise it stays in the scene.
        auto* shot = engine::SceneObject::Create("Shot");
        context.Add<BallBehaviour>(shot)->_id = id;
        target->OnTriggerEnter2D(shot->AddComponent<engine::CircleCollider2D>());
    }
};

} // namespace GameContents::SortByColor::test
