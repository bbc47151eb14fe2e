/*
 * Collects injected input events in a queue and turns them into per-frame state that the rest of
 * the program polls. beginFrame() clears last frame's edges, applies the queue in order and then
 * works out whether a pointer event happened. All of it lives in one static State, apart from the
 * pointer event flag. What lies under the pointer is published separately, either directly or by a
 * stored function that runs when someone first asks.
 */
#include "platform/Input.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <algorithm>
#include <array>
#include <set>
#include <variant>

namespace eng {

namespace {

struct MoveEvent {
    Vec2 at;
};
struct ButtonEvent {
    int button;
    bool down;
    Vec2 at;
};
struct WheelEvent {
    float steps;
};
struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TextEvent {
    std::string text;
};
struct TouchEvent {
    int id;
    TouchPhase phase;
    Vec2 at;
};
using Event = std::variant<MoveEvent, ButtonEvent, WheelEvent, KeyEvent, TextEvent, TouchEvent>;

// held and keysHeld last across frames, while the down and up sets, wheel and text cover one frame
// only. No lock guards any of it, so injecting and polling belong on one thread.
struct State {
    std::vector<Event> queue;
    std::array<bool, 3> held{};
    std::array<bool, 3> down{};
    std::array<bool, 3> up{};
    Vec2 position;
    Vec2 lastPosition;
    float wheel = 0.0f;
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
    std::string text;
    std::vector<Touch> touches;
    Ref<GameObject> ui;
    Ref<Collider2D> collider;
    std::function<void()> resolveUnder;
    const void* resolveOwner = nullptr;
};

State& st() {
    static State s;
    return s;
}

bool validButton(int b) { return b >= 0 && b < 3; }

// Edges are recorded only when the held state changes, so a repeated press is ignored. A press and
// release in one frame set both down and up and leave held false, so a quick tap is not lost. The
// position moves even for a button outside 0 to 2.
void applyButton(State& s, int b, bool isDown, Vec2 at) {
    s.position = at;
    if (!validButton(b)) return;
    const auto i = static_cast<std::size_t>(b);
    if (isDown && !s.held[i]) {
        s.held[i] = true;
        s.down[i] = true;
    } else if (!isDown && s.held[i]) {
        s.held[i] = false;
        s.up[i] = true;
    }
}

} // namespace

bool Input::getMouseButtonDown(int b) { return validButton(b) && st().down[static_cast<std::size_t>(b)]; }
bool Input::getMouseButtonUp(int b) { return validButton(b) && st().up[static_cast<std::size_t>(b)]; }
bool Input::getMouseButton(int b) { return validButton(b) && st().held[static_cast<std::size_t>(b)]; }
Vec2 Input::mousePosition() { return st().position; }
Vec2 Input::mouseDelta() { return st().position - st().lastPosition; }
float Input::mouseScrollDelta() { return st().wheel; }
int Input::touchCount() { return static_cast<int>(st().touches.size()); }

Touch Input::getTouch(int index) {
    const auto& t = st().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}

bool Input::getKeyDown(KeyCode key) { return st().keysDown.count(key) > 0; }
bool Input::getKeyUp(KeyCode key) { return st().keysUp.count(key) > 0; }
bool Input::getKey(KeyCode key) { return st().keysHeld.count(key) > 0; }
const std::string& Input::inputString() { return st().text; }
namespace {
void resolveUnderPointer() {
    if (!st().resolveUnder) return;
    // Taken out first: the test publishes through setUnderPointer.
    const std::function<void()> resolve = std::move(st().resolveUnder);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly;
    // otherwise the next query might run it again.
    st().resolveUnder = nullptr;
    resolve();
}
} // namespace

// Runs a pending test first, so the answer belongs to the current frame; later queries reuse the
// published result.
GameObject* Input::uiObjectUnderPointer() {
    resolveUnderPointer();
    return st().ui.get();
}
Collider2D* Input::colliderUnderPointer() {
    resolveUnderPointer();
    return st().collider.get();
}

namespace {
// Moves and held buttons do not count. A touch counts only through the button 0 edges the first
// finger produces.
bool anyPointerEvent(const State& s) {
    for (std::size_t b = 0; b < s.down.size(); ++b)
        if (s.down[b] || s.up[b]) return true;
    return s.wheel != 0.0f;
}
} // namespace

bool Input::anyKeyDown() { return !st().keysDown.empty(); }

void Input::injectPointerMove(Vec2 screen) { st().queue.emplace_back(MoveEvent{screen}); }
void Input::injectPointerButton(int button, bool down, Vec2 screen) { st().queue.emplace_back(ButtonEvent{button, down, screen}); }
void Input::injectWheel(float steps) { st().queue.emplace_back(WheelEvent{steps}); }
void Input::injectKey(KeyCode key, bool down) { st().queue.emplace_back(KeyEvent{key, down}); }
void Input::injectText(const std::string& utf8) { st().queue.emplace_back(TextEvent{utf8}); }
void Input::injectTouch(int fingerId, TouchPhase phase, Vec2 screen) { st().queue.emplace_back(TouchEvent{fingerId, phase, screen}); }

void Input::beginFrame() {
    State& s = st();
    s.down.fill(false);
    s.up.fill(false);
    s.wheel = 0.0f;
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    // Taken before the queue is applied, so mouseDelta() spans all the moves of this frame.
    s.lastPosition = s.position;
    // Touches that ended last frame are gone; the others stand still until they move.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Comes after the erase, since it overwrites the phase by which ended touches are recognised.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> events;
    // Swapping empties the queue before anything is applied, leaving it ready for the next frame's
    // events.
    events.swap(s.queue);
    for (const Event& e : events) {
        if (auto* m = std::get_if<MoveEvent>(&e)) {
            s.position = m->at;
        } else if (auto* b = std::get_if<ButtonEvent>(&e)) {
            applyButton(s, b->button, b->down, b->at);
        } else if (auto* w = std::get_if<WheelEvent>(&e)) {
            s.wheel += w->steps;
        } else if (auto* k = std::get_if<KeyEvent>(&e)) {
            // Key repeats from the system arrive as further downs of a held key and set no new
            // edge; a release of a key not held is ignored likewise.
            if (k->down && !s.keysHeld.count(k->key)) {
                s.keysHeld.insert(k->key);
                s.keysDown.insert(k->key);
            } else if (!k->down && s.keysHeld.count(k->key)) {
                s.keysHeld.erase(k->key);
                s.keysUp.insert(k->key);
            }
        } else if (auto* tx = std::get_if<TextEvent>(&e)) {
            s.text += tx->text;
        } else if (auto* t = std::get_if<TouchEvent>(&e)) {
            auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& k) { return k.fingerId == t->id; });
            if (it == s.touches.end()) {
                // A move or end for an unknown finger, for example one pressed before reset(), is
                // dropped; only Began adds a touch.
                if (t->phase != TouchPhase::Began) continue;
                s.touches.push_back(Touch{t->id, t->at, {}, TouchPhase::Began});
                it = s.touches.end() - 1;
            } else {
                // Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta of
                // 10.
                it->deltaPosition = it->deltaPosition + (t->at - it->position);
                it->position = t->at;
                // A touch that began this frame keeps reporting Began.
                if (it->phase != TouchPhase::Began || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
                    it->phase = t->phase;
            }
            // The first finger is the pointer, as mouse button 0.
            if (it == s.touches.begin()) {
                // First means first in the list. When that finger's touch is erased, the next one
                // takes its place and steers the position, but causes no press, as its Began has
                // already passed.
                if (t->phase == TouchPhase::Began) applyButton(s, 0, true, t->at);
                else if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) applyButton(s, 0, false, t->at);
                else s.position = t->at;
            }
        }
    }
    // Must follow the loop, because it reads the edges and wheel total the events have just set.
    pointerEvent_ = anyPointerEvent(s);
}

// Also cancels a pending test, so an older one cannot later overwrite this result.
void Input::setUnderPointer(GameObject* ui, Collider2D* collider) {
    st().resolveUnder = nullptr;
    st().ui = ui;
    st().collider = collider;
}

// The previous result stays stored until the test runs, which the two query functions see to
// before they read it.
void Input::setUnderPointerLater(const void* owner, std::function<void()> resolve) {
    st().resolveUnder = std::move(resolve);
    st().resolveOwner = owner;
}

// The stored function may refer to its owner, so it must not outlive it. A test left by another
// owner, or one that has already run, is untouched.
void Input::dropUnderPointerLater(const void* owner) {
    if (!st().resolveUnder || st().resolveOwner != owner) return;
    setUnderPointer(nullptr, nullptr);
}

// Discards queued events and held buttons or keys without reporting any release. The flag sits
// outside State and needs its own clearing.
void Input::reset() {
    st() = State{};
    pointerEvent_ = false;
}

} // namespace eng
