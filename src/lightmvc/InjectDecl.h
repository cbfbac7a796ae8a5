// How a class lists its injected fields, once: a static member
//
//     static void declareInjections(lightmvc::InjectDecl<MDI_Shop>& d) {
//         d.field("view", &MDI_Shop::view).field("userModel", &MDI_Shop::userModel);
//     }
//
// Each entry names the field, its declared type (the pointee, which is also the
// key its value is looked up under) and how to set it. A class without the
// member has no injected fields; a subclass that does not declare its own
// inherits its base's list, and one that does may include the base's list
// with include<Base>().
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace lightmvc {

// One injected field of a target class, type-erased: `set` takes the target
// object and the value (a pointer to an object of attCls, or nullptr).
struct InjectNode {
    std::string attName;
    std::type_index attCls;
    std::function<void(void* target, void* value)> set;
};

template <class T>
class InjectDecl;

namespace detail {
template <class F>
struct DeclOwner {};
template <class B>
struct DeclOwner<void (*)(InjectDecl<B>&)> {
    using type = B;
};
}  // namespace detail

template <class T>
class InjectDecl {
public:
    struct Node {
        std::string attName;
        std::type_index attCls;
        std::function<void(T&, void*)> set;
    };

    // A field `D* member` of T or of a base of T.
    template <class C, class D>
    requires std::derived_from<T, C> InjectDecl& field(std::string name, D* C::*member) {
        D* T::*m = member;
        nodes_.push_back(Node{std::move(name), typeid(D), [m](T& t, void* v) { t.*m = static_cast<D*>(v); }});
        return *this;
    }

    // A setter `void set(D*)` of T or of a base of T.
    template <class C, class D>
    requires std::derived_from<T, C> InjectDecl& setter(std::string name, void (C::*set)(D*)) {
        nodes_.push_back(
            Node{std::move(name), typeid(D), [set](T& t, void* v) { (t.*set)(static_cast<D*>(v)); }});
        return *this;
    }

    // The declarations of a base class, in their order, at this point of the list.
    template <class B>
    requires std::derived_from<T, B> InjectDecl& include() {
        const InjectDecl<B> base = InjectDecl<B>::of();
        for (auto& n : base.nodes())
            nodes_.push_back(
                Node{n.attName, n.attCls, [s = n.set](T& t, void* v) { s(static_cast<B&>(t), v); }});
        return *this;
    }

    const std::vector<Node>& nodes() const { return nodes_; }

    // The list T declares (or inherits); empty for a class that declares none.
    static InjectDecl of() {
        InjectDecl d;
        if constexpr (requires { &T::declareInjections; }) {
            using Owner = typename detail::DeclOwner<decltype(&T::declareInjections)>::type;
            if constexpr (std::is_same_v<Owner, T>)
                T::declareInjections(d);
            else
                d.template include<Owner>();
        }
        return d;
    }

    // The list as the injector keeps it: setters on untyped objects of T.
    static std::vector<InjectNode> describe() {
        std::vector<InjectNode> out;
        const InjectDecl own = of();
        for (auto& n : own.nodes())
            out.push_back(InjectNode{n.attName, n.attCls,
                                     [s = n.set](void* t, void* v) { s(*static_cast<T*>(t), v); }});
        return out;
    }

private:
    std::vector<Node> nodes_;
};

}  // namespace lightmvc
