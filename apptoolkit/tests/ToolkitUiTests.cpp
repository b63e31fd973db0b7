/*
 * Runs the toolkit's screen and language components in a live engine: each test builds the objects
 * a component needs, steps frames and reads the labels, rectangles or scene that result. Time
 * comes from the stepped frames, 60 to the second unless a length is passed, so waits and tap gaps
 * are counted in frames. Screen, Resources and Localization are set through their static or shared
 * interfaces, and files a component reads are first written below the test's data folder.
 */
#include "apptoolkit/locale/ChangeLanguage.h"
#include "apptoolkit/locale/LocaleSample.h"
#include "apptoolkit/screen/AppBuild.h"
#include "apptoolkit/screen/DimensionsChangeChecker.h"
#include "apptoolkit/screen/FPSMeter.h"
#include "apptoolkit/screen/FpsStats.h"
#include "apptoolkit/screen/SafeAreaVisualizer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/platform/Localization.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace PelloMi;
using engine::SceneObject;
using engine::RectTransform;

namespace toolkit_test {
namespace {

using ToolkitUiTest = engine::test::EngineTest;

TEST_F(ToolkitUiTest, TheSafeAreaOverlayFollowsTheSafeArea)
{
    engine::Screen::SetResolution(2400, 1080);
    // Leaves 100 pixels free on either side: 100 + 2200 + 100 = 2400.
    engine::Screen::SetSafeArea({100, 0, 2200, 1080});
    auto* visualizer = SafeAreaVisualizer::CreateVisualizer();
    auto* root = SceneObject::Find("SafeAreaVisualizer");
    ASSERT_NE(root, nullptr);
    // The component sits on the child that carries the image, while the canvas belongs to the
    // root.
    EXPECT_EQ(visualizer->GetSceneObject()->Name(), "Image");
    auto* canvas = root->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->SortingOrder(), 1000);
    EXPECT_EQ(root->GetComponent<engine::CanvasScaler>()->UiScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(root->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());

    auto* image = visualizer->_safeAreaImage.Get();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->Color(), engine::Color(1, 0, 0, 0.2f));
    auto* rect = static_cast<RectTransform*>(visualizer->GetTransform());
    // With the pivot in the corner, the position and size can be compared with the safe area's own
    // numbers: x 100, y 0, 2200 by 1080.
    EXPECT_EQ(rect->Pivot(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(100, 0));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(2200, 1080));

    // Now the margins are above and below, 40 + 1000 + 40 = 1080, and the overlay must follow
    // within a frame.
    engine::Screen::SetSafeArea({0, 40, 2400, 1000});
    Step(1);
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(0, 40));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(2400, 1000));
}

TEST_F(ToolkitUiTest, SizeChangesAreReportedAtMostEveryHalfSecond)
{
    auto* root = SceneObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* checker = root->AddComponent<DimensionsChangeChecker>();
    int raised = 0;
    checker->_onDimensionsChange.Add([&] { ++raised; });
    // Forty frames are about 0.67 s.
    Step(40); // past the first half second
    engine::Screen::SetResolution(1080, 1920);
    Step(1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log->Contains("Window dimensions changed to 1080x1920"));
    Step(12); // 0.2 s
    engine::Screen::SetResolution(1920, 1080);
    Step(1);
    EXPECT_EQ(raised, 1) << "dropped, not deferred";
    // A further second passes, so a change merely put off would have been raised by now.
    Step(60);
    EXPECT_EQ(raised, 1);
    // Called directly, with no new size set. The last report is 73 frames or about 1.2 s old, so
    // the half-second limit no longer holds it back.
    checker->OnRectTransformDimensionsChange();
    EXPECT_EQ(raised, 2);
}

TEST_F(ToolkitUiTest, TheVersionLabelShowsVersionAndBuildCode)
{
    engine::Application::SetVersion("2.4.1");
    engine::Resources::SetRootPath(dataDir / "res");
    // The build code in brackets comes from this file, the version from Application, so both must
    // be set before the component's first frame.
    engine::Files::WriteAtomic(dataDir / "res" / "android-runtime-config.json", R"({"appVersionCode": 2041})");
    auto* label = SceneObject::CreateWith<RectTransform>("Version")->AddComponent<engine::Text>();
    label->GetSceneObject()->AddComponent<AppBuild>();
    Step(1);
    EXPECT_EQ(label->GetText(), "ver 2.4.1 (2041)");
}

