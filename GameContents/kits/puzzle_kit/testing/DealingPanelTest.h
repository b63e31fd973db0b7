/*
 * Builds a dealing-panel scene in code and plays it with simulated touches. A test calls
 * SetUpPanel, which keeps the function that adds the controller, then MakeScene, which leaves the
 * controller's object inactive so its fields can still be changed, then Start, which activates it.
 * The drag helpers step the frame loop themselves, one frame for each touch event. Row, Homes and
 * the slot lookups read the controller's lists at the moment of the call, so their answers follow
 * the state of the game.
 */
#pragma once
// The dealing-panel puzzle's test scene, on an overlay canvas (world units are screen pixels): a
// board of slots above a panel of places, made in code with the kit; touches by the simulator.
#include "GameContents/kits/puzzle_kit/dealing_panel/DistributionPosition.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/GameController.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ItemDrag.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/Slot.h"
#include "GameContents/kits/puzzle_kit/testing/PuzzleGameTest.h"

#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::PuzzleKit::test {

class DealingPanelTest : public PuzzleGameTest {
protected:
    // `registerModule` registers the module; `addController` puts its controller on an object.
    void SetUpPanel(const std::function<void(engine::Registry&)>& registerModule,
                    std::function<GameController*(engine::SceneObject*)> addController)
    {
        SetUpGame(registerModule);
        // Kept until MakeScene, which passes it on to MakeController and calls it there; an empty
        // function would throw at that point.
        _addController = std::move(addController);
    }

    // Makes a 10 × 10 marker under `parent`. The overload that takes a piece does something else:
    // it drags that piece to its slot.
    engine::Transform* Place(const std::string& name, engine::Transform* parent, engine::Vector2 at)
    {
        return Rect(name, parent, at, {10, 10});
    }

    // A board of `pieces` slots (ids 0 …) side by side, the panel below, and the pieces' templates.
    void MakeScene(int pieces)
    {
        // The canvas comes first because the hint, the board, the panel and the pieces are all
        // parented to it.
        MakeCanvas();
        MakeKitAudio(PuzzleKit::PuzzleKitForm::BoardPuzzle);

        hint = MakeHint<CountingKit::HintDragController, CountingKit::HintDrag>();

        board = Rect("Board", canvas, {800, 750}, {1200, 200});
        panelRect = Rect("Panel", canvas, {800, 250}, {1200, 200});
        auto* panelObj = panelRect->GetSceneObject();
        panel = panelObj->AddComponent<DistributionPosition>();
        panel->onePos = Place("One", panelRect, {0, 0});
        panel->twoPos = {Place("Two0", panelRect, {-200, 0}), Place("Two1", panelRect, {200, 0})};
        panel->threePos = {Place("Three0", panelRect, {-400, 0}), Place("Three1", panelRect, {0, 0}),
                           Place("Three2", panelRect, {400, 0})};
        // 400 below the panel's own y of 250, so at -150, outside the screen.
        panel->downPos = Place("Down", panelRect, {0, -400});

        // Comes after MakeKitAudio and MakeHint: MakeController copies the player, the task voice
        // and the hint pointer at this call, so objects made later would not reach the controller.
        controller = MakeController<GameController>(controllerObj, hint, _addController);
        controller->positionSlot = board;
        controller->positionPanel = panelRect;
        controller->distributionPosition = panel;
        controller->appearance = PuzzleKit::SoundEffect{Clip("appearance", 0.2f), 1};
        controller->disappearance = PuzzleKit::SoundEffect{Clip("disappearance", 0.2f), 1};
        auto& puzzle = controller->objectPuzzle;
        puzzle.Title = "Board";
        puzzle.Intro = Clip("intro", 1);
        puzzle.Task = Clip("task", 2);
        puzzle.About = Clip("about", 1);
        for (int k = 0; k < pieces; ++k) {
            // Offsets run -500, -300 and so on, so the sixth slot stands at 500; a seventh would
            // be centred at 700, beyond half of the board's 1200 width.
            auto* slotRect = Rect("Slot" + std::to_string(k), board, {-500.0f + 200.0f * float(k), 0}, {120, 120});
            slotRect->GetSceneObject()->AddComponent<engine::Image>();
            slotRect->GetSceneObject()->AddComponent<Slot>()->id = k;
            // Slots are pushed in id order, so a slot's id is also its index in this list; SlotOf
            // and OtherSlot depend on that.
            controller->BlueprintsItemSlotList.push_back(slotRect->GetSceneObject());
            auto* pieceRect = Rect("Piece" + std::to_string(k), canvas, {0, 0}, {100, 100});
            auto* obj = pieceRect->GetSceneObject();
            obj->AddComponent<engine::Image>();
            auto* piece = obj->AddComponent<ItemDrag>();
            piece->id = k;
            piece->_scale = {0.8f, 0.8f, 0.8f};
            piece->objectSound.getClip = Clip("get", 0.1f);
            piece->objectSound.putClip = Clip("put", 0.1f);
            piece->objectSound.putWrongClip = Clip("putWrong", 0.1f);
            obj->SetActive(false);
            puzzle.BlueprintsItemDragList.push_back(obj);
        }
    }
    void Start()
    {
        controllerObj->SetActive(true);
        // Taken with no step after the activation, so the frame count minus startFrame is the
        // game's age in frames.
        startFrame = engine::Time::FrameCount();
    }

