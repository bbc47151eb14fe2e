/*
 * Checks the HUD widgets from the outside: each test builds a small scene inside the load
 * callback, feeds in taps, drags, keys or text, runs frames, and then reads values, click counts,
 * positions or pixels. Most scenes share one canvas helper, which makes UI units equal pixels, so
 * expected positions follow from simple sums. Injected input is read after a host frame, which the
 * tests run themselves unless the tap helper is given the host. The last test skips the canvas and
 * asks the text layout for glyph positions directly.
 */
#include "PresentationFixture.h"

#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Font.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"
#include "platform/Toggle.h"
#include "platform/VerticalLayoutGroup.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

using namespace presentation_test;
using eng::GameObject;
using eng::RectTransform;
using eng::Vec2;
using eng::Vec3;

namespace {

// A camera-space canvas whose reference size equals the 200 x 100 screen: 1 UI unit = 1 pixel.
eng::Canvas* addCanvas(eng::Scene& s) {
    GameObject* g = s.createObject("HUD");
    auto* canvas = g->addComponent<eng::Canvas>();
    canvas->setReferenceResolution({200, 100});
    return canvas;
}

// With the default anchors, `anchored` is an offset from the parent's centre with y pointing up,
// so {-80, 40} under a 200 x 100 canvas lands on pixel (20, 10). Call order sets sibling order,
// which decides both which element is on top and how layout groups place their children.
GameObject* addElement(eng::Scene& s, GameObject* parent, const char* name, Vec2 size, Vec2 anchored = {}) {
    GameObject* g = s.createObject(name, parent);
    RectTransform* rt = RectTransform::of(g);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(anchored);
    return g;
}

TEST(HudCanvas, ElementsKeepTheirScreenPlaceAsTheCameraPansAndZooms) {
    Stage stage;
    GameObject* icon = nullptr;
    stage.load([&](eng::Scene& s) {
        eng::Canvas* c = addCanvas(s);
        icon = addElement(s, c->gameObject(), "coinIcon", {10, 10}, {-80, 40});
        icon->addComponent<eng::Image>()->setColor({1, 0, 0, 1});
    });
    struct View {
        Vec3 camera;
        float size;
    };
    // The views go from the start to a pan, then a zoom out at the same place, then a pan and a
    // zoom in together, so an error in either position or scale shows up.
    const View views[] = {{{0, 0, -10}, 5}, {{12, -7, -10}, 5}, {{12, -7, -10}, 8}, {{-3, 4, -10}, 2.5f}};
    for (const View& v : views) {
        stage.camera->transform().setPosition(v.camera);
        stage.camera->setOrthographicSize(v.size);
        stage.host.frame();
        // Same pixel on screen: 20 px from the left, 10 px from the top.
        const Vec2 at = stage.camera->worldToScreen(icon->transform().position());
        EXPECT_NEAR(at.x, 20.0f, 0.01f);
        EXPECT_NEAR(at.y, 10.0f, 0.01f);
        EXPECT_EQ(stage.pixel(20, 10), kRed);
        // ... while its world position follows the camera, so world sprites can fly to it.
        const float unitsPerPixel = 2.0f * v.size / 100.0f;
        // At size 5 the view is 10 units over 100 pixels, or 0.1 units per pixel, so the icon sits
        // 8 units left of the camera and 4 above it. At size 2.5 the same pixels are 4 and 2
        // units.
        EXPECT_NEAR(icon->transform().position().x, v.camera.x - 80.0f * unitsPerPixel, 1e-3f);
        EXPECT_NEAR(icon->transform().position().y, v.camera.y + 40.0f * unitsPerPixel, 1e-3f);
    }
}

TEST(HudCanvas, AnchoredElementsFollowAResizeAndReportIt) {
    Stage stage;
    GameObject* corner = nullptr;
    GameObject* bar = nullptr;
    int resized = 0;
    stage.load([&](eng::Scene& s) {
        eng::Canvas* c = addCanvas(s);
        c->setMatchWidthOrHeight(1.0f); // height decides the scale
        corner = addElement(s, c->gameObject(), "pause", {10, 10});
        RectTransform* rt = RectTransform::of(corner);
        // Both anchors on the top right corner make the position an inset from that corner: {-10,
        // -10} puts the centre on pixel (190, 10) of a 200 x 100 screen.
        rt->setAnchors({1, 1}, {1, 1});
        rt->setAnchoredPosition({-10, -10});
        bar = addElement(s, c->gameObject(), "bar", {0, 20});
        RectTransform* b = RectTransform::of(bar);
        // Anchors spanning the full width stretch the bar, and the size delta adds to that span. A
        // delta of 0 in x therefore means exactly the canvas width, while y has no span and stays
        // 20.
        b->setAnchors({0, 0}, {1, 0});
        b->setSizeDelta({0, 20});
        b->addSizeListener([&] { ++resized; });
    });
    stage.host.frame();
    // The first layout sized the bar from nothing to the canvas width.
    EXPECT_EQ(resized, 1);
    // Cleared so that the count below covers the screen resize alone and not the first layout.
    resized = 0;
    EXPECT_NEAR(stage.camera->worldToScreen(corner->transform().position()).x, 190.0f, 0.01f);
    EXPECT_EQ(RectTransform::of(bar)->size().x, 200.0f);
    // Height decides the scale and stays 100, so one unit is still one pixel and the canvas grows
    // to 300 wide. The corner element moves to 300 - 10 = 290.
    stage.presentation->setScreenSize(300, 100);
    stage.host.frame();
    EXPECT_NEAR(stage.camera->worldToScreen(corner->transform().position()).x, 290.0f, 0.01f);
    EXPECT_NEAR(stage.camera->worldToScreen(corner->transform().position()).y, 10.0f, 0.01f);
    // The resize moves the anchor point on screen, while the offset from it is left as it was set.
    EXPECT_EQ(RectTransform::of(corner)->anchoredPosition(), (Vec2{-10, -10}));
    EXPECT_EQ(RectTransform::of(bar)->size().x, 300.0f);
    EXPECT_EQ(resized, 1);
    // A frame in which nothing changed size must not call the listener again.
    stage.host.frame();
    EXPECT_EQ(resized, 1);
}

TEST(HudCanvas, PointerGoesToTheTopmostWidgetNotTheWorldBelow) {
    Stage stage;
    eng::Button* back = nullptr;
    eng::Button* front = nullptr;
    GameObject* building = nullptr;
    GameObject* blocker = nullptr;
    int backClicks = 0;
    int frontClicks = 0;
    stage.load([&](eng::Scene& s) {
        building = s.createObject("building");
        building->addComponent<eng::SpriteRenderer>(solidSprite("red", kRed, 400));
        building->addComponent<eng::BoxCollider2D>(Vec2{20, 10});
        eng::Canvas* c = addCanvas(s);
        // In pixels, `back` covers x 70 to 130 and y 30 to 70, and `front` covers x 100 to 120 and
        // y 40 to 60. So (110, 50) is inside both buttons and (80, 50) is inside `back` alone.
        GameObject* b1 = addElement(s, c->gameObject(), "back", {60, 40});
        b1->addComponent<eng::Image>();
        back = b1->addComponent<eng::Button>();
        back->onClick().addListener([&] { ++backClicks; });
        // Later sibling: drawn above, and it takes the pointer first.
        GameObject* b2 = addElement(s, c->gameObject(), "front", {20, 20}, {10, 0});
        b2->addComponent<eng::Image>();
        front = b2->addComponent<eng::Button>();
        front->onClick().addListener([&] { ++frontClicks; });
        // The label covers x 10 to 30, so the point (20, 50) used below is on the text. With its
        // raycast target off, the pointer passes through to the building.
        blocker = addElement(s, c->gameObject(), "label", {20, 20}, {-80, 0});
        blocker->addComponent<eng::Text>("no taps")->setRaycastTarget(false);
    });
    eng::TapHelper::tapAt(stage.host, {110, 50});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    eng::TapHelper::tapAt(stage.host, {80, 50});
    EXPECT_EQ(backClicks, 1);

    // A press on a widget is no press over the world collider below it.
    eng::Input::injectPointerButton(0, true, {80, 50});
    // Hover state is read after a frame has handled the injected press.
    stage.host.frame();
    EXPECT_FALSE(building->getComponent<eng::Collider2D>()->isPointerOver());
    EXPECT_TRUE(eng::Input::pointerOverUI());
    // Releasing where the press began completes a click on `back`, which is why its count reaches
    // 2 further down.
    eng::Input::injectPointerButton(0, false, {80, 50});
    stage.host.frame();
    // Outside the widgets, or over a text that takes no pointer, the world gets it.
    for (Vec2 p : {Vec2{180, 20}, Vec2{20, 50}}) {
        eng::Input::injectPointerMove(p);
        stage.host.frame();
        EXPECT_TRUE(building->getComponent<eng::Collider2D>()->isPointerOver());
        EXPECT_FALSE(eng::Input::pointerOverUI());
    }

    // Not interactable (itself or by its canvas group): no click, but still blocks the world.
    front->setInteractable(false);
    // The tap lands where both buttons overlap. The disabled `front` still takes it, so `back`
    // must not gain a click either.
    eng::TapHelper::tapAt(stage.host, {110, 50});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 2); // one more from the press and release above
    // The button is made interactable again first, so that the canvas group alone can be what
    // stops the next click.
    front->setInteractable(true);
    // The parent of `back` is the canvas object, so the group covers both buttons.
    back->gameObject()->parent()->addComponent<eng::CanvasGroup>()->setInteractable(false);
    eng::TapHelper::tapAt(stage.host, {110, 50});
    EXPECT_EQ(frontClicks, 1);
    // Released away from the press: no click.
    back->gameObject()->parent()->getComponent<eng::CanvasGroup>()->setInteractable(true);
    eng::Input::injectPointerButton(0, true, {110, 50});
    stage.host.frame();
    // The release point (190, 90) is outside both buttons, while the press was on `front`.
    eng::Input::injectPointerButton(0, false, {190, 90});
    stage.host.frame();
    EXPECT_EQ(frontClicks, 1);
}

