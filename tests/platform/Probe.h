// A component that records its steps into a shared journal, for lifecycle tests.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <functional>
#include <string>
#include <vector>

// Several probes can write to one journal, which makes the order of steps between components
// visible as well as within one.
struct Journal {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    // Lines that start with the prefix, in order.
    std::vector<std::string> with(const std::string& prefix) const {
        std::vector<std::string> out;
        // rfind from position 0 can match only at the start of a line. The prefix "A" would also
        // take "AB.awake", so "A." is needed to pick out a single probe.
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    void clear() { lines.clear(); }
};

// Lines read "name.step", such as "A.awake". The journal is not owned and must outlive the probe,
// which still writes to it in onDestroy.
class Probe : public eng::Component {
public:
    Probe(Journal* journal, std::string name, bool recordFrames = false)
        : journal_(journal), name_(std::move(name)), recordFrames_(recordFrames) {}

    // Each hook is optional and runs after its step is logged, so whatever the hook causes appears
    // later in the journal than the step itself.
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroyed;

    eng::Routine waitGame(double s) {
        co_await eng::waitSeconds(s);
        log("game-wait-done");
    }
    eng::Routine waitReal(double s) {
        co_await eng::waitRealSeconds(s);
        log("real-wait-done");
    }
    // Never finishes by itself. The wait comes before the log, so starting it writes no tick at
    // once.
    eng::Routine ticker() {
        for (;;) {
            co_await eng::nextFrame();
            log("tick");
        }
    }
    eng::Routine endOfFrameOnce() {
        co_await eng::endOfFrame();
        log("end-of-frame");
    }
    eng::Routine child(double s) {
        log("child-begin");
        co_await eng::waitSeconds(s);
        log("child-end");
    }
    // Awaiting the child holds the parent until the child ends, so the journal reads parent-begin,
    // child-begin, child-end, parent-end.
    eng::Routine parent(double s) {
        log("parent-begin");
        co_await child(s);
        log("parent-end");
    }
    eng::Routine untilFlag() {
        // The condition reads the flag through this, so the probe has to stay alive while the
        // routine waits.
        co_await eng::waitUntil([this] { return flag; });
        log("until-done");
    }
    bool flag = false;

    const std::string& probeName() const { return name_; }

protected:
    void awake() override {
        log("awake");
        if (onAwake) onAwake(*this);
    }
    void onEnable() override { log("enable"); }
    void start() override {
        log("start");
        if (onStart) onStart(*this);
    }
    void update() override {
        // Frame steps are logged only on request, as they would flood the journal; onUpdate runs
        // either way.
        if (recordFrames_) log("update");
        if (onUpdate) onUpdate(*this);
    }
    void fixedUpdate() override {
        if (recordFrames_) log("fixed");
    }
    void lateUpdate() override {
        if (recordFrames_) log("late");
    }
    void onDisable() override { log("disable"); }
    void onDestroy() override {
        log("destroy");
        if (onDestroyed) onDestroyed(*this);
    }
    void onApplicationPause(bool p) override { log(p ? "pause(true)" : "pause(false)"); }
    void onApplicationFocus(bool f) override { log(f ? "focus(true)" : "focus(false)"); }
    void onApplicationQuit() override { log("quit"); }

private:
    void log(const std::string& step) { journal_->add(name_ + "." + step); }
    Journal* journal_;
    std::string name_;
    bool recordFrames_ = false;
};
