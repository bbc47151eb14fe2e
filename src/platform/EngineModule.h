// A piece of the engine that hooks into the frame (input, tweens, drawing, audio, web).
#pragma once

namespace eng {

class Engine;
class GameObject;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Before the start pass (poll input, pick up finished downloads).
    virtual void beginFrame() {}
    // After the late per-frame steps (tweens update here).
    virtual void afterLateUpdate() {}
    // Draw the frame.
    virtual void render() {}
    // After deferred destroys and the save write.
    virtual void endFrame() {}
    // An object is about to be deleted (tweens and handles on it die with it).
    virtual void onObjectDestroyed(GameObject* /*object*/) {}
    virtual void onSceneUnloaded() {}
};

} // namespace eng