// A button whose press and release the game overrides, as its press-scale buttons do.
class CountingButton : public eng::Button {
public:
    int downs = 0;
    int ups = 0;
    // The base handler must still be called: clicks and the pressed look are checked on this class
    // too, and the override adds its count on top of them.
    void onPointerDown(const eng::PointerEventData& e) override {
        Button::onPointerDown(e);
        ++downs;
    }
    void onPointerUp(const eng::PointerEventData& e) override {
        Button::onPointerUp(e);
        ++ups;
    }
};

TEST(HudWidgets, OverriddenPressAndReleaseAndToggleChangesFromCode) {
    Stage stage;
    CountingButton* button = nullptr;
    eng::Toggle* toggle = nullptr;
    std::vector<bool> changes;
    int clicks = 0;
    stage.load([&](eng::Scene& s) {
        eng::Canvas* c = addCanvas(s);
        GameObject* b = addElement(s, c->gameObject(), "button", {40, 40}, {-50, 0});
        b->addComponent<eng::Image>();
        button = b->addComponent<CountingButton>();
        button->onClick().addListener([&] { ++clicks; });
        GameObject* t = addElement(s, c->gameObject(), "toggle", {40, 40}, {50, 0});
        t->addComponent<eng::Image>();
        toggle = t->addComponent<eng::Toggle>();
        GameObject* mark = addElement(s, t, "check", {20, 20});
        // The check mark is a child image whose enabled flag mirrors the toggle's state, which the
        // test reads through `graphic()`.
        toggle->setGraphic(mark->addComponent<eng::Image>());
        toggle->onValueChanged().addListener([&](bool on) { changes.push_back(on); });
    });
    eng::TapHelper::tap(stage.host, *button->gameObject());
    EXPECT_EQ(button->downs, 1);
    EXPECT_EQ(button->ups, 1);
    EXPECT_EQ(clicks, 1);

    toggle->setIsOn(false); // from code: still notifies
    toggle->setIsOn(false); // no change: quiet
    // Turns the toggle back on without a notification, so the list still holds one entry. The tap
    // that follows then flips on to off and adds the second `false`.
    toggle->setIsOnWithoutNotify(true);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_TRUE(toggle->graphic()->enabled());
    eng::TapHelper::tap(stage.host, *toggle->gameObject());
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic()->enabled());
    // The pressed look darkens the button while held.
    eng::Input::injectPointerButton(0, true, eng::TapHelper::screenPointOf(*button->gameObject()));
    stage.host.frame();
    stage.presentation->renderOffscreen();
    EXPECT_LT(button->targetGraphic()->tint().r, 1.0f);
    eng::Input::injectPointerButton(0, false, {0, 0});
    stage.host.frame();
}

