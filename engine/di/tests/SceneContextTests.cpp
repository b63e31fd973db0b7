#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/SceneInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine::di::test {
namespace {

using Journal = std::vector<std::string>;

class IAppClock {
public:
    virtual ~IAppClock() = default;
};
class AppClock final : public IAppClock, public ITickable, public IDisposable {
public:
    using Interfaces = Contracts<IAppClock>;
    using Dependencies = Deps<Journal>;
    explicit AppClock(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    void Tick() override { _journal->push_back("project tick"); }
    void Dispose() override { _journal->push_back("project dispose"); }

private:
    std::shared_ptr<Journal> _journal;
};

// A scene component with injected fields.
class MenuView final : public Behaviour, public IInjectable {
public:
    void Inject(Container& c) override
    {
        clock = c.Resolve<IAppClock>();
        journal = c.Resolve<Journal>();
        journal->push_back("inject " + GetSceneObject()->Name());
    }
    void Awake() override { journal->push_back("awake " + GetSceneObject()->Name()); }
    void Update() override { journal->push_back("update"); }
    void LateUpdate() override { journal->push_back("late update"); }

    std::shared_ptr<IAppClock> clock;
    std::shared_ptr<Journal> journal;
    std::string caption = "menu";
};

// Scene services: they reach the view (a scene object) in their dispose hooks.
template <int N>
class MenuService final : public IInitializable, public ITickable, public ILateTickable, public IDisposable {
public:
    using Dependencies = Deps<Journal, MenuView, IAppClock>;
    MenuService(std::shared_ptr<Journal> journal, std::shared_ptr<MenuView> view, std::shared_ptr<IAppClock>)
        : _journal(std::move(journal)), _view(view.get())
    {
    }
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void Dispose() override { Write(std::string("dispose (view ") + (_view ? _view->caption : "gone") + ")"); }

private:
    void Write(const std::string& what) { _journal->push_back("scene " + std::to_string(N) + " " + what); }
    std::shared_ptr<Journal> _journal;
    Ref<MenuView> _view;
};

class MenuInstaller final : public SceneInstaller {
public:
    void InstallBindings(Container& c) override
    {
        c.Bind<MenuView>().FromInstance(*view);
        c.Bind<MenuService<1>>().AsSingle().NonLazy();
        c.Bind<MenuService<2>>().AsSingle();
    }
    Ref<MenuView> view; // set in the editor
};

class SceneContextTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ProjectContext::Get().AddInstaller([this](Container& c) {
            c.BindInstance(journal);
            c.BindInterfacesTo<AppClock>().AsSingle();
        });
        engine->GetRegistry().RegisterScene("Menu", [this](Scene&) { BuildMenu(true); });
        engine->GetRegistry().RegisterScene("Lazy", [this](Scene&) { BuildMenu(false); });
        engine->GetRegistry().RegisterScene("Empty", [](Scene&) {});
    }

    // Run from the builder, the context may sit anywhere: here after the views, so the views are
    // destroyed before it when the scene unloads. Run from its own Awake, it must come first.
    void BuildMenu(bool runInBuilder)
    {
        SceneObject* root = runInBuilder ? nullptr : SceneObject::Create("Context");
        auto* screen = SceneObject::Create("Screen");
        auto* header = SceneObject::Create("Header", screen->GetTransform());
        header->SetActive(false);
        if (!root)
            root = SceneObject::Create("Context");
        auto* context = root->AddComponent<SceneContext>();
        auto* installer = root->AddComponent<MenuInstaller>();
        installer->view = screen->AddComponent<MenuView>();
        header->AddComponent<MenuView>();
        context->AddInstaller(installer);
        if (runInBuilder)
            context->Run();
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(SceneContextTest, SceneComponentsAreInjectedBeforeTheyWake)
{
    SceneManager::LoadScene("Menu");
    auto* screen = SceneObject::Find("Screen")->GetComponent<MenuView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->clock, nullptr);
    EXPECT_EQ(screen->clock, ProjectContext::Get().GetContainer().Resolve<IAppClock>());
    // The inactive child is injected too; nothing wakes before the whole scene is injected.
    EXPECT_EQ(*journal, (Journal{"inject Screen", "inject Header", "scene 1 init", "scene 2 init", "awake Screen"}));
}

TEST_F(SceneContextTest, WithoutRunInTheBuilderItRunsInAwake)
{
    SceneManager::LoadScene("Lazy");
    auto* context = SceneObject::Find("Context")->GetComponent<SceneContext>();
    EXPECT_TRUE(context->HasRun());
    EXPECT_NE(SceneObject::Find("Screen")->GetComponent<MenuView>()->clock, nullptr);
}

TEST_F(SceneContextTest, FrameLoopRunsTickHooksAfterTheBehaviours)
{
    SceneManager::LoadScene("Menu");
    journal->clear();
    Step();
    EXPECT_EQ(*journal, (Journal{"update", "project tick", "scene 1 tick", "scene 2 tick", "late update", "scene 1 late",
                                 "scene 2 late"}));
}

TEST_F(SceneContextTest, UnloadDisposesTheSceneSinglesInReverseOrderWhileTheirViewsExist)
{
    SceneManager::LoadScene("Menu");
    Step();
    journal->clear();
    SceneManager::LoadScene("Empty"); // at once, outside a frame
    EXPECT_EQ(*journal, (Journal{"scene 2 dispose (view menu)", "scene 1 dispose (view menu)"}));

    // The project container lives on and keeps ticking.
    journal->clear();
    Step();
    EXPECT_EQ(*journal, (Journal{"project tick"}));

    // A new visit builds everything anew.
    SceneManager::LoadScene("Menu");
    Step();
    EXPECT_NE(std::find(journal->begin(), journal->end(), "scene 1 init"), journal->end());
}

TEST_F(SceneContextTest, ProjectContainerIsDisposedWithTheEngineAfterTheScenes)
{
    SceneManager::LoadScene("Menu");
    Step();
    journal->clear();
    engine.reset();
    EXPECT_EQ(*journal, (Journal{"scene 2 dispose (view menu)", "scene 1 dispose (view menu)", "project dispose"}));
}

TEST_F(SceneContextTest, DestroyingTheContextDisposesItsContainer)
{
    SceneManager::LoadScene("Menu");
    auto* context = SceneObject::Find("Context")->GetComponent<SceneContext>();
    ASSERT_NE(context->GetContainer(), nullptr);
    journal->clear();
    Object::Destroy(context);
    Step();
    EXPECT_EQ(journal->back(), "scene 1 dispose (view menu)");
    journal->clear();
    Step();
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "scene 1 tick"), 0);
}

