#include "foundation/MyEvent.h"

#include <algorithm>

void MyEvent::addListener(const Listener& listener)
{
    if (!listener.valid()) return;
    auto entry = std::make_shared<Entry>();
    entry->listener = listener;
    entries_.push_back(std::move(entry));
}

void MyEvent::removeListener(const Listener& listener)
{
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
        if (!e->listener.sameAs(listener)) return false;
        e->removed = true;
        return true;
    });
}

void MyEvent::invoke(eng::GameObject* obj, const std::string& param, int param2)
{
    // Handlers of components destroyed without unsubscribing are dropped here.
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
        if (e->listener.targetAlive()) return false;
        e->removed = true;
        return true;
    });
    // The snapshot keeps the entries alive even if a handler tears this event down.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        entry->listener.invoke(obj, param, param2);
    }
}