// Size 60 text is drawn on a 400 x 200 screen. Colours are checked by counting pixels instead of
// comparing an image, so the exact glyph shapes do not matter.
TEST(HudWidgets, TextDrawsRichColoursAndWraps) {
    Stage stage(400, 200);
    eng::Text* text = nullptr;
    stage.load([&](eng::Scene& s) {
        eng::Canvas* c = addCanvas(s);
        // Replaces the helper's 200 x 100 reference to match this larger stage, which keeps one UI
        // unit equal to one pixel.
        c->setReferenceResolution({400, 200});
        GameObject* g = addElement(s, c->gameObject(), "txt", {400, 200});
        text = g->addComponent<eng::Text>("<color=#ff0000>RRRR</color> <color=green>GGGG</color> a<b");
        text->setFontSize(60);
        text->setAlignment(eng::TextAnchor::UpperLeft);
    });
    // Known tags vanish from the visible text, while the lone `<` in `a<b` starts no tag and
    // stays.
    EXPECT_EQ(text->visibleText(), "RRRR GGGG a<b");
    eng::Renderer& r = stage.presentation->renderOffscreen();
    auto count = [&](auto pred) {
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if (pred(r.readPixel(x, y))) ++n;
        return n;
    };
    // A pixel holds red in its top byte and green in the next. Strong red with little green counts
    // as red, so white or grey pixels match neither test.
    const int red = count([](std::uint32_t p) { return (p >> 24) > 200 && ((p >> 16) & 0xff) < 60; });
    const int green = count([](std::uint32_t p) { return (p >> 24) < 60 && ((p >> 16) & 0xff) > 100; });
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);
    // Too wide for one line at this size: it wraps, so it is taller than one line.
    EXPECT_GT(text->preferredHeight(), 100.0f);
    // The 100 pixel limit separates the two cases at font size 60: one line stays below it, and
    // two or more lines go above it.
    text->setWrap(false);
    EXPECT_LT(text->preferredHeight(), 100.0f);
}

