/*
 * Copies the document's questions and answers into the drop-down entries and raises OnUpdate for
 * whoever shows them.
 */
#include "apptoolkit/for_parents/pages/FaqContent.h"

#include "engine/core/Log.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

void FaqContent::SetPageContent(const ForParentsData& data)
{
    if (!data.FaqData) return;
    const auto& questions = *data.FaqData;
    // Only surplus entries are cut, so those that stay keep their _name: five entries and three
    // questions leave the first three.
    if (DropDowns.size() > questions.size()) DropDowns.resize(questions.size());
    for (size_t i = 0; i < questions.size(); ++i) {
        if (DropDowns.size() <= i) DropDowns.emplace_back();
        DropDowns[i].SetContent(questions[i].Question.value_or(""), questions[i].Answer.value_or(""));
        if (DropDowns[i].Heading.empty()) engine::Log::Error("DropDown[" + std::to_string(i) + "] has came empty!");
    }
    OnUpdate.Raise();
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
