/*
 * Wires three buttons to the handlers a derived class supplies, and uses each button's
 * interactable flag as the record of whether its part can still be taken. Start subscribes the
 * handlers and locks the buttons, Unlock opens them, and TakePart locks one again as it is
 * accepted. DropParts undoes the subscriptions and is not called here, so a derived class has to
 * call it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// The flying machine's three part buttons: locked until the task starts, each pressed once.
class MachineParts : public engine::Behaviour {
public:
    engine::Ref<engine::Button> valve, wing, sail;

    virtual void Valve() = 0;
    virtual void Wing() = 0;
    virtual void Sail() = 0;

    void Unlock()
    {
        for (auto* b : {valve.Get(), wing.Get(), sail.Get()})
            if (b) b->SetInteractable(true);
    }

protected:
    void Start() override
    {
        if (auto* b = valve.Get()) b->OnClick().AddListener(this, &MachineParts::Valve);
        if (auto* b = wing.Get()) b->OnClick().AddListener(this, &MachineParts::Wing);
        if (auto* b = sail.Get()) b->OnClick().AddListener(this, &MachineParts::Sail);
        for (auto* b : {valve.Get(), wing.Get(), sail.Get()})
            if (b) b->SetInteractable(false);
    }

    void DropParts()
    {
        if (auto* b = valve.Get()) b->OnClick().RemoveListener(this, &MachineParts::Valve);
        if (auto* b = wing.Get()) b->OnClick().RemoveListener(this, &MachineParts::Wing);
        if (auto* b = sail.Get()) b->OnClick().RemoveListener(this, &MachineParts::Sail);
    }

    // Locks a part as it is pressed; false for one pressed before.
    static bool TakePart(engine::Button* b)
    {
        // A locked button counts as already taken, so this also refuses a part before Unlock; a
        // null button is accepted every time.
        if (b && !b->Interactable()) return false;
        if (b) b->SetInteractable(false);
        return true;
    }
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
