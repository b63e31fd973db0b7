#pragma once
#include "GameContents/kits/sort_by_color/SortByColorController.h"

#include "engine/core/Log.h"

#include <string>

namespace GameContents::FindAMatch {

// A drag step of the runner that hands its stages to a stage driver a second after it starts and
// ends its level after the driver's last stage. Without a driver the level ends at once, with a
// warning that names the step's class and the driver it lacks.
template <class Pair>
class DelayedPairStep : public SortByColor::SortByColorStep<Pair> {
public:
    engine::Routine Init() override
    {
        engine::Ref<DelayedPairStep> self(this);
        co_await engine::WaitForSeconds{1.0f};
        if (!self) co_return;
        if (!this->pair) {
            engine::Log::Warning(std::string(StepName()) + " \"" + this->Name() + "\": no " + DriverName() +
                                 "; the level ends");
            this->EndGameLevel();
            co_return;
        }
        BeforeTheDriverStarts();
        this->pair->Init(this->holesHolder.Get(), this->objectsHolder.Get(), [self] {
            if (self) self->EndGameLevel();
        });
        engine::Log::Info(std::string("Init ") + StepName());
    }

protected:
    // The class name and the driver's name in the step's log lines.
    virtual const char* StepName() const = 0;
    virtual const char* DriverName() const = 0;
    // Runs with the driver there, just before it starts.
    virtual void BeforeTheDriverStarts() {}
};

} // namespace GameContents::FindAMatch
