/*
 * Builds small scenes of journal-writing probes on a headless host and compares the recorded steps
 * with exact lists, so a change in step order fails a comparison. The usual path is to load a
 * scene through a builder, run a frame to get past the starts, clear the journal, act and compare.
 * Probes in a test share the fixture's one journal, so its lines show the order across objects as
 * well as within one. Raw pointers kept from a builder hold only while their object lives; Ref
 * handles serve where a test looks again after a destroy.
 */
#include "Probe.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

using eng::GameObject;
using eng::Scene;
using Lines = std::vector<std::string>;

namespace {

// Probes are handed a pointer to j, and members are destroyed in reverse order, so j has to stay
// declared before host to outlive it.
struct Fixture : ::testing::Test {
    Journal j;
    eng::TestHost host;
    void SetUp() override { eng::Log::setStderr(false); }
};

TEST_F(Fixture, LoadWakesAndEnablesEachComponentInSceneOrderBeforeAnyStart) {
    host.load([&](Scene& s) {
        GameObject* a = s.createObject("A");
        a->addComponent<Probe>(&j, "a1");
        a->addComponent<Probe>(&j, "a2");
        GameObject* child = s.createObject("A1", a);
        child->addComponent<Probe>(&j, "c");
        GameObject* off = s.createObject("Off");
        off->addComponent<Probe>(&j, "off");
        off->setActive(false);
        GameObject* b = s.createObject("B");
        auto* disabled = b->addComponent<Probe>(&j, "bd");
        disabled->setEnabled(false);
        // Nothing runs while the scene is being built.
        EXPECT_TRUE(j.lines.empty());
    });
    // Awake and enable run as a pair per component, a parent's components before its child's. The
    // inactive object gets nothing at all, while the disabled "bd" is woken but not enabled. The
    // resume comes after every wake and reaches enabled components only.
    EXPECT_EQ(j.lines, (Lines{"a1.awake", "a1.enable", "a2.awake", "a2.enable", "c.awake", "c.enable", "bd.awake",
                              "a1.pause(false)", "a2.pause(false)", "c.pause(false)"}));
    j.clear();
    host.frame();
    // Start waits for the first frame and skips "bd" and "off". No update lines follow because
    // these probes were made without the third argument; the tests that pass true do see the
    // per-frame steps.
    EXPECT_EQ(j.lines, (Lines{"a1.start", "a2.start", "c.start"}));
}

TEST_F(Fixture, ActivationWakesInsideTheCallAndStartsBeforeTheFirstUpdate) {
    GameObject* off = nullptr;
    host.load([&](Scene& s) {
        off = s.createObject("Off");
        off->addComponent<Probe>(&j, "p", true);
        off->setActive(false);
    });
    host.frames(3);
    EXPECT_TRUE(j.lines.empty());
    off->setActive(true);
    // No frame has run since setActive, so both steps must have happened inside the call.
    EXPECT_EQ(j.lines, (Lines{"p.awake", "p.enable"}));
    j.clear();
    host.frame();
    // An ASSERT, since the two lines below index into the journal and a shorter one would be read
    // out of bounds.
    ASSERT_GE(j.lines.size(), 2u);
    EXPECT_EQ(j.lines[0], "p.start");
    EXPECT_EQ(j.lines[1], "p.fixed");
    // Deactivate and reactivate: disable/enable again, but never a second awake or start.
    j.clear();
    off->setActive(false);
    off->setActive(true);
    host.frame();
    EXPECT_EQ(j.with("p.awake").size(), 0u);
    EXPECT_EQ(j.with("p.start").size(), 0u);
    EXPECT_EQ(j.lines[0], "p.disable");
    EXPECT_EQ(j.lines[1], "p.enable");
}

TEST_F(Fixture, DisabledComponentStartsOnlyOnceEnabled) {
    Probe* p = nullptr;
    host.load([&](Scene& s) {
        p = s.createObject("A")->addComponent<Probe>(&j, "p", true);
        p->setEnabled(false);
    });
    host.frames(2);
    // Disabling a component on an active object holds back its enable and start, but not its
    // awake.
    EXPECT_EQ(j.lines, (Lines{"p.awake"}));
    p->setEnabled(true);
    EXPECT_EQ(j.lines.back(), "p.enable");
    host.frame();
    EXPECT_EQ(j.with("p.start").size(), 1u);
    EXPECT_GT(j.with("p.update").size(), 0u);
}

TEST_F(Fixture, FrameOrderWithinOneFrame) {
    Probe* p = nullptr;
    host.load([&](Scene& s) { p = s.createObject("A")->addComponent<Probe>(&j, "p", true); });
    // Uses up the start, so the journal of the next frame holds only the repeating steps. A frame
    // of 0.02 s is as long as one fixed step, which gives exactly one "p.fixed".
    host.frame(0.02);
    j.clear();
    p->startRoutine(p->ticker());
    p->startRoutine(p->endOfFrameOnce());
    host.frame(0.02);
    // A ticking routine resumes between update and late update, and one waiting for the end of the
    // frame resumes after both. The routines were started in the opposite phase of the clear, so
    // the list also shows that starting them writes nothing by itself.
    EXPECT_EQ(j.lines, (Lines{"p.fixed", "p.update", "p.tick", "p.late", "p.end-of-frame"}));
}

TEST_F(Fixture, FixedStepsFollowGameTime) {
    Journal& counts = j;
    host.load([&](Scene& s) { s.createObject("A")->addComponent<Probe>(&counts, "p", true); });
    host.advance(1.0);
    // One second of game time in fixed steps of 0.02 s makes 1.0 / 0.02 = 50.
    EXPECT_EQ(counts.with("p.fixed").size(), 50u);
    counts.clear();
    eng::Time::setTimeScale(0.5f);
    host.advance(1.0);
    // At half scale one second gives 0.5 s of game time, and 0.5 / 0.02 = 25. The margin of one
    // allows for a step falling on either side of the boundary.
    EXPECT_NEAR(static_cast<double>(counts.with("p.fixed").size()), 25.0, 1.0);
    // The scale is set through a static call and not on the fixture, so it is put back here. The
    // check above is an EXPECT, which lets this line run even when it fails.
    eng::Time::setTimeScale(1.0f);
}

// Made during an update, an object starts before that frame is drawn (a dialog shows as its
// start lays it out, never for one frame as it was built) and updates from the next frame.
TEST_F(Fixture, ObjectsCreatedDuringUpdateStartBeforeTheFrameIsDrawnAndUpdateFromTheNext) {
    int updatesOfNew = 0;
    Probe* spawner = nullptr;
    host.load([&](Scene& s) { spawner = s.createObject("Spawner")->addComponent<Probe>(&j, "s"); });
    host.frame();
    j.clear();
    bool spawned = false;
    spawner->onUpdate = [&](Probe& self) {
        // The hook runs on every update of the spawner, so without this flag each further frame
        // would create another object.
        if (spawned) return;
        spawned = true;
        GameObject* g = self.scene().createObject("New");
        auto* n = g->addComponent<Probe>(&j, "n");
        n->onUpdate = [&](Probe&) { ++updatesOfNew; };
    };
    host.frame();
    EXPECT_EQ(j.lines, (Lines{"n.awake", "n.enable", "n.start"}));
    // The new object was started within this frame but has to wait for the next one to update.
    EXPECT_EQ(updatesOfNew, 0);
    host.frame();
    EXPECT_EQ(j.lines.back(), "n.start");
    EXPECT_EQ(updatesOfNew, 1);
}

TEST_F(Fixture, InstantiateWakesTheWholeTreeInsideTheCall) {
    // The builder makes the tree under the parent it is given and returns the root, which is what
    // instantiate hands back to its caller.
    eng::Template tpl("Thing", [&](Scene& s, GameObject* parent) {
        GameObject* root = s.createObject("Thing", parent);
        root->addComponent<Probe>(&j, "root");
        GameObject* kid = s.createObject("Kid", root);
        kid->addComponent<Probe>(&j, "kid");
        EXPECT_TRUE(j.lines.empty()); // not while the tree is still being built
        return root;
    });
    GameObject* holder = nullptr;
    host.load([&](Scene& s) { holder = s.createObject("Holder"); });
    GameObject* made = host.scene().instantiate(tpl, eng::Vec3{3, 4, 0}, holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), holder);
    EXPECT_EQ(made->transform().position(), (eng::Vec3{3, 4, 0}));
    // Checked before any frame runs: the whole tree is awake and enabled when instantiate returns,
    // parent before child. Only the starts are left for the next frame.
    EXPECT_EQ(j.lines, (Lines{"root.awake", "root.enable", "kid.awake", "kid.enable"}));
    j.clear();
    host.frame();
    EXPECT_EQ(j.lines, (Lines{"root.start", "kid.start"}));
}

