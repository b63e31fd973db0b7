#include "engine/core/Log.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::di::test {
namespace {

using Journal = std::vector<std::string>;

// A service that writes its life into a shared journal: construction, hooks, destruction.
template <int N>
class Service : public IInitializable, public ITickable, public ILateTickable, public IDisposable {
public:
    using Dependencies = Deps<Journal>;
    explicit Service(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) { Write("new"); }
    ~Service() override { Write("delete"); }
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void Dispose() override { Write("dispose"); }

private:
    void Write(const std::string& what) { _journal->push_back(what + " " + std::to_string(N)); }
    std::shared_ptr<Journal> _journal;
};

// No hooks at all.
template <int N>
class Made {
public:
    using Dependencies = Deps<Journal>;
    explicit Made(std::shared_ptr<Journal> journal) { journal->push_back("made " + std::to_string(N)); }
};

// Only a dispose hook: stays lazy.
class Plain : public IDisposable {
public:
    using Dependencies = Deps<Journal>;
    explicit Plain(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) { _journal->push_back("new plain"); }
    void Dispose() override { _journal->push_back("dispose plain"); }

private:
    std::shared_ptr<Journal> _journal;
};

// Depends on Service<1>, so creating it first creates that one.
class Dependent : public IInitializable, public IDisposable {
public:
    using Dependencies = Deps<Journal, Service<1>>;
    Dependent(std::shared_ptr<Journal> journal, std::shared_ptr<Service<1>>) : _journal(std::move(journal))
    {
        _journal->push_back("new dependent");
    }
    void Initialize() override { _journal->push_back("init dependent"); }
    void Dispose() override { _journal->push_back("dispose dependent"); }

private:
    std::shared_ptr<Journal> _journal;
};

class ContainerLifecycleTest : public ::testing::Test {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ContainerLifecycleTest, EagerSinglesAtBuildLazyOnesOnFirstUse)
{
    Container c;
    c.BindInstance(journal);
    c.Bind<Made<1>>().AsSingle();           // lazy
    c.Bind<Made<2>>().AsSingle().NonLazy(); // eager
    c.Bind<Made<3>>().AsTransient().NonLazy(); // eager means nothing for a transient
    EXPECT_TRUE(journal->empty());
    c.Build();
    EXPECT_EQ(*journal, (Journal{"made 2"}));
    c.Resolve<Made<1>>();
    c.Resolve<Made<1>>();
    c.Resolve<Made<2>>();
    EXPECT_EQ(*journal, (Journal{"made 2", "made 1"}));
}

TEST_F(ContainerLifecycleTest, InitializeRunsInBindingOrderAndCreatesLazySinglesWithHooks)
{
    Container c;
    c.BindInstance(journal);
    c.Bind<Dependent>().AsSingle().NonLazy(); // eager; creates Service<1> through its constructor
    c.Bind<Service<2>>().AsSingle();          // lazy, but has hooks: created at build
    c.Bind<Service<1>>().AsSingle();          // lazy
    c.Bind<Plain>().AsSingle();               // dispose only: stays lazy
    c.Build();
    EXPECT_EQ(*journal, (Journal{"new 1", "new dependent", "new 2", "init dependent", "init 2", "init 1"}));

    journal->clear();
    c.Tick();
    c.LateTick();
    c.Tick();
    // Binding order, not creation order.
    EXPECT_EQ(*journal, (Journal{"tick 2", "tick 1", "late 2", "late 1", "tick 2", "tick 1"}));
}

TEST_F(ContainerLifecycleTest, DisposeRunsInReverseOrderOfCreationThenReleases)
{
    {
        Container c;
        c.BindInstance(journal);
        c.Bind<Service<2>>().AsSingle().NonLazy();
        c.Bind<Dependent>().AsSingle();
        c.Bind<Service<1>>().AsSingle();
        c.Bind<Plain>().AsSingle();
        c.Build();
        c.Resolve<Plain>(); // made last
        journal->clear();
    }
    EXPECT_EQ(*journal, (Journal{"dispose plain", "dispose dependent", "dispose 1", "dispose 2", "delete 1", "delete 2"}));
}

TEST_F(ContainerLifecycleTest, ChildDisposesOnlyItsOwnSinglesInReverseOrder)
{
    Container project;
    project.BindInstance(journal);
    project.Bind<Service<1>>().AsSingle();
    project.Build();
    {
        Container scene(&project);
        scene.Bind<Service<2>>().AsSingle();
        scene.Bind<Service<3>>().AsSingle();
        scene.Bind<Dependent>().AsSingle(); // its Service<1> comes from the project
        scene.Build();
        EXPECT_EQ(scene.Resolve<Service<1>>(), project.Resolve<Service<1>>());
        journal->clear();
    }
    EXPECT_EQ(*journal, (Journal{"dispose dependent", "dispose 3", "dispose 2", "delete 3", "delete 2"}));
    journal->clear();
    project.Tick();
    EXPECT_EQ(*journal, (Journal{"tick 1"}));
}

TEST_F(ContainerLifecycleTest, OneObjectBehindSeveralBindingsIsHookedOnce)
{
    auto shared = std::make_shared<Service<5>>(journal);
    Container c;
    c.Bind<ITickable>().FromInstance(shared);
    c.Bind<IInitializable>().FromInstance(shared);
    c.Build();
    c.Tick();
    c.Dispose();
    EXPECT_EQ(*journal, (Journal{"new 5", "init 5", "tick 5", "dispose 5"}));
}

class Throwing : public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override { throw std::runtime_error("no network"); }
    void Tick() override { throw std::runtime_error("tick broke"); }
    void Dispose() override { throw std::runtime_error("dispose broke"); }
};