// Expected edges are in the parent's local space with the origin at its centre, so the 50 x 100
// column runs from -25 to 25 in x and from 50 at the top to -50.
TEST(HudWidgets, LayoutGroupsPlaceChildrenInSiblingOrder) {
    Stage stage;
    GameObject* column = nullptr;
    GameObject* grid = nullptr;
    stage.load([&](eng::Scene& s) {
        eng::Canvas* c = addCanvas(s);
        column = addElement(s, c->gameObject(), "column", {50, 100});
        auto* v = column->addComponent<eng::VerticalLayoutGroup>();
        v->setSpacing(5);
        // The checks below show the order of the values: the first is the left inset of 2 and the
        // third is the top inset of 3.
        v->setPadding({2, 0, 3, 0});
        for (float h : {10.0f, 20.0f, 30.0f}) addElement(s, column, "row", {20, h});
        grid = addElement(s, c->gameObject(), "grid", {100, 100});
        auto* gl = grid->addComponent<eng::GridLayoutGroup>();
        gl->setCellSize({30, 20});
        gl->setColumnCount(3);
        // The children start at 1 x 1, and the last check shows that the grid replaces this with
        // its cell size.
        for (int i = 0; i < 5; ++i) addElement(s, grid, "cell", {1, 1});
    });
    // `localPosition` is the pivot and `rect` is measured from it, so adding the rect's lower edge
    // and the height gives the top edge whatever the pivot is.
    auto top = [](GameObject* g) { return g->transform().localPosition().y + RectTransform::of(g)->rect().y + RectTransform::of(g)->size().y; };
    auto left = [](GameObject* g) { return g->transform().localPosition().x + RectTransform::of(g)->rect().x; };
    EXPECT_FLOAT_EQ(top(column->child(0)), 50.0f - 3.0f);
    EXPECT_FLOAT_EQ(top(column->child(1)), 50.0f - 3.0f - 10.0f - 5.0f);
    // The 35 is all that lies between the padding and the second gap: the 10-high row, the first
    // gap of 5 and the 20-high row. The third row's top is therefore 50 - 3 - 35 - 5 = 7.
    EXPECT_FLOAT_EQ(top(column->child(2)), 50.0f - 3.0f - 35.0f - 5.0f);
    EXPECT_FLOAT_EQ(left(column->child(0)), -25.0f + 2.0f);
    // The row heights become 20, 30, 10. The new places are read after a frame, which lets the
    // group lay out its children again.
    column->child(0)->transform().setAsLastSibling();
    stage.host.frame();
    EXPECT_FLOAT_EQ(top(column->child(0)), 47.0f); // the 20-high row now leads
    EXPECT_EQ(RectTransform::of(column->child(0))->size().y, 20.0f);
    // Rows hang from the top: the second row's anchored y is its distance from the top.
    EXPECT_FLOAT_EQ(RectTransform::of(column->child(1))->anchoredPosition().y, -(3.0f + 20.0f + 5.0f + 15.0f));
    // Grid: 3 columns, the fourth cell starts row two.
    EXPECT_FLOAT_EQ(left(grid->child(3)), -50.0f);
    // The grid's top is at 50 and one row of 20-high cells lies above, so the second row starts at
    // 30. The third cell begins two 30-wide cells from the left edge: -50 + 60 = 10.
    EXPECT_FLOAT_EQ(top(grid->child(3)), 30.0f);
    EXPECT_FLOAT_EQ(left(grid->child(2)), 10.0f);
    EXPECT_EQ(RectTransform::of(grid->child(4))->size(), (Vec2{30, 20}));
}