    // The row's pieces and the places they stand on, by place number.
    std::vector<ItemDrag*> Row() const
    {
        std::vector<ItemDrag*> out;
        // Empty references are left out, so with entry 1 empty, entry 2 comes back at index 1.
        for (auto& p : controller->itemList)
            if (p) out.push_back(p.Get());
        return out;
    }
    engine::Transform* SlotOf(ItemDrag* piece) const
    {
        return controller->BlueprintsItemSlotList[size_t(piece->Id())]->GetTransform();
    }
    engine::Transform* OtherSlot(ItemDrag* piece) const
    {
        // The next id, wrapping round: of three pieces, piece 2 gets slot 0. With a single piece
        // this is its own slot, and the count must not be 0 because it is the modulus.
        return controller->BlueprintsItemSlotList[size_t((piece->Id() + 1) % controller->countPoolItem)]->GetTransform();
    }
    static engine::Vector2 At(engine::Transform* t) { return {t->Position().x, t->Position().y}; }

    // Presses the piece, carries it to `to` and lifts there.
    void DragTo(ItemDrag* piece, engine::Vector2 to, bool lift = true)
    {
        // Read once before the press, so the path stays a straight line from this point even while
        // the piece moves.
        engine::Vector2 from = At(piece->GetTransform());
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int i = 1; i <= 8; ++i) {
            // Eight equal moves, one a frame: over 800 pixels each is 100, and the last lands
            // exactly on `to`.
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / 8.0f));
            Step();
        }
        // Without the lift touch 0 stays down, and the test ends the drag later with Lift.
        if (lift) Lift();
    }
    void Lift()
    {
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    void Place(ItemDrag* piece) { DragTo(piece, At(SlotOf(piece))); }

    // The pieces' places in the panel, by place number: which place each stands on.
    std::vector<engine::Transform*> Homes() const
    {
        std::vector<engine::Transform*> out;
        // A piece's place is taken to be its transform's parent.
        for (auto* p : Row()) out.push_back(p->GetTransform()->Parent());
        return out;
    }

    // Null until MakeScene has run, so the helpers above need a built scene.
    CountingKit::HintDragController* hint = nullptr;
    engine::RectTransform* board = nullptr;
    engine::RectTransform* panelRect = nullptr;
    DistributionPosition* panel = nullptr;
    engine::SceneObject* controllerObj = nullptr;
    GameController* controller = nullptr;
    int startFrame = 0;

private:
    std::function<GameController*(engine::SceneObject*)> _addController;
};

} // namespace GameContents::PuzzleKit::test
