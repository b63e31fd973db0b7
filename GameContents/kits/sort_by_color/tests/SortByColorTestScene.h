#pragma once
// Sort-by-colour pairs built in code: holes and pieces under holders scaled so that the pairs'
// local layout (550 apart) fits a 10-unit screen, and drags through the engine's input.
#include "GameContents/kits/sort_by_color/SortByColorElementActivators.h"
#include "GameContents/kits/sort_by_color/SortByColorHandlers.h"
#include "GameContents/kits/sort_by_color/SortByColorPairBase.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"

#include "GameContents/kits/toolkit/drag/DragStrategies.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

#include <initializer_list>

namespace GameContents::SortByColor::test {

class SortByColorSceneTest : public Toolkit::test::KitTest {
protected:
    static constexpr float kUnit = 0.005f; // world units per local unit under the holders

    void SetUp() override
    {
        KitTest::SetUp();
        UseSquareWorldScreen();
        RegisterFamily(engine->GetRegistry(), context, "");
        blueprint = context->Add<SortByColorHandler>(engine::SceneObject::Create("HandlerBlueprint"));
        objects = engine::SceneObject::Create("Objects")->GetTransform();
        holes = engine::SceneObject::Create("Holes")->GetTransform();
        objects->SetLocalScale(engine::Vector3::One() * kUnit);
        holes->SetLocalScale(engine::Vector3::One() * kUnit);
    }

    // A pair root, inactive until placed, with `n` holes and a piece for each; piece k belongs to
    // hole `holeOf[k]` and waits at local (piecesX(k), -600).
    Toolkit::GamePair Pair(const std::string& name, int n, std::vector<int> holeOf = {})
    {
        if (holeOf.empty())
            for (int k = 0; k < n; ++k) holeOf.push_back(k);
        auto* root = engine::SceneObject::Create(name);
        root->SetActive(false);
        auto* dragable = engine::SceneObject::Create("Pieces", root->GetTransform());
        auto* stat = engine::SceneObject::Create("Holes", root->GetTransform());
        std::vector<engine::Transform*> made;
        for (int k = 0; k < n; ++k) {
            auto* hole = engine::SceneObject::CreateWith<engine::RectTransform>(name + "Hole" + std::to_string(k),
                                                                                stat->GetTransform());
            hole->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
            made.push_back(hole->GetTransform());
        }
        for (size_t k = 0; k < holeOf.size(); ++k) {
            auto* piece = engine::SceneObject::Create(name + "Piece" + std::to_string(k), dragable->GetTransform());
            piece->GetTransform()->SetLocalPosition({PieceX(int(k)), -600, 0});
            auto* draggable = engine::SceneObject::CreateWith<engine::RectTransform>(
                name + "Draggable" + std::to_string(k), piece->GetTransform());
            auto* image = draggable->AddComponent<engine::Image>();
            auto* collider = draggable->AddComponent<engine::BoxCollider2D>();
            collider->SetSize({100, 100});
            collider->SetEnabled(false);
            context->Add<Toolkit::TransformDrag>(draggable);
            context->Add<Toolkit::CloseMovingAnimationSetting>(draggable);
            context->Add<Toolkit::SimpleMultiDragging>(draggable);
            context->Add<Toolkit::DistanceComparer>(draggable);
            context->Add<Toolkit::NoneWrongAnimationSetting>(draggable);
            context->Add<Toolkit::NoneRightAnimationSetting>(draggable);
            auto* dragger = context->Add<Toolkit::DraggerWithTarget>(draggable);
            dragger->handlerBlueprint = blueprint;
            dragger->target = made[size_t(holeOf[k])];
            dragger->SetEnabled(false);
            auto* activator = context->Add<SortByColorType1ElementActivator>(draggable);
            activator->targetGraphic = image;
        }
        Toolkit::GamePair pair;
        pair.parent = root->GetTransform();
        return pair;
    }
    static float PieceX(int k) { return 500.0f * float(k) - 500.0f; }

    static void Groups(Toolkit::MiniGamePairController& pair, std::vector<std::vector<Toolkit::GamePair>> groups)
    {
        for (auto& g : groups) {
            Toolkit::Group group;
            group.gamePairs = std::move(g);
            pair.groups.push_back(std::move(group));
        }
    }

    // The quick timings the tests step through: holes in 0.3 s, pieces in 0.2 s, `betweenMs`
    // between the animations and 200 ms before the pieces.
    static void QuickTimings(SortByColorPairBase& pair, int betweenMs = 100)
    {
        pair.animationDurationHole = 0.3f;
        pair.animationDurationPuzzle = 0.2f;
        pair.timeBetweenAnimations = betweenMs;
        pair.delayBeforePuzzles = 200;
    }
    template <class PairT>
    PairT* MakeQuickPair(const std::string& name)
    {
        auto* pair = context->Add<PairT>(engine::SceneObject::Create(name));
        QuickTimings(*pair);
        return pair;
    }
    // A step named `name` that plays `pair` over the scene's holders.
    template <class StepT, class PairT>
    StepT* MakePairStep(const std::string& name, PairT* pair)
    {
        auto* step = MakeStep<StepT>(name);
        step->objectsHolder = objects;
        step->holesHolder = holes;
        step->pair = pair;
        return step;
    }

    engine::Vector2 ScreenOf(engine::Vector3 world)
    {
        auto p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Transform* Draggable(int k) const
    {
        if (objects->ChildCount() == 0) return nullptr;
        auto* piece = objects->GetChild(0)->GetChild(k);
        return piece->ChildCount() > 0 ? piece->GetChild(0) : nullptr;
    }
    engine::Transform* Hole(int i) const { return holes->GetChild(0)->GetChild(i); }
    // Drags piece k of the pair on screen onto its hole's current place.
    void DropOn(int k, int i)
    {
        engine::InputSimulator::Drag(ScreenOf(Draggable(k)->Position()), ScreenOf(Hole(i)->Position()), 6);
        Step(12);
    }

    // Runs `body` once for each module, each but the first on a fresh engine, after `use` has
    // made it the module in use.
    template <class Module, class Use, class Body>
    void ForEachFresh(std::initializer_list<const Module*> modules, Use use, Body body)
    {
        bool fresh = true;
        for (const Module* module : modules) {
            SCOPED_TRACE(module->name);
            if (!fresh) {
                TearDown();
                SetUp();
            }
            fresh = false;
            use(*module);
            if (HasFatalFailure()) return;
            body(*module);
        }
    }

    SortByColorHandler* blueprint = nullptr;
    engine::Transform* objects = nullptr;
    engine::Transform* holes = nullptr;
};

} // namespace GameContents::SortByColor::test
