// The handlers subscribed under one event name, called in the order they subscribed.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class MyEvent {
public:
    // One handler: a member operation bound to the component it runs on. Two listeners are
    // the same handler when they name the same component and the same operation, so a
    // listener made afresh in a disable step removes the one made in the enable step.
    class Listener {
    public:
        template <class T>
        using Operation = void (T::*)(eng::GameObject* obj, std::string param, int param2);

        Listener() = default;

        template <class T>
        static Listener bind(T* target, Operation<T> operation)
        {
            Listener l;
            if (!target || !operation) return l;
            l.target_ = target;
            l.targetKey_ = target;
            l.call_ = std::make_shared<MemberCall<T>>(operation);
            return l;
        }

        bool valid() const { return call_ != nullptr; }
        bool sameAs(const Listener& other) const
        {
            return valid() && other.valid() && targetKey_ == other.targetKey_ && call_->sameOperation(*other.call_);
        }
        // False once the component it runs on is destroyed.
        bool targetAlive() const { return static_cast<bool>(target_); }
        eng::Component* target() const { return target_.get(); }

        void invoke(eng::GameObject* obj, std::string param, int param2) const
        {
            if (eng::Component* t = target_.get()) call_->call(t, obj, std::move(param), param2);
        }

    private:
        struct Call {
            virtual ~Call() = default;
            virtual bool sameOperation(const Call& other) const = 0;
            virtual void call(eng::Component* target, eng::GameObject* obj, std::string param, int param2) const = 0;
        };
        template <class T>
        struct MemberCall final : Call {
            explicit MemberCall(Operation<T> op) : operation(op) {}
            bool sameOperation(const Call& other) const override
            {
                auto* o = dynamic_cast<const MemberCall<T>*>(&other);
                return o && o->operation == operation;
            }
            void call(eng::Component* target, eng::GameObject* obj, std::string param, int param2) const override
            {
                (static_cast<T*>(target)->*operation)(obj, std::move(param), param2);
            }
            Operation<T> operation;
        };

        eng::Ref<eng::Component> target_;
        const eng::Component* targetKey_ = nullptr; // identity only, never dereferenced
        std::shared_ptr<const Call> call_;
    };

    void addListener(const Listener& listener);
    // Removes every subscription of that handler; one not subscribed changes nothing.
    void removeListener(const Listener& listener);
    // Calls the handlers subscribed when the raise began, in order. A handler removed (or whose
    // component is destroyed) meanwhile is skipped; one added meanwhile first hears the next raise.
    void invoke(eng::GameObject* obj, const std::string& param, int param2);

    std::size_t listenerCount() const { return entries_.size(); }

private:
    struct Entry {
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};