TEST_F(ContainerLifecycleTest, AHookThatThrowsIsLoggedAndTheOthersStillRun)
{
    LogCapture log;
    {
        Container c;
        c.BindInstance(journal);
        c.Bind<Service<1>>().AsSingle();
        c.Bind<Throwing>().AsSingle();
        c.Bind<Service<2>>().AsSingle();
        c.Build();
        c.Tick();
        journal->erase(journal->begin(), journal->begin() + 2); // the two "new"
    }
    EXPECT_EQ(*journal, (Journal{"init 1", "init 2", "tick 1", "tick 2", "dispose 2", "dispose 1", "delete 2", "delete 1"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Initialize of 'engine::di::test::(anonymous namespace)::Throwing' failed: no network"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tick of 'engine::di::test::(anonymous namespace)::Throwing' failed: tick broke"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dispose of 'engine::di::test::(anonymous namespace)::Throwing' failed"));
}

TEST_F(ContainerLifecycleTest, ASingleWhoseHooksShowOnlyOnceMadeIsInitializedOnCreation)
{
    int initialized = 0;
    struct Unknown {
        virtual ~Unknown() = default;
    };
    struct Known : Unknown, IInitializable {
        explicit Known(int& n) : count(n) {}
        void Initialize() override { ++count; }
        int& count;
    };
    Container c;
    // Declared as a plain type: the container learns of the hook when the object exists.
    c.Bind<Unknown>().FromMethod([&] { return std::shared_ptr<Unknown>(std::make_shared<Known>(initialized)); }).AsSingle();
    c.Build();
    EXPECT_EQ(initialized, 0);
    c.Resolve<Unknown>();
    EXPECT_EQ(initialized, 1);
    c.Resolve<Unknown>();
    EXPECT_EQ(initialized, 1);
}

TEST_F(ContainerLifecycleTest, TransientsAreNotHooked)
{
    Container c;
    c.BindInstance(journal);
    c.Bind<Service<1>>().AsTransient();
    c.Build();
    {
        auto made = c.Resolve<Service<1>>();
        c.Tick();
    }
    c.Dispose();
    EXPECT_EQ(*journal, (Journal{"new 1", "delete 1"}));
}

} // namespace
} // namespace engine::di::test
