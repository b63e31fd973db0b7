#include "engine/core/Log.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::di::test {
namespace {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual std::string Name() const = 0;
};

class Clock final : public IClock, public ILogger {
public:
    using Interfaces = Contracts<IClock, ILogger>;
    int Now() const override { return 42; }
    std::string Name() const override { return "clock"; }
};

class IMissing {
public:
    virtual ~IMissing() = default;
};

// Constructor injection from the declared list, then extra arguments.
class Greeter {
public:
    using Dependencies = Deps<IClock, Optional<IMissing>, All<ILogger>>;
    Greeter(std::shared_ptr<IClock> clock, std::shared_ptr<IMissing> missing, std::vector<std::shared_ptr<ILogger>> loggers,
            std::string greeting, int times)
        : clock(std::move(clock)), missing(std::move(missing)), loggers(std::move(loggers)), greeting(std::move(greeting)),
          times(times)
    {
    }
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IMissing> missing;
    std::vector<std::shared_ptr<ILogger>> loggers;
    std::string greeting;
    int times;
};

class NeedsMissing {
public:
    using Dependencies = Deps<IMissing>;
    explicit NeedsMissing(std::shared_ptr<IMissing>) {}
};
class Outer {
public:
    using Dependencies = Deps<NeedsMissing>;
    explicit Outer(std::shared_ptr<NeedsMissing>) {}
};

class CycleB;
class CycleA {
public:
    using Dependencies = Deps<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleB {
public:
    using Dependencies = Deps<CycleA>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

TEST(ContainerTest, ContractsOfOneSingleShareTheObject)
{
    Container c;
    c.Bind<IClock, ILogger, Clock>().To<Clock>().AsSingle();
    auto clock = c.Resolve<IClock>();
    auto logger = c.Resolve<ILogger>();
    auto self = c.Resolve<Clock>();
    EXPECT_EQ(clock.get(), static_cast<IClock*>(self.get()));
    EXPECT_EQ(logger.get(), static_cast<ILogger*>(self.get()));
    EXPECT_EQ(logger->Name(), "clock");
}

TEST(ContainerTest, BindInterfacesAndSelfUsesTheDeclaredInterfaces)
{
    Container onlyInterfaces;
    onlyInterfaces.BindInterfacesTo<Clock>().AsSingle();
    EXPECT_EQ(onlyInterfaces.Resolve<IClock>()->Now(), 42);
    EXPECT_TRUE(onlyInterfaces.HasBinding<ILogger>());
    EXPECT_FALSE(onlyInterfaces.HasBinding<Clock>());

    Container withSelf;
    withSelf.BindInterfacesAndSelfTo<Clock>().AsSingle();
    EXPECT_EQ(withSelf.Resolve<Clock>().get(), static_cast<Clock*>(dynamic_cast<Clock*>(withSelf.Resolve<IClock>().get())));
}

TEST(ContainerTest, TransientMakesAnObjectPerRequest)
{
    Container c;
    c.Bind<Clock>().AsTransient();
    EXPECT_NE(c.Resolve<Clock>(), c.Resolve<Clock>());
    Container single;
    single.Bind<Clock>().AsSingle();
    EXPECT_EQ(single.Resolve<Clock>(), single.Resolve<Clock>());
}

TEST(ContainerTest, InstancesMethodsAndFactories)
{
    struct Settings {
        std::string url;
    };
    struct ClockFactory : IFactory<Clock> {
        std::shared_ptr<Clock> Create() override { return std::make_shared<Clock>(); }
    };
    Settings owned{"https://example.test"};
    auto shared = std::make_shared<Clock>();
    int methodCalls = 0;

    Container c;
    c.Bind<Settings>().FromInstance(owned); // not owned by the container
    c.Bind<ILogger>().FromInstance(shared);
    c.Bind<IClock>().FromMethod([&](Container&) {
         ++methodCalls;
         return std::make_shared<Clock>();
     }).AsSingle();
    c.Bind<Clock>().FromFactory<ClockFactory>();

    EXPECT_EQ(&*c.Resolve<Settings>(), &owned);
    EXPECT_EQ(c.Resolve<ILogger>().get(), static_cast<ILogger*>(shared.get()));
    c.Resolve<IClock>();
    c.Resolve<IClock>();
    EXPECT_EQ(methodCalls, 1);
    EXPECT_NE(c.Resolve<Clock>(), nullptr);
}

class NeedsContainer {
public:
    using Dependencies = Deps<Container>;
    explicit NeedsContainer(Container& c) : container(&c) {}
    Container* container;
};

TEST(ContainerTest, TheContainerItselfCanBeADependency)
{
    Container project;
    project.Bind<NeedsContainer>().AsSingle();
    Container scene(&project);
    // The container that owns the binding, not the one asked.
    EXPECT_EQ(scene.Resolve<NeedsContainer>()->container, &project);
    EXPECT_EQ(scene.Resolve<Container>().get(), &scene);
}

TEST(ContainerTest, ConstructorInjectionWithExtraArguments)
{
    Container c;
    c.BindInterfacesTo<Clock>().AsSingle();
    c.Bind<Greeter>().To<Greeter>().WithArguments(std::string("hello"), 3).AsSingle();
    auto greeter = c.Resolve<Greeter>();
    EXPECT_EQ(greeter->clock->Now(), 42);
    EXPECT_EQ(greeter->missing, nullptr);
    ASSERT_EQ(greeter->loggers.size(), 1u);
    EXPECT_EQ(greeter->greeting, "hello");
    EXPECT_EQ(greeter->times, 3);

    // Created on demand with other extras; the container keeps nothing.
    auto other = c.Instantiate<Greeter>(std::string("bye"), 1);
    EXPECT_EQ(other->greeting, "bye");
    EXPECT_EQ(other->clock, greeter->clock);
}

class IPresenter {
public:
    virtual ~IPresenter() = default;
    virtual std::string Describe() const = 0;
};
class Presenter final : public IPresenter {
public:
    using Dependencies = Deps<IClock>;
    Presenter(std::shared_ptr<IClock> clock, std::string view, int id) : _clock(std::move(clock)), _view(std::move(view)), _id(id) {}
    std::string Describe() const override { return _view + "#" + std::to_string(_id) + "@" + std::to_string(_clock->Now()); }

private:
    std::shared_ptr<IClock> _clock;
    std::string _view;
    int _id;
};
class PresenterFactory : public Factory<IPresenter, std::string, int> {};

TEST(ContainerTest, FactoryCreateTakesArgumentsAndResolvesTheRest)
{
    Container c;
    c.BindInterfacesTo<Clock>().AsSingle();
    c.BindFactory<PresenterFactory, Presenter>();
    auto factory = c.Resolve<PresenterFactory>();
    EXPECT_EQ(factory, c.Resolve<PresenterFactory>());
    EXPECT_EQ(factory->Create("tile", 7)->Describe(), "tile#7@42");
    EXPECT_NE(factory->Create("tile", 7), factory->Create("tile", 7));
}

TEST(ContainerTest, FactoryOutlivingItsContainerFailsCleanly)
{
    LogCapture log;
    std::shared_ptr<PresenterFactory> factory;
    {
        Container c;
        c.BindInterfacesTo<Clock>().AsSingle();
        c.BindFactory<PresenterFactory, Presenter>();
        factory = c.Resolve<PresenterFactory>();
    }
    EXPECT_THROW(factory->Create("tile", 1), ResolveError);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "was disposed"));

