// The request throttle and its log panel, stepped by frames.
#include "shell/rest/RequestController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "engine/media/UiModule.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Velmora::Rest;

namespace {

class RequestControllerTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The log lines are copies of a template line.
        engine::RegisterUi(engine->GetRegistry());
    }

    // Builds by hand the small object tree a controller works on: a counter text, a container with
    // a layout group and one template line. The references are assigned before a frame has run, so
    // the tests call Step after this and only then use the controller.
    RequestController* MakeController(const std::string& name)
    {
        auto* object = engine::SceneObject::Create(name);
        auto* controller = object->AddComponent<RequestController>();
        auto* count = engine::SceneObject::Create("Count", object->GetTransform());
        controller->mP_Text = count->AddComponent<engine::Text>();
        auto* list = engine::SceneObject::Create("Content", object->GetTransform());
        list->AddComponent<engine::VerticalLayoutGroup>();
        controller->content = list->GetTransform();
        auto* line = engine::SceneObject::Create("Line", object->GetTransform());
        line->AddComponent<engine::Text>()->SetText("Request: ");
        // The template is switched off, and it hangs beside the container rather than in it, so it
        // does not add to the container's child count.
        line->SetActive(false);
        controller->logObj = line;
        return controller;
    }
};

TEST_F(RequestControllerTest, OneRequestOfAKindPerWait)
{
    auto* controller = MakeController("Requests");
    Step();
    ASSERT_EQ(RequestController::Instance(), controller);
    // The answer is true when the request is blocked: the first LOGIN gets false and may go, the
    // second gets true.
    EXPECT_FALSE(controller->StartRequest(TypeRequest::LOGIN));
    EXPECT_TRUE(controller->StartRequest(TypeRequest::LOGIN));
    // Other kinds are free.
    EXPECT_FALSE(controller->StartRequest(TypeRequest::REGISTER));
    // Of the three calls so far two were accepted; the blocked LOGIN raises neither the counter
    // nor the number of lines.
    EXPECT_EQ(controller->countRequest, 2);
    EXPECT_EQ(controller->mP_Text->GetText(), "2");
    EXPECT_EQ(controller->logText->GetText(), "Request: REGISTER");
    EXPECT_EQ(controller->content->ChildCount(), 2);
    // An unknown kind counts as blocked.
    EXPECT_TRUE(controller->StartRequest(static_cast<TypeRequest>(99)));
    Step(30); // half a second
    EXPECT_TRUE(controller->StartRequest(TypeRequest::LOGIN));
    // At 30 + 35 = 65 frames after the accepted LOGIN its wait is over; at 30 it was still
    // running.
    Step(35);
    EXPECT_FALSE(controller->StartRequest(TypeRequest::LOGIN));
}

TEST_F(RequestControllerTest, MessagesRelayOutTheListAndALaterInstanceStaysIdle)
{
    auto* controller = MakeController("Requests");
    Step();
    controller->AddMesage("hello");
    auto* layout = controller->content->GetSceneObject()->GetComponent<engine::VerticalLayoutGroup>();
    // Adding a line leaves the layout group switched off, and within eight frames it is on again.
    EXPECT_FALSE(layout->Enabled());
    EXPECT_EQ(controller->logText->GetText(), "hello");
    Step(8);
    EXPECT_TRUE(layout->Enabled());
    auto* later = MakeController("Later");
    Step();
    // The first controller stays the shared instance, even after the second has had its own frame.
    EXPECT_EQ(RequestController::Instance(), controller);
    (void)later;
}

} // namespace