// The widgets share one canvas without overlapping, so each part taps its own area. The steps
// depend on each other: the scroll offset, the focus and the typed text carry over from one check
// to the next.
TEST(HudWidgets, SliderScrollViewAndInputField) {
    Stage stage;
    eng::Slider* slider = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::InputField* field = nullptr;
    GameObject* item = nullptr;
    int itemClicks = 0;
    std::vector<std::string> ended;
    stage.load([&](eng::Scene& s) {
        eng::Canvas* c = addCanvas(s);
        // The slider covers x 50 to 150 and y 5 to 15. A tap at x 125 is (125 - 50) / 100 = 0.75
        // of the way, and 0.75 of the range 0 to 20 is 15.
        GameObject* sl = addElement(s, c->gameObject(), "slider", {100, 10}, {0, 40});
        sl->addComponent<eng::Image>();
        slider = sl->addComponent<eng::Slider>();
        slider->setRange(0, 20);
        GameObject* view = addElement(s, c->gameObject(), "view", {60, 60}, {-60, -10});
        view->addComponent<eng::Image>();
        scroll = view->addComponent<eng::ScrollRect>();
        GameObject* content = addElement(s, view, "content", {60, 200});
        RectTransform* crt = RectTransform::of(content);
        // The content is as wide as the view and hangs from its top edge, with the pivot on that
        // edge. Its anchored y is then the distance scrolled: 0 at the top and growing as the list
        // moves up.
        crt->setAnchors({0, 1}, {1, 1});
        crt->setPivot({0.5f, 1.0f});
        crt->setSizeDelta({0, 200});
        crt->setAnchoredPosition({0, 0});
        scroll->setContent(crt);
        item = addElement(s, content, "item", {50, 20});
        RectTransform::of(item)->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        RectTransform::of(item)->setAnchoredPosition({0, -15});
        item->addComponent<eng::Image>();
        item->addComponent<eng::Button>()->onClick().addListener([&] { ++itemClicks; });
        GameObject* in = addElement(s, c->gameObject(), "input", {60, 20}, {60, -30});
        in->addComponent<eng::Image>();
        field = in->addComponent<eng::InputField>();
        field->setTextComponent(addElement(s, in, "text", {60, 20})->addComponent<eng::Text>());
        field->setCharacterLimit(5);
        field->onEndEdit().addListener([&](const std::string& t) { ended.push_back(t); });
    });
    eng::TapHelper::tapAt(stage.host, {125, 10}); // three quarters along
    EXPECT_NEAR(slider->value(), 15.0f, 0.3f);
    // The drag ends 50 pixels past the slider's right end, and the value stops at the range's
    // maximum.
    eng::TapHelper::drag(stage.host, {60, 10}, {200, 10});
    EXPECT_EQ(slider->value(), 20.0f);

    // A short tap on a list item clicks it; a drag scrolls the list and clicks nothing.
    eng::TapHelper::tap(stage.host, *item);
    EXPECT_EQ(itemClicks, 1);
    // Saved before any scrolling, because the item moves with the content. The second drag starts
    // from this same point, which is still inside the view although the item has left it.
    const Vec2 onItem = eng::TapHelper::screenPointOf(*item);
    eng::TapHelper::drag(stage.host, onItem, onItem - Vec2{0, 30});
    EXPECT_EQ(itemClicks, 1);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 30.0f, 0.5f);
    // A drag of 500 asks for far more than the list can scroll, so the offset must stop exactly at
    // its limit.
    eng::TapHelper::drag(stage.host, onItem, onItem - Vec2{0, 500});
    EXPECT_EQ(scroll->content()->anchoredPosition().y, 140.0f); // content 200 - view 60
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    eng::TapHelper::tap(stage.host, *field->gameObject());
    EXPECT_TRUE(field->isFocused());
    eng::Input::injectText("hello world");
    stage.host.frame();
    EXPECT_EQ(field->text(), "hello");
    // Backspace removes the `o`, leaving `hell` with room for one more character. Of the injected
    // `<b>` only `<` fits, giving `hell<`.
    eng::Input::injectKey(eng::KeyCode::Backspace, true);
    stage.host.frame();
    eng::Input::injectKey(eng::KeyCode::Backspace, false);
    eng::Input::injectText("<b>");
    stage.host.frame();
    EXPECT_EQ(field->text(), "hell<");
    // Typed text must show as it was entered, so the field's text component does not read tags
    // such as `<b>`.
    EXPECT_FALSE(field->textComponent()->richText());
    eng::TapHelper::tapAt(stage.host, {5, 95}); // elsewhere: editing ends
    EXPECT_FALSE(field->isFocused());
    // The listener fires once, with the final text. The edits in between are not reported here.
    EXPECT_EQ(ended, std::vector<std::string>{"hell<"});
}

