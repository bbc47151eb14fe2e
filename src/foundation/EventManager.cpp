/*
 * Keeps listeners by event name and calls them when that name is raised. The static calls work
 * through one shared instance, which awake claims and onDestroy gives up. StartListening can also
 * find the bus by a search and logs an error if there is none, while StopListening and
 * TriggerEvent then quietly do nothing.
 */
#include "foundation/EventManager.h"

#include "platform/Log.h"
#include "platform/Scene.h"

void EventManager::awake()
{
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        // A second bus in the scene removes itself; the first keeps its table.
        scene().destroy(gameObject());
    }
}

void EventManager::onDestroy()
{
    // A duplicate being removed must not clear the reference to the first bus.
    if (instance.get() == this) instance.reset();
}

void EventManager::StartListening(std::string_view eventName, const MyEvent::Listener& listener)
{
    if (!instance) {
        // A subscriber enabled before the bus woke finds it in its own scene.
        eng::Component* target = listener.target();
        if (target && target->gameObject()) instance = target->scene().findObjectOfType<EventManager>();
    }
    EventManager* bus = instance.get();
    if (!bus) {
        eng::Log::error("Have no event manager on scene");
        return;
    }
    auto it = bus->eventDictionary.find(eventName);
    // A string is built just for a new name; find takes the string_view as it is, through the
    // map's transparent std::less<>.
    if (it == bus->eventDictionary.end()) it = bus->eventDictionary.emplace(std::string(eventName), MyEvent{}).first;
    it->second.addListener(listener);
}

void EventManager::StopListening(std::string_view eventName, const MyEvent::Listener& listener)
{
    EventManager* bus = instance.get();
    if (!bus) return;
    auto it = bus->eventDictionary.find(eventName);
    if (it != bus->eventDictionary.end()) it->second.removeListener(listener);
}

void EventManager::TriggerEvent(std::string_view eventName, eng::GameObject* obj, std::string param, int param2)
{
    EventManager* bus = instance.get();
    if (!bus) return;
    auto it = bus->eventDictionary.find(eventName);
    // A handler may subscribe to a new name meanwhile: inserting into a std::map leaves this
    // iterator valid.
    if (it != bus->eventDictionary.end()) it->second.invoke(obj, param, param2);
}
