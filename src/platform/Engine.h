// The engine: owns the clocks, the scene, the save files and the modules, and runs frames.
#pragma once

#include "platform/Clock.h"
#include "platform/EngineModule.h"
#include "platform/Template.h"
#include "platform/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Scene;
class SaveStore;
class KeyValueStore;

struct EngineConfig {
    // Where time comes from; nullptr uses the system clocks.
    Clock* clock = nullptr;
    // Folder of the save files and preferences; created if missing. Empty: nothing is written.
    std::string dataDir;
    std::uint64_t seed = 1;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* currentPtr();
    static Engine& current();

    Clock& clock() { return *clock_; }
    // Local wall time as the game reads it (DateTime::now): never earlier than the latest
    // moment these save files have seen, kept across runs, so a clock set back counts as no
    // time rather than as time away; a change of time zone still moves it.
    std::int64_t wallMicros();
    // The latest UTC moment an earlier run over this data folder saw, if one did.
    std::optional<std::int64_t> savedLatestMoment();
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Scene* scene() { return scene_.get(); }
    const std::string& dataDir() const { return config_.dataDir; }

    // Loads a registered scene; inside a frame the switch happens at the frame's end.
    bool loadScene(const std::string& name);
    void loadScene(SceneBuilder builder, const std::string& name = "Scene");

    // One frame: reads the clock, then runs every pass in order.
    void frame();
    bool inFrame() const { return inFrame_; }

    // App events, delivered to enabled components on active objects.
    void sendPause(bool paused);
    void sendFocus(bool focused);
    void sendQuit();
    // The app is leaving: pause(true), then quit, once however often it is asked.
    void sendExitEvents();
    // Normal exit: the exit events (unless sent already), then the scene is torn down and
    // files are written.
    void shutdown();
    void requestQuit() { quitRequested_ = true; }
    // Tests: the process dies here; the destructor then runs no step and writes nothing.
    void simulateCrash() { crashed_ = true; }
    bool quitRequested() const { return quitRequested_; }

    SaveStore& saves() { return *saves_; }
    KeyValueStore& prefs();
    // Writes whatever changed (save files and preferences) now.
    void flushStores();

    void addModule(std::unique_ptr<EngineModule> module);
    template <class T>
    T* module() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }
    void notifyObjectDestroyed(GameObject* object);

private:
    void doLoad(SceneBuilder builder, std::string name);
    void dispatch(void (Scene::*send)(bool), bool value);
    void runPendingLoad();
    void unloadScene();
    // The latest moment goes to the preferences with the writes of a pause or a quit.
    void keepLatestMoment();

    EngineConfig config_;
    std::unique_ptr<Clock> ownedClock_;
    Clock* clock_ = nullptr;
    TimeState time_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SaveStore> saves_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::function<void()> pendingLoad_;
    bool inFrame_ = false;
    bool dispatching_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool exitSent_ = false;
    bool crashed_ = false;
    Engine* previous_ = nullptr;
    LatestMoment latest_;
    bool latestRead_ = false;
    // After a write that failed, the frames wait this long before they try again (a pause or
    // a quit always tries).
    double nextWriteTry_ = 0.0;
};

} // namespace eng