TEST(HudWidgets, CanvasGroupFadesAndBlocksItsSubtree) {
    Stage stage;
    eng::CanvasGroup* group = nullptr;
    GameObject* building = nullptr;
    stage.load([&](eng::Scene& s) {
        building = s.createObject("building");
        building->addComponent<eng::BoxCollider2D>(Vec2{20, 10});
        eng::Canvas* c = addCanvas(s);
        // The dialog covers x 50 to 150 and y 20 to 80, so the sampled pixel (100, 50) is inside
        // it. The building has a collider but no sprite, so it adds nothing to that pixel's
        // colour.
        GameObject* dialog = addElement(s, c->gameObject(), "dialog", {100, 60});
        group = dialog->addComponent<eng::CanvasGroup>();
        dialog->addComponent<eng::Image>()->setColor({1, 0, 0, 1});
    });
    EXPECT_EQ(stage.pixel(100, 50), kRed);
    group->setAlpha(0.5f);
    const std::uint32_t half = stage.pixel(100, 50);
    // Half of the full red value 255 is about 128, and the tolerance of 2 allows for rounding in
    // the blend.
    EXPECT_NEAR(static_cast<int>(half >> 24), 128, 2);
    // Blocking is separate from fading: the dialog is still drawn at half alpha, but the pointer
    // now reaches the collider behind it.
    group->setBlocksRaycasts(false);
    eng::Input::injectPointerMove({100, 50});
    stage.host.frame();
    EXPECT_FALSE(eng::Input::pointerOverUI());
    EXPECT_TRUE(building->getComponent<eng::Collider2D>()->isPointerOver());
}

} // namespace

TEST(HudWidgets, AWrappedLineNeverRunsPastItsBox) {
    // A mark after a space (French " :", " !") is drawn after that space, so the space counts
    // when the line decides whether the mark still fits.
    Stage stage(400, 200);
    const char* texts[] = {"Temps de collecte des impôts : -0.5s", "Bien joué ! Continue ainsi ; bravo ?",
                           "one two three four five six seven eight"};
    for (const char* t : texts) {
        // Widths go from 60 up to 318 in steps of 3, so the line breaks fall at many different
        // places in each text, including right before the spaced marks.
        for (float box = 60.0f; box <= 320.0f; box += 3.0f) {
            eng::TextLayoutParams p;
            p.text = t;
            p.fontSize = 22.0f;
            p.boxWidth = box;
            p.boxHeight = 400.0f;
            const eng::TextLayoutResult r = eng::TextLayout::layout(p);
            for (const eng::LaidGlyph& g : r.glyphs)
                EXPECT_LE(g.x + static_cast<float>(g.font->advance(g.codepoint)), box + 1.0f)
                    << "'" << t << "' in a box of " << box << " px: '" << static_cast<char>(g.codepoint)
                    << "' ends past it";
        }
    }
}
