#pragma once

namespace GameContents::LantorixKit {

// One stage (or level) of a mix: made visible and ready (behind the black screen, except the
// first), started, and told to end; what ending does is the stage's own.
class IStage {
public:
    virtual ~IStage() = default;
    virtual void PrepareStage() = 0;
    virtual void StartStage() = 0;
    virtual void EndStage() = 0;
};

} // namespace GameContents::LantorixKit
