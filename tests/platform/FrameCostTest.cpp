// The engine's per-frame work follows what changed: these are the cases where skipping work
// could go wrong. Steps reach exactly the classes that have them; typed look-ups answer as a
// cast would; the element under a still pointer follows moves, hides and view changes; the
// layout runs after content changes; a cached ground layer follows moves and recolouring.
#include "PresentationFixture.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/ContentSizeFitter.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UiRevision.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

using namespace presentation_test;

std::vector<std::string> g_steps;

// Has the three steps.
class Stepper : public eng::Component {
public:
    std::string name;
protected:
    void update() override { g_steps.push_back(name + ".update"); }
    void fixedUpdate() override { g_steps.push_back(name + ".fixed"); }
    void lateUpdate() override { g_steps.push_back(name + ".late"); }
};
// Inherits the steps without declaring them again.
class InheritedStepper : public Stepper {};
// Only a late step.
class LateOnly : public eng::Component {
public:
    std::string name;
protected:
    void lateUpdate() override { g_steps.push_back(name + ".late"); }
};
// No step at all.
class Idle : public eng::Component {};
// A class that is not a component, as a component class may also derive from.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
class TaggedIdle : public Idle, public Tagged {};
// A final class cannot be probed for its steps: it gets them all.
class FinalStepper final : public eng::Component {
public:
    int updates = 0;
protected:
    void update() override { ++updates; }
};

TEST(FrameCostTest, StepsReachTheClassesThatHaveThemInCreationOrder)
{
    eng::TestHost host;
    FinalStepper* final = nullptr;
    host.load([&](eng::Scene& s) {
        eng::GameObject* g = s.createObject("g");
        g->addComponent<Idle>();
        g->addComponent<Stepper>()->name = "a";
        g->addComponent<LateOnly>()->name = "b";
        g->addComponent<InheritedStepper>()->name = "c";
        final = g->addComponent<FinalStepper>();
    });
    host.frame();
    g_steps.clear();
    host.frame(0.02);
    const std::vector<std::string> want{"a.fixed", "c.fixed", "a.update", "c.update", "a.late", "b.late", "c.late"};
    EXPECT_EQ(g_steps, want);
    EXPECT_GE(final->updates, 1);

    // A component destroyed in a frame leaves the lists; the others keep their order.
    host.scene().destroy(host.scene().find("g")->getComponent<InheritedStepper>());
    host.frame(0.02);
    g_steps.clear();
    host.frame(0.02);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"a.fixed", "a.update", "a.late", "b.late"}));
}

TEST(FrameCostTest, TypedLookUpsAnswerAsACastWould)
{
    eng::TestHost host;
    host.load([](eng::Scene& s) {
        eng::GameObject* g = s.createObject("g");
        g->addComponent<Idle>();
        g->addComponent<InheritedStepper>()->name = "first";
        g->addComponent<Stepper>()->name = "second";
        g->addComponent<TaggedIdle>();
    });
    eng::GameObject* g = host.scene().find("g");
    // Asked twice: once answered by the cast, then by the memo.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(g->getComponent<Stepper>(), nullptr);
        EXPECT_EQ(g->getComponent<Stepper>()->name, "first");
        EXPECT_EQ(g->getComponents<Stepper>().size(), 2u);
        EXPECT_EQ(g->getComponents<Idle>().size(), 2u);
        EXPECT_EQ(g->getComponent<LateOnly>(), nullptr);
        ASSERT_NE(g->getComponent<Tagged>(), nullptr);
        EXPECT_EQ(g->getComponent<Tagged>()->tag, 7);
        EXPECT_EQ(host.scene().findObjectsOfType<Stepper>().size(), 2u);
    }
    host.scene().destroy(g->getComponent<InheritedStepper>());
    host.frame();
    EXPECT_EQ(g->getComponent<Stepper>()->name, "second");
}

