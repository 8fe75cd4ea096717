#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "support/TestWorld.h"

namespace {

struct Plain : eng::Component {};
struct Base : eng::Component {};
struct Derived : Base {};
struct Iface {
    virtual ~Iface() = default;
    int tag = 7;
};
struct WithIface : eng::Component, Iface {};
// The interface first: the component part, and so a Base, sits away from the object's start.
struct IfaceFirst : Iface, Base {};
// Built on Component twice: each part is a component of its own, and a lookup from one part
// finds a Left or a Right across in the same object.
struct Left : Base {};
struct Right : Base {};
struct Both : Left, Right {};
// More classes than a lookup keeps answers for at once, half of them a Base.
template <int N>
struct Many : std::conditional_t<N % 2 == 0, Base, Plain> {};

// The answer dynamic_cast gives, walking the components as a lookup does.
template <class T>
std::vector<T*> Expected(const eng::GameObject& g) {
    std::vector<T*> out;
    for (const auto& c : g.components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

}  // namespace

// A lookup by type remembers per component class whether it is the asked-for type: every kind of
// class (plain, derived, with an interface beside Component, with Component not first, built on
// Component twice, more classes than it keeps at once) gives exactly what dynamic_cast gives, the
// pointer adjusted alike, asked once or again, on objects holding the classes in other orders, and
// after components are destroyed.
TEST(ComponentLookupTest, GivesWhatDynamicCastGivesForEveryKindOfClass) {
    TestWorld t;
    eng::GameObject* a = t.world.CreateObject("A");
    a->AddComponent<Plain>();
    a->AddComponent<WithIface>();
    a->AddComponent<IfaceFirst>();
    a->AddComponent<Derived>();
    a->AddComponent<Base>();
    eng::GameObject* b = t.world.CreateObject("B");
    b->AddComponent<Derived>();
    b->AddComponent<IfaceFirst>();
    b->AddComponent<Plain>();
    b->AddComponent<WithIface>();
    eng::GameObject* none = t.world.CreateObject("None");
    none->AddComponent<Plain>();
    eng::GameObject* twice = t.world.CreateObject("Twice");
    twice->AddComponent(std::unique_ptr<eng::Component>(static_cast<Right*>(new Both)));
    twice->AddComponent(std::unique_ptr<eng::Component>(static_cast<Left*>(new Both)));
    eng::GameObject* many = t.world.CreateObject("Many");
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (many->AddComponent<Many<N>>(), ...);
    }(std::make_integer_sequence<int, 100>{});

    auto check = [&](auto typed, const char* what) {
        using T = typename decltype(typed)::type;
        for (eng::GameObject* g : {a, b, none, twice, many}) {
            const std::vector<T*> expected = Expected<T>(*g);
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(std::string(what) + " on " + g->name() + " round " + std::to_string(round));
                EXPECT_EQ(g->GetComponent<T>(), expected.empty() ? nullptr : expected.front());
                EXPECT_EQ(g->GetComponentsInChildren<T>(), expected);
            }
        }
    };
    auto all = [&] {
        check(std::type_identity<Plain>{}, "Plain");
        check(std::type_identity<Base>{}, "Base");
        check(std::type_identity<Derived>{}, "Derived");
        check(std::type_identity<Iface>{}, "Iface");
        check(std::type_identity<WithIface>{}, "WithIface");
        check(std::type_identity<IfaceFirst>{}, "IfaceFirst");
        check(std::type_identity<Left>{}, "Left");
        check(std::type_identity<Right>{}, "Right");
        check(std::type_identity<Both>{}, "Both");
        check(std::type_identity<Many<3>>{}, "Many<3>");
    };
    all();
    ASSERT_EQ(a->GetComponent<Iface>()->tag, 7);
    ASSERT_EQ(b->GetComponent<Base>(), static_cast<Base*>(b->GetComponent<Derived>()));
    // The Left found from the first one's Right part is that same object's.
    ASSERT_EQ(static_cast<Both*>(twice->GetComponent<Left>()), twice->GetComponent<Both>());

    t.world.Destroy(a->GetComponent<WithIface>());
    t.world.Destroy(b->GetComponent<Derived>());
    t.world.Step();
    all();
    EXPECT_EQ(b->GetComponent<Base>(), static_cast<Base*>(b->GetComponent<IfaceFirst>()));
}