TEST_F(ToolkitUiTest, FrameRateLabelsSettleOnTheFrameRate)
{
    auto* object = SceneObject::CreateWith<RectTransform>("Fps");
    auto* label = object->AddComponent<engine::Text>();
    auto* meter = object->AddComponent<FPSMeter>();
    meter->_fps = label;
    auto* stats = object->AddComponent<FpsStats>();
    auto* statsLabel = SceneObject::CreateWith<RectTransform>("Stats", object->GetTransform())->AddComponent<engine::Text>();
    stats->fpsText = statsLabel;
    // The first frame is enough for the meter to set the target rate, rename its object and move
    // it to the scene that survives loads.
    Step(1);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(object->Name(), "FPSCanvasDD");
    EXPECT_EQ(object->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_NE(label->GetText(), "fps: 60") << "the smoothed time starts at 0";
    // Coming from 10 frames a second, the smoothed rate nears 30 from below and ends at or just
    // under it; coming from a faster rate it would end just above.
    Step(100, 0.1f);  // settles from slower frames, so the rate is not rounded up
    Step(300, 1.0f / 30);
    EXPECT_EQ(label->GetText(), "fps: 30");
    EXPECT_EQ(statsLabel->GetText(), "FPS: 30");
}

TEST_F(ToolkitUiTest, ADoubleTapReloadsTheScene)
{
    // The scene's only content is made by this callback, so a reload shows itself as a new object
    // with the same name.
    engine->GetRegistry().RegisterScene("Menu", [](engine::Scene&) { SceneObject::Create("Made by the scene"); });
    engine::SceneManager::LoadScene("Menu");
    Step(1);
    auto* meterObject = SceneObject::Create("Meter");
    // The meter has to survive the reload that it sets off itself.
    engine::Object::KeepAcrossSceneLoads(meterObject);
    auto* meter = meterObject->AddComponent<FPSMeter>();
    meter->Restart(); // a first tap only records its time
    Step(1);
    // Instance ids, not addresses: a new object may take a destroyed one's memory.
    auto madeByTheScene = [] {
        auto* obj = SceneObject::Find("Made by the scene");
        // 0 stands for "not found", which is why both ids are asserted to differ from it before
        // they are compared.
        return obj ? obj->GetInstanceID() : 0;
    };
    const int before = madeByTheScene();
    ASSERT_NE(before, 0);
    Step(30); // 0.5 s: too slow for a double tap
    // Comes 31 frames after the first tap, so nothing is reloaded, but its time is recorded as a
    // new first tap. The third tap follows 8 frames or 0.13 s later and pairs with this one;
    // measured from the very first tap the gap would be 0.65 s.
    meter->Restart();
    Step(2);
    EXPECT_EQ(madeByTheScene(), before);
    Step(6); // 0.1 s
    meter->Restart();
    Step(2);
    const int after = madeByTheScene();
    ASSERT_NE(after, 0);
    EXPECT_NE(after, before) << "the scene was loaded again";
}

TEST_F(ToolkitUiTest, TheLanguageDropDownListsTheLanguagesAndAppliesTheChoice)
{
    auto& localization = engine::Localization::Instance();
    localization.AddTable("English", "en", {});
    localization.AddTable("French", "fr", {});
    // The last argument keeps this language out of the list, so three tables give two options.
    localization.AddTable("Hidden", "hd", {}, false);
    auto* object = SceneObject::CreateWith<RectTransform>("Languages");
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    auto* label = SceneObject::CreateWith<RectTransform>("Label", object->GetTransform())->AddComponent<engine::Text>();
    dropdown->SetCaptionText(label);
    auto* change = object->AddComponent<ChangeLanguage>();
    change->_dropdown = dropdown;
    change->_label = label;
    Step(1);
    ASSERT_EQ(dropdown->Options().size(), 2u);
    EXPECT_EQ(dropdown->Options()[1].text, "French");
    // Choosing an entry in the list must be enough to switch the language; nothing else is called.
    dropdown->SetValue(1);
    EXPECT_EQ(localization.CurrentLanguage(), "French");
    EXPECT_EQ(ChangeLanguage::Instance(), change);

    auto* second = SceneObject::Create("Second")->AddComponent<ChangeLanguage>();
    // The newcomer takes itself away within these frames, so the pointer second must not be used
    // afterwards.
    Step(2);
    EXPECT_EQ(SceneObject::Find("Second"), nullptr) << "a second one removes itself";
    EXPECT_EQ(ChangeLanguage::Instance(), change);
    (void)second;
}

TEST_F(ToolkitUiTest, TheLocaleSampleShowsTheLocalizedPicture)
{
    engine::Resources::SetRootPath(dataDir / "res");
    engine::Texture2D picture(4, 2);
    auto png = picture.EncodeToPNG();
    // The folder is spelled "German" while the lookup asks for "german", so this picture is found
    // only where the file system ignores case; the test relies on one that does not.
    engine::Files::WriteAtomic(dataDir / "res" / "localization" / "German" / "parental_gate_title.png",
                               std::string(png.begin(), png.end()));
    auto* object = SceneObject::CreateWith<RectTransform>("Sample");
    auto* image = object->AddComponent<engine::Image>();
    auto* sample = object->AddComponent<LocaleSample>();
    sample->tempImage = image;
    sample->OnButtonPressed("de");
    EXPECT_EQ(engine::Preferences::GetString("shord-code"), "de");
    EXPECT_TRUE(log->Contains("localization/English/parental_gate_title")) << "no folder named german";
    // The lookup falls back to English, but that picture does not exist yet either, so the image
    // stays without a sprite.
    EXPECT_EQ(image->GetSprite(), nullptr);
    // Both spellings are written, so the fallback finds the picture whichever of the two it asks
    // for.
    engine::Files::WriteAtomic(dataDir / "res" / "localization" / "english" / "parental_gate_title.png",
                               std::string(png.begin(), png.end()));
    engine::Files::WriteAtomic(dataDir / "res" / "localization" / "English" / "parental_gate_title.png",
                               std::string(png.begin(), png.end()));
    // A code that matches no language here must end at the English picture, which now exists.
    sample->OnButtonPressed("xx");
    ASSERT_NE(image->GetSprite(), nullptr);
}

} // namespace
} // namespace toolkit_test