// A 200x100 screen with one button-sized image in a canvas; the pointer rests on its centre.
struct UnderPointer : ::testing::Test {
    Stage stage;
    eng::GameObject* widget = nullptr;
    eng::Canvas* canvas = nullptr;
    void SetUp() override
    {
        stage.load([this](eng::Scene& s) {
            canvas = s.createObject("HUD")->addComponent<eng::Canvas>();
            canvas->setReferenceResolution({200.0f, 100.0f});
            widget = s.createObject("Button", canvas->gameObject());
            eng::RectTransform* rt = eng::RectTransform::of(widget);
            rt->setSizeDelta({20.0f, 20.0f});
            rt->setAnchoredPosition({0.0f, 0.0f});
            widget->addComponent<eng::Image>();
        });
        eng::Input::injectPointerMove({100.0f, 50.0f});
        stage.host.frames(2);
    }
    bool hit() { return eng::Input::uiObjectUnderPointer() == widget; }
};

TEST_F(UnderPointer, FollowsTheUiAndTheViewWhileThePointerRests)
{
    ASSERT_TRUE(hit());
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    eng::RectTransform* rt = eng::RectTransform::of(widget);
    const std::vector<Change> changes{
        {"moved away", [&] { rt->setAnchoredPosition({60.0f, 0.0f}); }, [&] { rt->setAnchoredPosition({0.0f, 0.0f}); }},
        {"pivot moved off it", [&] { rt->setPivot({-1.0f, -1.0f}); }, [&] { rt->setPivot({0.5f, 0.5f}); }},
        {"hidden", [&] { widget->setActive(false); }, [&] { widget->setActive(true); }},
        {"graphic disabled", [&] { widget->getComponent<eng::Image>()->setEnabled(false); },
         [&] { widget->getComponent<eng::Image>()->setEnabled(true); }},
        {"no raycast target", [&] { widget->getComponent<eng::Image>()->setRaycastTarget(false); },
         [&] { widget->getComponent<eng::Image>()->setRaycastTarget(true); }},
        {"group stops raycasts", [&] { canvas->gameObject()->addComponent<eng::CanvasGroup>()->setBlocksRaycasts(false); },
         [&] { stage.host.scene().destroy(canvas->gameObject()->getComponent<eng::CanvasGroup>()); }},
        {"world canvas moved", [&] {
             canvas->setMode(eng::CanvasMode::WorldSpace);
             canvas->transform().setPosition({8.0f, 0.0f, 0.0f});
         },
         [&] { canvas->setMode(eng::CanvasMode::CameraSpace); }},
    };
    for (const Change& c : changes) {
        c.apply();
        stage.host.frames(2);
        EXPECT_FALSE(hit()) << c.what;
        c.undo();
        stage.host.frames(2);
        EXPECT_TRUE(hit()) << "after undoing " << c.what;
    }
}

TEST_F(UnderPointer, ALaterSiblingOnTopTakesThePointer)
{
    eng::GameObject* cover = stage.host.scene().createObject("Cover", canvas->gameObject());
    eng::RectTransform::of(cover)->setSizeDelta({40.0f, 40.0f});
    cover->addComponent<eng::Image>();
    stage.host.frames(2);
    EXPECT_EQ(eng::Input::uiObjectUnderPointer(), cover);
    cover->transform().setAsFirstSibling();
    stage.host.frames(2);
    EXPECT_TRUE(hit());
}

