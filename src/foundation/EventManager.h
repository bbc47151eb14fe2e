// The scene's event bus: named events carrying an object, a string and an integer.
#pragma once

#include "foundation/MyEvent.h"

#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class EventManager : public eng::Component {
public:
    // The bus in use; empty until a bus wakes or is looked up, and again once it is destroyed.
    inline static eng::Ref<EventManager> instance;
    // One entry per name that ever had a subscriber; entries are never removed.
    std::map<std::string, MyEvent, std::less<>> eventDictionary;

    static void StartListening(std::string_view eventName, const MyEvent::Listener& listener);
    static void StopListening(std::string_view eventName, const MyEvent::Listener& listener);
    // Runs every handler of the name before returning; handlers may raise events themselves.
    static void TriggerEvent(std::string_view eventName, eng::GameObject* obj, std::string param, int param2);

    // Shorthands for a member operation of a component, the way components subscribe.
    template <class T>
    static void StartListening(std::string_view eventName, T* target, MyEvent::Listener::Operation<T> operation)
    {
        StartListening(eventName, MyEvent::Listener::bind(target, operation));
    }
    template <class T>
    static void StopListening(std::string_view eventName, T* target, MyEvent::Listener::Operation<T> operation)
    {
        StopListening(eventName, MyEvent::Listener::bind(target, operation));
    }

protected:
    void awake() override;
    void onDestroy() override;
};
