#pragma once

namespace engine::di {

// C++ cannot list a constructor's parameters, so a class names what its constructor receives:
//
//   class LoginState {
//   public:
//       using Dependencies = engine::di::Deps<ILoginService, engine::di::Optional<IScreenBlocker>>;
//       LoginState(std::shared_ptr<ILoginService> login, std::shared_ptr<IScreenBlocker> blocker,
//                  int extraArgument);
//   };
//
// Each entry becomes one leading constructor argument, in order; extra arguments (from
// WithArguments, Instantiate or a factory's Create) follow them.
//   T            -> std::shared_ptr<T>, required
//   Optional<T>  -> std::shared_ptr<T>, null when nothing is bound
//   All<T>       -> std::vector<std::shared_ptr<T>>, every binding of T (this container first)
//   Container    -> Container&, the container that creates the object
template <class... T>
struct Deps {};

template <class T>
struct Optional {};

template <class T>
struct All {};

// The interfaces a class answers for, used by BindInterfacesTo<T>() and
// BindInterfacesAndSelfTo<T>():   using Interfaces = engine::di::Contracts<IFoo, IBar>;
template <class... T>
struct Contracts {};

} // namespace engine::di
