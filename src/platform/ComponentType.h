// What the engine knows of a component class without asking the language at run time: which
// per-frame steps it overrides, and a memo of the classes its objects can be cast to.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

class Component;

namespace detail {

// Each queried type gets a small number the first time it is asked for.
inline std::atomic<int> nextQueryIndex{0};

template <class T>
int queryIndex() {
    static const int index = nextQueryIndex++;
    return index;
}

inline constexpr std::uint8_t kStepUpdate = 1;
inline constexpr std::uint8_t kStepFixedUpdate = 2;
inline constexpr std::uint8_t kStepLateUpdate = 4;
inline constexpr std::uint8_t kStepAll = kStepUpdate | kStepFixedUpdate | kStepLateUpdate;

// The exact class of a component: the answers of "is an object of this class a Q?" asked so
// far, by query number (-1 not asked yet), each found once by a dynamic_cast of one object.
struct ComponentType {
    std::vector<std::int8_t> answers;
    std::uint8_t steps = kStepAll;

    template <class Q>
    bool is(const Component* c) {
        const auto i = static_cast<std::size_t>(queryIndex<Q>());
        if (i < answers.size() && answers[i] >= 0) return answers[i] != 0;
        if (i >= answers.size()) answers.resize(i + 1, -1);
        const bool yes = dynamic_cast<const Q*>(c) != nullptr;
        answers[i] = yes ? 1 : 0;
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