TEST_F(Fixture, TemplatesAreFoundByResourcePath) {
    eng::Resources::registerTemplate("Tolvane/TestThing", eng::Template("T", [](Scene& s, GameObject* p) {
        return s.createObject("T", p);
    }));
    host.load([](Scene&) {});
    EXPECT_TRUE(eng::Resources::loadTemplate("Tolvane/TestThing"));
    EXPECT_FALSE(eng::Resources::loadTemplate("Tolvane/Missing"));
    // An unknown path gives an empty template, and instantiating that gives null, so a caller can
    // pass the lookup straight on but has to check the object it gets.
    EXPECT_EQ(host.scene().instantiate(eng::Resources::loadTemplate("Tolvane/Missing")), nullptr);
}

TEST_F(Fixture, DestroyTakesEffectAtFrameEndChildrenFirstAndHandlesGoNone) {
    GameObject* parent = nullptr;
    GameObject* kid = nullptr;
    Probe* parentProbe = nullptr;
    host.load([&](Scene& s) {
        parent = s.createObject("P");
        parentProbe = parent->addComponent<Probe>(&j, "p");
        kid = s.createObject("K", parent);
        kid->addComponent<Probe>(&j, "k");
    });
    host.frame();
    j.clear();
    // The handles are taken while everything is alive. They turn false once their target is
    // destroyed, whereas the raw pointers above would be left dangling.
    eng::Ref<GameObject> parentRef = parent;
    eng::Ref<Probe> probeRef = parentProbe;
    eng::Ref<GameObject> kidRef = kid;
    bool stillThereInUpdate = false;
    parentProbe->onUpdate = [&](Probe& self) {
        // The object destroys itself from its own update, so the call can only mark it: deleting
        // it at once would pull the running probe away.
        self.scene().destroy(self.gameObject());
        self.scene().destroy(self.gameObject()); // twice is harmless
        stillThereInUpdate = static_cast<bool>(parentRef);
    };
    host.frame();
    EXPECT_TRUE(stillThereInUpdate);
    // The whole tree is disabled before any of it is destroyed, and in both passes the child goes
    // before its parent. The second destroy call adds no lines.
    EXPECT_EQ(j.lines, (Lines{"k.disable", "p.disable", "k.destroy", "p.destroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(kidRef);
    EXPECT_EQ(host.scene().objectCount(), 0u);
    // Nothing is compared after this frame; it is run so that a leftover reference to the deleted
    // objects would have a chance to show.
    host.frame();
}

TEST_F(Fixture, DelayedDestroyWaitsForGameTime) {
    GameObject* g = nullptr;
    host.load([&](Scene& s) { g = s.createObject("G"); });
    eng::Ref<GameObject> ref = g;
    host.scene().destroy(g, 1.0f);
    // The delay is 1.0 s: at 0.9 the object is still there, and at 0.9 + 0.2 = 1.1 it is gone.
    host.advance(0.9);
    EXPECT_TRUE(ref);
    host.advance(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Fixture, DestroyedComponentLeavesTheObject) {
    Probe* p = nullptr;
    GameObject* g = nullptr;
    host.load([&](Scene& s) {
        g = s.createObject("G");
        p = g->addComponent<Probe>(&j, "p");
    });
    host.frame();
    j.clear();
    eng::Ref<Probe> ref = p;
    // Destroying a component leaves its object alive, so g can still be used below. As with
    // objects, the removal is done by the end of the frame.
    host.scene().destroy(p);
    host.frame();
    EXPECT_EQ(j.lines, (Lines{"p.disable", "p.destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(g->getComponent<Probe>(), nullptr);
}

TEST_F(Fixture, AppEventsReachEnabledComponentsAndShutdownOrder) {
    host.load([&](Scene& s) {
        s.createObject("A")->addComponent<Probe>(&j, "a");
        auto* off = s.createObject("B")->addComponent<Probe>(&j, "b");
        off->setEnabled(false);
        GameObject* inactive = s.createObject("C");
        inactive->addComponent<Probe>(&j, "c");
        inactive->setActive(false);
    });
    host.frame();
    j.clear();
    host.pause(true);
    host.focus(false);
    host.pause(false);
    // Only "a" hears these: "b" is disabled and "c" sits on an inactive object.
    EXPECT_EQ(j.lines, (Lines{"a.pause(true)", "a.focus(false)", "a.pause(false)"}));
    j.clear();
    host.shutdown();
    // Shutdown sends pause and quit first, then tears the scene down. "b" was woken but never
    // enabled, so it is destroyed without a disable; "c" was never woken and gets no destroy step.
    EXPECT_EQ(j.lines, (Lines{"a.pause(true)", "a.quit", "a.disable", "a.destroy", "b.destroy"}));
}

TEST_F(Fixture, LoadingASceneReplacesTheCurrentOne) {
    host.load([&](Scene& s) { s.createObject("Old")->addComponent<Probe>(&j, "old"); });
    host.frame();
    j.clear();
    host.load([&](Scene& s) { s.createObject("New")->addComponent<Probe>(&j, "new"); });
    // Outside a frame the load is carried out inside the call, and the old scene is fully torn
    // down before the new one wakes.
    EXPECT_EQ(j.lines, (Lines{"old.disable", "old.destroy", "new.awake", "new.enable", "new.pause(false)"}));
    EXPECT_EQ(host.scene().find("Old"), nullptr);
    EXPECT_NE(host.scene().find("New"), nullptr);
}

TEST_F(Fixture, SceneLoadAskedDuringAFrameHappensAtItsEnd) {
    Probe* p = nullptr;
    host.load([&](Scene& s) { p = s.createObject("Old")->addComponent<Probe>(&j, "old", true); });
    host.frame();
    bool asked = false;
    p->onUpdate = [&](Probe&) {
        // Keeps the request to a single one, however often the update runs.
        if (asked) return;
        asked = true;
        host.engine().loadScene([&](Scene& s) { s.createObject("New"); }, "Next");
    };
    host.frame();
    EXPECT_EQ(host.scene().name(), "Next");
}

} // namespace

namespace {
TEST_F(Fixture, ExitEventsAreSentOnceBeforeTheTeardown) {
    host.load([&](Scene& s) { s.createObject("A")->addComponent<Probe>(&j, "a"); });
    host.frame();
    j.clear();
    host.engine().sendExitEvents();
    // The second call must add nothing, and neither must the shutdown below, which sends these
    // events itself when they have not gone out yet.
    host.engine().sendExitEvents();
    host.shutdown();
    EXPECT_EQ(j.lines, (Lines{"a.pause(true)", "a.quit", "a.disable", "a.destroy"}));
}
} // namespace

namespace {
// Loads another scene from inside a step that the engine runs outside a frame.
class Loader : public eng::Component {
public:
    // Each flag arms one of the hooks below, and all start false, so a Loader does nothing until a
    // test sets one. Setting it right after addComponent is early enough even for awake, because
    // nothing wakes while the scene is being built.
    bool onPause = false;
    bool onWake = false;
    bool onDestroyed = false;

protected:
    void onDestroy() override {
        // The scene asked for holds no Loader, so its own teardown asks for nothing further.
        if (onDestroyed) eng::Engine::current().loadScene([](Scene& s) { s.createObject("FromDestroy"); }, "FromDestroy");
    }
    void awake() override {
        if (onWake) eng::Engine::current().loadScene([](Scene& s) { s.createObject("FromWake"); }, "FromWake");
    }
    void onApplicationPause(bool paused) override {
        // The check on paused matters because loading a scene sends a resume to its enabled
        // components; without it the Loader would ask already on being loaded.
        if (onPause && paused) eng::Engine::current().loadScene([](Scene& s) { s.createObject("FromPause"); }, "FromPause");
    }
};

TEST_F(Fixture, ASceneLoadAskedDuringAppEventsOrWakeHappensOnceTheyEnd) {
    host.load([&](Scene& s) {
        s.createObject("A")->addComponent<Probe>(&j, "a");
        s.createObject("L")->addComponent<Loader>()->onPause = true;
        s.createObject("B")->addComponent<Probe>(&j, "b");
    });
    host.frame();
    j.clear();
    // The Loader sits between "a" and "b", so a load done at once would tear the scene down before
    // "b" heard the pause.
    host.pause(true);
    // Every component heard the pause before the old scene went away.
    EXPECT_EQ(j.lines, (Lines{"a.pause(true)", "b.pause(true)", "a.disable", "a.destroy", "b.disable", "b.destroy"}));
    EXPECT_EQ(host.scene().name(), "FromPause");

    host.load([&](Scene& s) {
        s.createObject("L")->addComponent<Loader>()->onWake = true;
        s.createObject("C")->addComponent<Probe>(&j, "c");
    });
    // The load asked for in awake is carried out before host.load returns, so the scene just built
    // has already been replaced.
    EXPECT_EQ(host.scene().name(), "FromWake");
    EXPECT_NE(host.scene().find("FromWake"), nullptr);
}

// A destroy step that asks for a scene while its own scene is torn down (by a load, at the
// frame's end, or on exit) must not pull that scene away from under the teardown.
TEST_F(Fixture, ASceneLoadAskedWhileASceneIsTornDownWaitsForTheTeardown) {
    // The Loader stands between the two probes: when its destroy step asks for a scene, "a" has
    // gone and "b" has yet to go.
    const auto withLoader = [&](Scene& s) {
        s.createObject("A")->addComponent<Probe>(&j, "a");
        s.createObject("L")->addComponent<Loader>()->onDestroyed = true;
        s.createObject("B")->addComponent<Probe>(&j, "b");
    };
    struct Case {
        const char* name;
        std::function<void()> replace;
    };
    // Three ways of replacing the scene, each asking for one that holds "Next", which the Loader's
    // later request must override.
    const Case cases[] = {
        {"load outside a frame", [&] { host.load([](Scene& s) { s.createObject("Next"); }, "Next"); }},
        {"load at a frame's end", [&] {
             host.engine().loadScene([](Scene& s) { s.createObject("Next"); }, "Next");
             host.frame();
         }},
        {"load by name", [&] {
             eng::SceneRegistry::registerScene("AfterTeardown", [](Scene& s) { s.createObject("Next"); });
             host.load(std::string("AfterTeardown"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.load(withLoader);
        host.frame();
        j.clear();
        c.replace();
        // The whole old scene got its steps, then the scene asked last came in whole.
        EXPECT_EQ(j.lines, (Lines{"a.disable", "a.destroy", "b.disable", "b.destroy"}));
        // The request made during the teardown came last, so it decides the scene that remains.
        EXPECT_EQ(host.scene().name(), "FromDestroy");
        EXPECT_NE(host.scene().find("FromDestroy"), nullptr);
    }
    // On exit nothing more is loaded.
    host.load(withLoader);
    host.frame();
    // The Loader asks for a scene during this teardown too. Nothing is compared afterwards; the
    // test only has to get through it.
    host.shutdown();
}
} // namespace

namespace {
// Destroy steps that move a child out of the dying tree (it has had its own steps: children
// go first), or make a new one inside it: all of them go, the new one with its steps, and
// nothing left in the scene points at a deleted object.
TEST_F(Fixture, ObjectsMovedOrMadeByDestroyStepsFollowTheTreeTheyEndIn) {
    struct Case {
        const char* name;
        bool movesChild;
    };
    for (const Case c : {Case{"child moved to the root", true}, Case{"child made under the dying object", false}}) {
        SCOPED_TRACE(c.name);
        GameObject* dying = nullptr;
        host.load([&](Scene& s) {
            dying = s.createObject("Dying");
            s.createObject("Kept", dying)->addComponent<Probe>(&j, "kept");
            auto* p = dying->addComponent<Probe>(&j, "dying");
            // Runs in the destroy step of the parent, after "Kept" has had its own steps. It
            // either moves that child to the root or adds a new one under the dying object.
            p->onDestroyed = [&, moves = c.movesChild](Probe& self) {
                if (moves) self.gameObject()->find("Kept")->transform().setParent(nullptr);
                else self.scene().createObject("Late", self.gameObject())->addComponent<Probe>(&j, "late");
            };
        });
        host.frame();
        host.scene().destroy(dying);
        host.frame();
        // Further frames give anything left behind time to go, or to be touched if the scene still
        // pointed at it.
        host.frames(2);
        EXPECT_EQ(host.scene().find("Dying"), nullptr);
        EXPECT_EQ(host.scene().find("Kept"), nullptr);
        EXPECT_EQ(host.scene().objectCount(), 0u);
        // Exactly one: moving the child out after its destroy step neither saves it nor gives it a
        // second one.
        EXPECT_EQ(j.with("kept.destroy").size(), 1u);
        EXPECT_EQ(j.with("late.destroy").size(), c.movesChild ? 0u : 1u);
        j.clear();
    }
}
} // namespace

namespace {
TEST_F(Fixture, AComponentReEnabledDuringUpdateStepsAgainFromTheNextFrame) {
    Probe* first = nullptr;
    Probe* later = nullptr;
    host.load([&](Scene& s) {
        first = s.createObject("First")->addComponent<Probe>(&j, "first");
        later = s.createObject("Later")->addComponent<Probe>(&j, "later", true);
    });
    host.frame();
    later->setEnabled(false);
    // "First" updates before "Later", so the component is enabled again before its own turn in the
    // same frame would come.
    first->onUpdate = [&](Probe&) { later->setEnabled(true); };
    j.clear();
    host.frame(0.01);
    // The frame brings neither an update nor a late update for it, only the enable made inside the
    // call.
    EXPECT_EQ(j.lines, (Lines{"later.enable"}));
    first->onUpdate = nullptr;
    host.frame(0.01);
    // Counted by name instead of as a full list, since two frames of 0.01 s add up to a fixed step
    // that may add its own line.
    EXPECT_EQ(j.with("later.update").size(), 1u);
    EXPECT_EQ(j.with("later.late").size(), 1u);
}
} // namespace

namespace {
// A kept tree moves into each scene loaded after it: woken and started once, its routines
// running on, its children with it; everything else goes with the old scene.
TEST_F(Fixture, AKeptObjectLivesOnThroughSceneLoadsWithItsRoutines) {
    Probe* keeper = nullptr;
    host.load([&](Scene& s) {
        GameObject* root = s.createObject("Keeper");
        keeper = root->addComponent<Probe>(&j, "k", true);
        s.createObject("Child", root)->addComponent<Probe>(&j, "kc");
        s.createObject("Other")->addComponent<Probe>(&j, "o");
    });
    // Asked from the child: the whole tree from its root is kept.
    host.scene().dontDestroyOnLoad(host.scene().find("Keeper/Child"));
    host.frame();
    // Spans several scenes: the frames below add 0.1 s three times, and the final advance of 1.0 s
    // brings the total to 1.3, past the 1.0 it waits for.
    keeper->startRoutine(keeper->waitGame(1.0));
    const eng::Ref<Probe> kept = keeper;
    j.clear();

    for (const char* name : {"Second", "Third"}) {
        SCOPED_TRACE(name);
        host.load([&](Scene& s) { s.createObject(name)->addComponent<Probe>(&j, name); });
        ASSERT_TRUE(kept);
        // The object's scene pointer has to follow the move, or it would still name the scene that
        // was torn down.
        EXPECT_EQ(host.scene().find("Keeper/Child")->scenePtr(), &host.scene());
        EXPECT_EQ(host.scene().find("Other"), nullptr);
        // "Other" is destroyed by the first load. The journal is cleared in each round, so the
        // second load must show no such line.
        EXPECT_EQ(j.with("o.destroy").size(), std::string(name) == "Second" ? 1u : 0u);
        EXPECT_TRUE(j.with("k.awake").empty());
        EXPECT_TRUE(j.with("k.destroy").empty());
        EXPECT_TRUE(j.with("kc.disable").empty());
        // The new scene's resume at load reaches the kept object too.
        EXPECT_EQ(j.with("k.pause(false)").size(), 1u);
        j.clear();
        host.frame(0.1);
        EXPECT_TRUE(j.with("k.start").empty());
        EXPECT_EQ(j.with("k.update").size(), 1u);
    }
    // One waiting for the end of a frame moves too, and ends it in the next scene.
    keeper->startRoutine(keeper->endOfFrameOnce());
    host.load([&](Scene& s) { s.createObject("Fourth"); });
    host.frame(0.1);
    EXPECT_EQ(j.with("k.end-of-frame").size(), 1u);
    host.advance(1.0);
    EXPECT_EQ(j.with("k.game-wait-done").size(), 1u);
    host.shutdown();
    // Being kept protects the tree from scene loads, not from shutdown.
    EXPECT_FALSE(kept);
}
} // namespace
