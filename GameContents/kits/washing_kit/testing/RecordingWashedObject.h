#pragma once
// A washed object for the kit's tests: no chain of its own; it records the reports it gets.
#include "GameContents/kits/washing_kit/core/WashedObject.h"

#include <string>
#include <vector>

namespace GameContents::WashingKit::test {

class RecordingWashedObject : public WashedObject {
public:
    std::vector<std::string> reports;
    // Whether AllDried passes its callback on at once (as a chain does once its tool is in).
    bool runDriedCallback = true;
    HintTarget target = HintTarget::Shower;

    void AllDirtCleaned() override { reports.push_back("dirt"); }
    void AllSoaped() override { reports.push_back("soaped"); }
    void AllFoamAppeared() override { reports.push_back("foam up"); }
    void AllFoamDisappeared() override { reports.push_back("foam gone"); }
    void AllDried(Callback finishCallback) override
    {
        reports.push_back("dried");
        if (runDriedCallback && finishCallback) finishCallback();
    }
    void AllBrushed() override { reports.push_back("brushed"); }

    using WashedObject::TaskVoiceWaitCrtn;
    using WashedObject::PlayTaskVoice;
    using WashedObject::LastToolInCrtn;
    using WashedObject::LastToolOutCrtn;
    using WashedObject::LastToolVoiceStageCrtn;
    static engine::AudioClipPtr Task(int n) { return TaskClip(n); }

protected:
    void StartChain() override {}
    HintTarget HintTargetOf(int) const override { return target; }
};

} // namespace GameContents::WashingKit::test