class Unbound {
public:
    virtual ~Unbound() = default;
};
class NeedsUnbound final : public Behaviour, public IInjectable {
public:
    void Inject(Container& c) override { c.Resolve<Unbound>(); }
};

TEST_F(SceneContextTest, AMissingBindingInASceneIsALoggedErrorNotACrash)
{
    engine->GetRegistry().RegisterScene("Broken", [](Scene&) {
        auto* root = SceneObject::Create("Context");
        auto* context = root->AddComponent<SceneContext>();
        SceneObject::Create("Needy")->AddComponent<NeedsUnbound>();
        context->Run();
    });
    auto operation = SceneManager::LoadSceneAsync("Broken");
    Step(2);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "No binding for 'engine::di::test::(anonymous namespace)::Unbound'"));
    Step();
}

// A scene object bound in the project container (kept across scene loads) that is destroyed later.
class Blocker final : public Behaviour, public ITickable, public IDisposable {
public:
    void Tick() override { ++ticks; }
    void Dispose() override { ++disposals; }
    int ticks = 0;
    int disposals = 0;
};

TEST_F(SceneContextTest, ADestroyedSceneObjectBindingIsReportedAndSkipped)
{
    auto* obj = SceneObject::Create("[Blocker]");
    Object::KeepAcrossSceneLoads(obj);
    auto* blocker = obj->AddComponent<Blocker>();
    Container c;
    c.Bind<Blocker>().FromInstance(*blocker);
    c.Build();
    c.Tick();
    EXPECT_EQ(blocker->ticks, 1);

    Object::DestroyImmediate(obj);
    c.Tick(); // would touch freed memory (ASan)
    EXPECT_THROW(c.Resolve<Blocker>(), ResolveError);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "is bound to a scene object that was destroyed"));
    c.Dispose();
}

class Spawned final : public Behaviour, public IInjectable {
public:
    void Inject(Container& c) override { clock = c.Resolve<IAppClock>(); }
    std::shared_ptr<IAppClock> clock;
};

TEST_F(SceneContextTest, ObjectTreesMadeAtRunTimeAreInjected)
{
    auto& project = ProjectContext::Get().GetContainer();
    auto* panel = SceneObject::Create("Panel");
    auto* button = SceneObject::Create("Button", panel->GetTransform());
    auto* a = panel->AddComponent<Spawned>();
    auto* b = button->AddComponent<Spawned>();
    project.InjectSceneObject(panel);
    EXPECT_NE(a->clock, nullptr);
    EXPECT_EQ(a->clock, b->clock);

    auto* queued = SceneObject::Create("Queued")->AddComponent<Spawned>();
    Container child(&project);
    child.QueueForInject(*queued);
    auto* destroyedFirst = SceneObject::Create("Gone")->AddComponent<Spawned>();
    child.QueueForInject(*destroyedFirst);
    Object::DestroyImmediate(destroyedFirst->GetSceneObject());
    child.Build(); // the destroyed one is skipped
    EXPECT_NE(queued->clock, nullptr);
}

} // namespace
} // namespace engine::di::test