    PresenterFactory unbound;
    EXPECT_THROW(unbound.Create("x", 0), ResolveError);
}

struct ErrorCase {
    const char* name;
    void (*run)(Container&);
    const char* message;
};

TEST(ContainerTest, ResolveErrorsNameWhatIsMissing)
{
    const ErrorCase cases[] = {
        {"missing", [](Container& c) { c.Resolve<IMissing>(); }, "No binding for 'engine::di::test::(anonymous namespace)::IMissing'"},
        {"nested",
         [](Container& c) {
             c.Bind<Outer>().AsSingle();
             c.Bind<NeedsMissing>().AsTransient();
             c.Resolve<Outer>();
         },
         "No binding for 'engine::di::test::(anonymous namespace)::IMissing' (needed while creating "
         "'engine::di::test::(anonymous namespace)::Outer' -> 'engine::di::test::(anonymous namespace)::NeedsMissing')"},
        {"circular",
         [](Container& c) {
             c.Bind<CycleA>().AsSingle();
             c.Bind<CycleB>().AsSingle();
             c.Resolve<CycleA>();
         },
         "Circular dependency: 'engine::di::test::(anonymous namespace)::CycleA' -> "
         "'engine::di::test::(anonymous namespace)::CycleB' -> 'engine::di::test::(anonymous namespace)::CycleA'"},
        {"ambiguous",
         [](Container& c) {
             c.Bind<IClock>().To<Clock>().AsSingle();
             c.Bind<IClock>().To<Clock>().AsSingle();
             c.Resolve<IClock>();
         },
         "More than one binding for 'engine::di::test::(anonymous namespace)::IClock'"},
        {"no target",
         [](Container& c) {
             c.Bind<IClock>().AsSingle();
             c.Resolve<IClock>();
         },
         "is bound without a target"},
        {"null method",
         [](Container& c) {
             c.Bind<IClock>().FromMethod([] { return std::shared_ptr<Clock>(); });
             c.Resolve<IClock>();
         },
         "returned no object"},
        {"bind after build",
         [](Container& c) {
             c.Build();
             c.Bind<Clock>();
         },
         "after the container was built"},
        {"disposed",
         [](Container& c) {
             c.Bind<Clock>().AsSingle();
             c.Dispose();
             c.Resolve<Clock>();
         },
         "The container is disposed"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        LogCapture log;
        Container c;
        try {
            tc.run(c);
            ADD_FAILURE() << "no error";
        } catch (const ResolveError& e) {
            EXPECT_NE(std::string(e.what()).find(tc.message), std::string::npos) << e.what();
            EXPECT_TRUE(log.Contains(LogLevel::Error, tc.message));
        }
    }
}

TEST(ContainerTest, FailedCreationLeavesTheContainerUsable)
{
    Container c;
    c.Bind<Outer>().AsSingle();
    c.Bind<NeedsMissing>().AsSingle();
    EXPECT_THROW(c.Resolve<Outer>(), ResolveError);
    EXPECT_EQ(c.TryResolve<IMissing>(), nullptr);
    // Not stuck as "being created": the same error again, not a circular dependency.
    try {
        c.Resolve<Outer>();
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("No binding"), std::string::npos) << e.what();
    }
}

