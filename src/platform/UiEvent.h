// A list of listeners a widget calls (click, value changed); adding and removing are safe
// while the event runs.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls the listeners present when the event starts, in the order they were added.
    void invoke(Args... args) const {
        const std::vector<Entry> copy = listeners_;
        for (const Entry& e : copy)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id = 0;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

} // namespace eng
