// What the engine knows of a component class without asking the language at run time: which
// per-frame steps it overrides, and a memo of the classes its objects can be cast to.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

class Component;

namespace detail {

// One per queried type: its address is the type's key.
template <class T>
inline constexpr char kTypeKey = 0;

template <class T>
constexpr const void* typeKey() {
    return &kTypeKey<T>;
}

inline constexpr std::uint8_t kStepUpdate = 1;
inline constexpr std::uint8_t kStepFixedUpdate = 2;
inline constexpr std::uint8_t kStepLateUpdate = 4;
inline constexpr std::uint8_t kStepAll = kStepUpdate | kStepFixedUpdate | kStepLateUpdate;

// The exact class of a component: the answers of "is an object of this class a Q?" asked so
// far, each found once by a dynamic_cast of one of its objects.
struct ComponentType {
    struct Answer {
        const void* query = nullptr;
        bool is = false;
    };
    std::vector<Answer> answers;
    std::uint8_t steps = kStepAll;

    template <class Q>
    bool is(const Component* c) {
        const void* q = typeKey<Q>();
        for (const Answer& a : answers)
            if (a.query == q) return a.is;
        const bool yes = dynamic_cast<const Q*>(c) != nullptr;
        answers.push_back({q, yes});
        return yes;
    }
};

// A class derived from T, so that the protected steps can be named; the type of &Probe::update
// names the class that declared the step last.
template <class T, class Base>
struct StepProbe : T {
    static constexpr std::uint8_t steps() {
        std::uint8_t s = 0;
        if (!std::is_same_v<decltype(&StepProbe::update), void (Base::*)()>) s |= kStepUpdate;
        if (!std::is_same_v<decltype(&StepProbe::fixedUpdate), void (Base::*)()>) s |= kStepFixedUpdate;
        if (!std::is_same_v<decltype(&StepProbe::lateUpdate), void (Base::*)()>) s |= kStepLateUpdate;
        return s;
    }
};

// The steps T overrides; a final class (which cannot be probed) is given all of them.
template <class T, class Base>
constexpr std::uint8_t stepsOf() {
    if constexpr (std::is_final_v<T>) return kStepAll;
    else return StepProbe<T, Base>::steps();
}

template <class T, class Base>
ComponentType* componentTypeOf() {
    static ComponentType type{{}, stepsOf<T, Base>()};
    return &type;
}

// Casts a component known to be a Q.
template <class Q>
Q* castKnown(Component* c) {
    if constexpr (std::is_base_of_v<Component, Q>) return static_cast<Q*>(c);
    else return dynamic_cast<Q*>(c);
}

} // namespace detail
} // namespace eng