// Field injection and method injection.
class Screen : public IInjectable {
public:
    void Inject(Container& c) override
    {
        clock = c.Resolve<IClock>();
        optional = c.TryResolve<IMissing>();
        ++injections;
    }
    void Construct(std::shared_ptr<ILogger> l, std::vector<std::shared_ptr<IClock>> all, Container& c)
    {
        logger = std::move(l);
        clocks = all.size();
        container = &c;
    }
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IMissing> optional;
    std::shared_ptr<ILogger> logger;
    std::size_t clocks = 0;
    Container* container = nullptr;
    int injections = 0;
};

TEST(ContainerTest, FieldAndMethodInjection)
{
    Container c;
    c.BindInterfacesTo<Clock>().AsSingle();
    Screen made; // made at run time elsewhere
    c.Inject(made);
    EXPECT_EQ(made.clock->Now(), 42);
    EXPECT_EQ(made.optional, nullptr);
    EXPECT_EQ(made.logger->Name(), "clock");
    EXPECT_EQ(made.clocks, 1u);
    EXPECT_EQ(made.container, &c);

    // Objects the container creates are injected once, right after construction.
    c.Bind<Screen>().AsSingle();
    EXPECT_EQ(c.Resolve<Screen>()->injections, 1);
    EXPECT_EQ(c.Resolve<Screen>()->injections, 1);
}

TEST(ContainerTest, QueuedObjectsAreInjectedAtBuild)
{
    Container c;
    Screen queued;
    c.QueueForInject(queued);
    c.BindInterfacesTo<Clock>().AsSingle(); // bound after queuing: injection waits for the build
    EXPECT_EQ(queued.injections, 0);
    c.Build();
    EXPECT_EQ(queued.injections, 1);
    Screen late;
    c.QueueForInject(late); // already built: at once
    EXPECT_EQ(late.injections, 1);
}

class Installer final : public IInstaller {
public:
    void InstallBindings(Container& c) override { c.BindInterfacesAndSelfTo<Clock>().AsSingle(); }
};

TEST(ContainerTest, InstallersAddBindings)
{
    Container c;
    c.Install<Installer>();
    MethodInstaller method([](Container& container) {
        container.Bind<Greeter>().To<Greeter>().WithArguments(std::string("hi"), 2);
    });
    c.Install(method);
    EXPECT_EQ(c.Resolve<Greeter>()->greeting, "hi");
}

TEST(ContainerTest, ChildResolvesFromParentAndShadowsIt)
{
    struct Settings {
        std::string name;
    };
    Settings projectSettings{"project"};
    Settings sceneSettings{"scene"};
    Container project;
    project.BindInterfacesAndSelfTo<Clock>().AsSingle();
    project.Bind<Settings>().FromInstance(projectSettings);
    Container scene(&project);
    scene.Bind<Settings>().FromInstance(sceneSettings);
    scene.Bind<Greeter>().To<Greeter>().WithArguments(std::string("hey"), 1).AsSingle();

    EXPECT_EQ(scene.Resolve<Settings>()->name, "scene");
    EXPECT_EQ(project.Resolve<Settings>()->name, "project");
    EXPECT_EQ(scene.Resolve<Greeter>()->clock, project.Resolve<IClock>());
    EXPECT_EQ(scene.ResolveAll<ILogger>().size(), 1u);
    EXPECT_FALSE(project.HasBinding<Greeter>());
}

TEST(ContainerTest, ParentDisposedFirstLeavesTheChildSafe)
{
    LogCapture log;
    auto project = std::make_unique<Container>();
    project->Bind<Clock>().AsSingle();
    Container scene(project.get());
    EXPECT_NE(scene.Resolve<Clock>(), nullptr);
    project.reset(); // disposes the child first
    EXPECT_TRUE(scene.IsDisposed());
    EXPECT_THROW(scene.Resolve<Clock>(), ResolveError);
}

} // namespace
} // namespace engine::di::test