// Changes away from the pointer keep the last hit test, so one that brings a later element
// onto the pointer from away must still be seen, and so must its way back.
TEST_F(UnderPointer, AnElementArrivingFromAwayTakesThePointer)
{
    eng::GameObject* holder = stage.host.scene().createObject("Holder", canvas->gameObject());
    eng::RectTransform::of(holder)->setSizeDelta({10.0f, 10.0f});
    eng::GameObject* cover = stage.host.scene().createObject("Cover", holder);
    eng::RectTransform* rt = eng::RectTransform::of(cover);
    rt->setSizeDelta({10.0f, 10.0f});
    rt->setAnchoredPosition({60.0f, 0.0f});
    cover->addComponent<eng::Image>();
    stage.host.frames(2);
    ASSERT_TRUE(hit());
    struct Arrival {
        const char* how;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    const std::vector<Arrival> arrivals{
        {"moved onto it", [&] { rt->setAnchoredPosition({0.0f, 0.0f}); }, [&] { rt->setAnchoredPosition({60.0f, 0.0f}); }},
        {"grown over it", [&] { rt->setSizeDelta({200.0f, 200.0f}); }, [&] { rt->setSizeDelta({10.0f, 10.0f}); }},
        {"scaled over it", [&] { cover->transform().setLocalScale(20.0f); }, [&] { cover->transform().setLocalScale(1.0f); }},
        {"carried by its parent", [&] { eng::RectTransform::of(holder)->setAnchoredPosition({-60.0f, 0.0f}); },
         [&] { eng::RectTransform::of(holder)->setAnchoredPosition({0.0f, 0.0f}); }},
    };
    for (const Arrival& a : arrivals) {
        a.apply();
        stage.host.frames(1);
        EXPECT_EQ(eng::Input::uiObjectUnderPointer(), cover) << a.how;
        a.undo();
        stage.host.frames(1);
        EXPECT_TRUE(hit()) << "after undoing " << a.how;
    }
    // A world object made, moved and destroyed keeps the widget under the pointer.
    eng::GameObject* car = stage.host.scene().createObject("Car");
    car->addComponent<eng::SpriteRenderer>();
    car->transform().setPosition({0.0f, 0.0f, 0.0f});
    stage.host.frames(1);
    EXPECT_TRUE(hit());
    stage.host.scene().destroy(car);
    stage.host.frames(1);
    EXPECT_TRUE(hit());
}

TEST_F(UnderPointer, LayoutFollowsTextAndPutsBackWhatAGroupPlaces)
{
    // A row that fits its text; the text grows and the row with it.
    eng::GameObject* row = stage.host.scene().createObject("Row", canvas->gameObject());
    eng::RectTransform::of(row)->setSizeDelta({10.0f, 10.0f});
    auto* fitter = row->addComponent<eng::ContentSizeFitter>();
    fitter->setFitWidth(true);
    auto* text = row->addComponent<eng::Text>("ab");
    stage.host.frames(2);
    const float narrow = eng::RectTransform::of(row)->size().x;
    text->setText("abcdefghijkl");
    stage.host.frames(1);
    EXPECT_GT(eng::RectTransform::of(row)->size().x, narrow);

    // A child a layout group places is put back when something else moves it.
    eng::GameObject* list = stage.host.scene().createObject("List", canvas->gameObject());
    eng::RectTransform::of(list)->setSizeDelta({100.0f, 20.0f});
    list->addComponent<eng::HorizontalLayoutGroup>();
    eng::GameObject* item = stage.host.scene().createObject("Item", list);
    eng::RectTransform::of(item)->setSizeDelta({10.0f, 10.0f});
    stage.host.frames(2);
    const eng::Vec3 placed = item->transform().localPosition();
    item->transform().setLocalPosition(placed + eng::Vec3{30.0f, 5.0f, 0.0f});
    stage.host.frames(1);
    EXPECT_EQ(item->transform().localPosition(), placed);
}

TEST(FrameCostTest, ACachedStaticLayerFollowsMovesAndLooks)
{
    Stage stage;
    eng::SpriteRenderer* tile = nullptr;
    stage.load([&](eng::Scene& s) {
        for (int x = -2; x <= 2; ++x) {
            eng::GameObject* g = s.createObject("Tile");
            g->transform().setPosition({static_cast<float>(x) * 1.0f, 0.0f, 0.0f});
            auto* r = g->addComponent<eng::SpriteRenderer>(solidSprite("layer-green", kGreen));
            r->setStatic(true);
            if (x == 0) tile = r;
        }
        // A moving one above the static run.
        eng::GameObject* top = s.createObject("Top");
        top->transform().setPosition({-8.0f, 3.0f, 0.0f});
        top->addComponent<eng::SpriteRenderer>(solidSprite("layer-red", kRed))->setSortingOrder(5);
    });
    // Tiles meet without a seam: 10 px each from pixel 75 to 125.
    for (int x = 75; x < 125; ++x) EXPECT_EQ(stage.pixel(x, 50), kGreen) << x;
    EXPECT_EQ(stage.pixel(20, 20), kRed);
    EXPECT_EQ(stage.pixel(130, 50), kBlack);
    // Drawn again from the cache, then after a move and a recolour.
    EXPECT_EQ(stage.pixel(100, 50), kGreen);
    tile->transform().setPosition({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(stage.pixel(100, 50), kBlack);
    EXPECT_EQ(stage.pixel(100, 30), kGreen);
    tile->setColor(eng::Color{1.0f, 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(stage.pixel(100, 30), 0x008000ffu);
    // The camera moves: the layer is drawn for the new view.
    stage.camera->transform().setPosition({1.0f, 0.0f, -10.0f});
    EXPECT_EQ(stage.pixel(115, 50), kBlack);
    EXPECT_EQ(stage.pixel(114, 50), kGreen);
}

} // namespace

// A step that acts once a second of level time, as the game's cycles do; the idle one says
// when it next has something to do, the plain one is asked every frame.
class SecondTicker : public eng::Component {
public:
    bool idles = false;
    int next = 0;
    std::vector<std::uint64_t> acted;
    int calls = 0;
protected:
    void update() override
    {
        ++calls;
        const float now = eng::Time::timeSinceLevelLoad();
        if (now >= static_cast<float>(next)) {
            next = static_cast<int>(std::floor(now)) + 1;
            acted.push_back(eng::Time::frameCount());
        }
        if (idles) idleUpdateUntil(next);
    }
};

TEST(FrameCostTest, IdleStepsActInTheSameFramesAsStepsAskedEveryFrame)
{
    Stage stage;
    eng::TestHost& host = stage.host;
    SecondTicker* plain = nullptr;
    SecondTicker* idle = nullptr;
    stage.load([&](eng::Scene& s) {
        plain = s.createObject("plain")->addComponent<SecondTicker>();
        idle = s.createObject("idle")->addComponent<SecondTicker>();
        idle->idles = true;
    });
    // Early on, and again a day and more into the level, where float level times round to
    // milliseconds: odd frame lengths land just before and just after each second.
    for (const double jump : {0.0, 90000.0}) {
        if (jump > 0.0) host.frame(jump);
        for (const double dt : {1.0 / 60.0, 0.0173, 0.25, 0.999}) host.advance(3.0, dt);
    }
    EXPECT_EQ(idle->acted, plain->acted);
    EXPECT_LT(idle->calls * 4, plain->calls);

    // Woken, disabled and enabled again, or in a frame with a press: asked again at once.
    const int before = idle->calls;
    idle->wakeUpdate();
    host.frame(0.001);
    EXPECT_EQ(idle->calls, before + 1);
    idle->setEnabled(false);
    host.frame(0.001);
    EXPECT_EQ(idle->calls, before + 1);
    idle->setEnabled(true);
    host.frame(0.001);
    EXPECT_EQ(idle->calls, before + 2);
    eng::Input::injectPointerButton(0, true, {5.0f, 5.0f});
    host.frame(0.001);
    EXPECT_EQ(idle->calls, before + 3);
    eng::Input::injectPointerButton(0, false, {5.0f, 5.0f});
    host.frame(0.001);
    EXPECT_EQ(idle->calls, before + 4);
    host.frame(0.001);
    EXPECT_EQ(idle->calls, before + 4);
    // A key going down asks too (a key the step may poll); its release does not.
    eng::Input::injectKey(eng::KeyCode::P, true);
    host.frame(0.001);
    EXPECT_EQ(idle->calls, before + 5);
    eng::Input::injectKey(eng::KeyCode::P, false);
    host.frame(0.001);
    EXPECT_EQ(idle->calls, before + 5);
    EXPECT_EQ(idle->acted, plain->acted);
}

// Changes made inside a canvas lay out that canvas by the next frame: once laid out, a layout
// of every canvas moves nothing more, whichever way the change was made.
TEST_F(UnderPointer, EveryKindOfChangeInsideACanvasLaysItOut)
{
    eng::Scene& scene = stage.host.scene();
    // A second canvas, world-space under a world object, with a nested canvas: the list sits
    // in the nested one.
    eng::GameObject* carrier = scene.createObject("Carrier");
    auto* world = scene.createObject("World", carrier)->addComponent<eng::Canvas>();
    world->setMode(eng::CanvasMode::WorldSpace);
    eng::RectTransform::of(world->gameObject())->setSizeDelta({100.0f, 100.0f});
    auto* nested = scene.createObject("Nested", world->gameObject())->addComponent<eng::Canvas>();
    eng::RectTransform::of(nested->gameObject())->setSizeDelta({100.0f, 100.0f});
    eng::GameObject* list = scene.createObject("List", nested->gameObject());
    eng::RectTransform::of(list)->setSizeDelta({100.0f, 20.0f});
    list->addComponent<eng::HorizontalLayoutGroup>();
    auto* fitter = list->addComponent<eng::ContentSizeFitter>();
    fitter->setFitWidth(true);
    std::vector<eng::GameObject*> items;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* item = scene.createObject("Item", list);
        eng::RectTransform::of(item)->setSizeDelta({10.0f + 5.0f * static_cast<float>(i), 10.0f});
        items.push_back(item);
    }
    eng::GameObject* label = scene.createObject("Label", list);
    auto* labelFit = label->addComponent<eng::ContentSizeFitter>();
    labelFit->setFitWidth(true);
    auto* text = label->addComponent<eng::Text>("a");
    // A fitted row inside the list, with a fitted label of its own: its words move two levels.
    eng::GameObject* inner = scene.createObject("Inner", list);
    inner->addComponent<eng::HorizontalLayoutGroup>();
    inner->addComponent<eng::ContentSizeFitter>()->setFitWidth(true);
    eng::GameObject* deep = scene.createObject("Deep", inner);
    deep->addComponent<eng::ContentSizeFitter>()->setFitWidth(true);
    auto* deepText = deep->addComponent<eng::Text>("b");
    stage.host.frames(2);

    const auto placed = [&] {
        std::vector<float> out{eng::RectTransform::of(list)->size().x};
        for (eng::Transform* c : list->transform().children()) out.push_back(c->localPosition().x);
        return out;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"text grown", [&] { text->setText("a much longer label"); }},
        {"deep text grown", [&] { deepText->setText("words two levels down"); }},
        {"deep text font", [&] { deepText->setFontSize(30.0f); }},
        {"item hidden", [&] { items[0]->setActive(false); }},
        {"item shown", [&] { items[0]->setActive(true); }},
        {"item resized", [&] { eng::RectTransform::of(items[1])->setSizeDelta({40.0f, 10.0f}); }},
        {"item moved to the front", [&] { items[2]->transform().setAsFirstSibling(); }},
        {"item added", [&] { eng::RectTransform::of(scene.createObject("Extra", list))->setSizeDelta({7.0f, 7.0f}); }},
        {"item destroyed", [&] { scene.destroy(items[1]); }},
        {"item moved off its place", [&] { items[0]->transform().setLocalPosition({55.0f, 3.0f, 0.0f}); }},
        {"group disabled", [&] { list->getComponent<eng::HorizontalLayoutGroup>()->setEnabled(false); }},
        {"group enabled", [&] { list->getComponent<eng::HorizontalLayoutGroup>()->setEnabled(true); }},
        {"carrier hidden and shown", [&] {
             carrier->setActive(false);
             text->setText("hidden words");
             carrier->setActive(true);
         }},
    };
    for (const Change& c : changes) {
        c.apply();
        // A destroy takes effect at the end of its frame, so its layout comes a frame later.
        stage.host.frames(2);
        const std::vector<float> after = placed();
        // Every canvas laid out again from scratch.
        eng::detail::layoutChanged();
        eng::Canvas::forceUpdateCanvases();
        EXPECT_EQ(placed(), after) << c.what;
    }
}
