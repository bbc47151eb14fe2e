// Tweens the engine steps on a transform channel give, frame by frame, the very bits that
// tweens built on hooks (a getter and a setter through the transform) give, through loops,
// delays, pauses, restarts, kills, relative and from tweens, real time and time scale.
#include "PresentationFixture.h"

#include "platform/Time.h"
#include "platform/Tweens.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace presentation_test;
using eng::Ease;
using eng::GameObject;
using eng::LoopType;
using eng::Transform;
using eng::TweenPtr;
using eng::Tweens;
using eng::Vec3;

namespace {

// One step of the run: the 900 frames of the test below come to 15 seconds of unscaled time.
constexpr double kFrame = 1.0 / 60.0;

// A tween on hooks: the start read when it starts, the value written through the setter.
template <class V, class Get, class Set>
TweenPtr hookTween(Transform& tr, float duration, V to, Get get, Set set) {
    auto t = std::make_shared<eng::Tween>(&tr, tr.gameObject(), duration);
    // The three closures copy this pointer, so apply reads the very ends that captureStart or
    // makeFrom has set; a pair copied into each closure would not be shared.
    auto span = std::make_shared<std::pair<V, V>>();
    // The closures are stored in the tween itself, so they hold a plain pointer to it; a shared
    // pointer there would keep the tween alive for ever.
    eng::Tween* raw = t.get();
    // Reads the relative flag when it runs, because the settings come after the tween is built. In
    // the bobbing case y starts at 0.5, so the end becomes 0.5 + 0.37 = 0.87.
    t->captureStart = [=] {
        span->first = get();
        span->second = raw->isRelative() ? span->first + to : to;
    };
    // Here the current value is the end and `to` gives the start: in the "local from" case x runs
    // from -4 to 0.25. A relative tween starts at the current value plus `to`.
    t->makeFrom = [=] {
        span->second = get();
        span->first = raw->isRelative() ? span->second + to : to;
    };
    // The order of these float operations matters, since results are compared bit for bit and an
    // equal formula may round differently. Progress is not clamped, so InBack can go behind the
    // start.
    t->apply = [=](float e, float) { set(span->first + (span->second - span->first) * e); };
    return eng::TweenEngine::current().add(t);
}

// A path on hooks: points and distances in two lists, each step scanning from the start.
TweenPtr hookPath(Transform& tr, std::vector<Vec3> points, float duration, bool local) {
    auto t = std::make_shared<eng::Tween>(&tr, tr.gameObject(), duration);
    // Distance along the path to each point: 0, 3, 7, 7 and about 11.47 for kRoute. There must be
    // at least one point, because each step reads at.back().
    std::vector<float> at;
    float sum = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) sum += (points[i] - points[i - 1]).length();
        at.push_back(sum);
    }
    // Last waypoint reported, -1 for none. It sits behind a pointer because values captured by
    // copy are const inside the lambda.
    auto last = std::make_shared<int>(-1);
    eng::Tween* raw = t.get();
    t->apply = [=, &tr](float e, float) {
        const float dist = e * at.back();
        // The strict comparison keeps a distance that falls right on a point in the segment ending
        // there: at 7 the segment is 1 and lerp gets (7 - 3) / 4 = 1. Just past 7 the scan skips
        // the empty segment between the equal points and stops at 3.
        std::size_t seg = 0;
        while (seg + 1 < points.size() && at[seg + 1] < dist) ++seg;
        Vec3 pos = points[seg];
        if (seg + 1 < points.size()) {
            const float len = at[seg + 1] - at[seg];
            // The length check avoids a division by zero, which would come up at distance 0 if the
            // first two points were equal.
            pos = len > 0.0f ? Vec3::lerp(points[seg], points[seg + 1], (dist - at[seg]) / len) : points[seg + 1];
        }
        if (local) tr.setLocalPosition(pos);
        else tr.setPosition(pos);
        // Waypoints are counted apart from the segment, with a small tolerance, so that rounding
        // does not lose a point just reached. The repeated point in kRoute makes waypoints 2 and 3
        // arrive in the same step.
        int reached = 0;
        while (reached + 1 < static_cast<int>(points.size()) && at[static_cast<std::size_t>(reached) + 1] <= dist + 1e-5f) ++reached;
        // A lower count means a new loop, a restart or a yoyo coming back: reporting then begins
        // again at 0. Dropping from 4 to 3 reports 0, 1, 2 and 3.
        if (reached < *last) *last = -1;
        while (*last < reached) raw->reachWaypoint(++*last);
    };
    return eng::TweenEngine::current().add(t);
}

Vec3 withY(Vec3 v, float y) { return {v.x, y, v.z}; }
Vec3 withX(Vec3 v, float x) { return {x, v.y, v.z}; }

// One tween in two forms: make builds either, then the same settings go on both, so a difference
// can only come from how they are built and stepped.
struct Case {
    std::string name;
    // Builds the tween on the transform, on a channel or on hooks.
    std::function<TweenPtr(Transform&, bool channel)> make;
    std::function<void(eng::Tween&)> settings;
};

// The third and fourth points are equal on purpose for the path code: they make a segment of zero
// length.
const std::vector<Vec3> kRoute = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {3, 4, 0}, {-1, 2, 0}};

std::vector<Case> cases() {
    return {
        {"bobbing local y",
         [](Transform& t, bool c) {
             return c ? Tweens::moveLocalY(t, 0.37f, 0.7f)
                      : hookTween(t, 0.7f, 0.37f, [&t] { return t.localPosition().y; },
                                  [&t](float v) { t.setLocalPosition(withY(t.localPosition(), v)); });
         },
         [](eng::Tween& t) { t.setRelative().setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo); }},
        {"local move with delay and restart loops",
         [](Transform& t, bool c) {
             const Vec3 to{1.3f, -0.7f, 0.1f};
             return c ? Tweens::moveLocal(t, to, 0.45f)
                      : hookTween(t, 0.45f, to, [&t] { return t.localPosition(); }, [&t](Vec3 v) { t.setLocalPosition(v); });
         },
         [](eng::Tween& t) { t.setDelay(0.3f).setLoops(7, LoopType::Restart); }},
        {"scale pulse",
         [](Transform& t, bool c) {
             const Vec3 to{1.4f, 1.4f, 1.4f};
             return c ? Tweens::scale(t, 1.4f, 0.12f)
                      : hookTween(t, 0.12f, to, [&t] { return t.localScale(); }, [&t](Vec3 v) { t.setLocalScale(v); });
         },
         [](eng::Tween& t) { t.setEase(Ease::OutQuad).setLoops(20, LoopType::Yoyo); }},
        {"turn",
         [](Transform& t, bool c) {
             return c ? Tweens::rotate(t, 97.0f, 1.3f)
                      : hookTween(t, 1.3f, 97.0f, [&t] { return t.localRotationZ(); }, [&t](float v) { t.setLocalRotationZ(v); });
         },
         [](eng::Tween& t) { t.setEase(Ease::OutBounce).setLoops(3, LoopType::Yoyo); }},
        {"world move from an offset",
         [](Transform& t, bool c) {
             const Vec3 to{-0.35f, 2.1f, 0.0f};
             return c ? Tweens::move(t, to, 0.9f)
                      : hookTween(t, 0.9f, to, [&t] { return t.position(); }, [&t](Vec3 v) { t.setPosition(v); });
         },
         [](eng::Tween& t) { t.setEase(Ease::InBack).setRelative().from().setLoops(4, LoopType::Yoyo); }},
        {"world x on real time",
         [](Transform& t, bool c) {
             // On real time this pair keeps moving through the frames where the test sets the time
             // scale to 0.
             return c ? Tweens::moveX(t, 2.0f, 0.5f)
                      : hookTween(t, 0.5f, 2.0f, [&t] { return t.position().x; },
                                  [&t](float v) { t.setPosition(withX(t.position(), v)); });
         },
         [](eng::Tween& t) { t.setEase(Ease::Linear).setRealTime().setLoops(-1, LoopType::Yoyo); }},
        {"local from",
         [](Transform& t, bool c) {
             return c ? Tweens::moveLocalX(t, -4.0f, 0.8f)
                      : hookTween(t, 0.8f, -4.0f, [&t] { return t.localPosition().x; },
                                  [&t](float v) { t.setLocalPosition(withX(t.localPosition(), v)); });
         },
         [](eng::Tween& t) { t.from().setEase(Ease::OutQuad).setAutoKill(false); }},
        {"value through a setter",
         [](Transform& t, bool c) {
             const auto turn = [&t](float v) { t.setLocalRotationZ(v); };
             if (c) return Tweens::value(0.3f, -41.0f, 0.6f, turn, &t, t.gameObject());
             auto hook = std::make_shared<eng::Tween>(&t, t.gameObject(), 0.6f);
             // The start is fixed at 0.3, so no captureStart is needed; an eased value of 0.5
             // gives 0.3 - 41.3 * 0.5 = -20.35.
             hook->apply = [turn](float e, float) { turn(0.3f + (-41.0f - 0.3f) * e); };
             return eng::TweenEngine::current().add(hook);
         },
         [](eng::Tween& t) { t.setEase(Ease::InOutQuad).setLoops(9, LoopType::Yoyo).setDelay(0.2f); }},
        {"world path",
         [](Transform& t, bool c) { return c ? Tweens::path(t, kRoute, 2.3f) : hookPath(t, kRoute, 2.3f, false); },
         [](eng::Tween& t) { t.setEase(Ease::Linear).setLoops(-1); }},
        {"local path",
         [](Transform& t, bool c) { return c ? Tweens::path(t, kRoute, 1.7f, true) : hookPath(t, kRoute, 1.7f, true); },
         [](eng::Tween& t) { t.setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo); }},
    };
}

// Stricter than comparing floats: 0.0f and -0.0f are equal as floats but differ here.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Gives two movers the same parent and start, one on a channel and one on hooks, and compares them
// after each frame, so a failure names the first frame where they part.
TEST(TweenChannels, StepTheSameBitsAsHooksThroughAWholeRun) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Stage st;
        GameObject* objects[2] = {};
        st.load([&](eng::Scene& s) {
            // Under a moved, turned and scaled parent, so the world setters work through it.
            GameObject* parent = s.createObject("parent");
            parent->transform().setLocalPosition({0.7f, -1.1f, 0.0f});
            parent->transform().setLocalRotationZ(33.0f);
            parent->transform().setLocalScale({1.3f, 0.8f, 1.0f});
            for (GameObject*& g : objects) {
                g = s.createObject("mover", parent);
                g->transform().setLocalPosition({0.25f, 0.5f, 0.0f});
                g->transform().setLocalScale(0.9f);
                g->transform().setLocalRotationZ(-12.0f);
            }
        });
        std::vector<int> waypoints[2];
        TweenPtr tweens[2];
        for (int i = 0; i < 2; ++i) {
            tweens[i] = c.make(objects[i]->transform(), i == 0);
            c.settings(*tweens[i]);
            tweens[i]->onWaypoint([&waypoints, i](int w) { waypoints[i].push_back(w); });
        }
        // Without these two checks the test could compare hooks with hooks and still pass.
        EXPECT_NE(tweens[0]->channel(), eng::TweenChannel::Hook);
        EXPECT_EQ(tweens[1]->channel(), eng::TweenChannel::Hook);
        // Controls come before the frame's step, so both tweens meet a change on the same frame.
        // Some tweens are over by then: the scale pulse has run its 20 * 0.12 = 2.4 s by about
        // frame 240, so restart() at 300 reaches a finished one.
        for (int frame = 0; frame < 900; ++frame) {
            for (TweenPtr& t : tweens) {
                if (frame == 50) t->pause();
                if (frame == 80) t->play();
                if (frame == 300) t->restart();
            }
            if (frame == 120) eng::Time::setTimeScale(0.5f);
            if (frame == 200) eng::Time::setTimeScale(0.0f);
            if (frame == 230) eng::Time::setTimeScale(1.7f);
            if (frame == 700)
                for (GameObject* g : objects) Tweens::kill(&g->transform(), true);
            st.host.advance(kFrame, kFrame);
            const Transform& a = objects[0]->transform();
            const Transform& b = objects[1]->transform();
            ASSERT_EQ(bits(a.localPosition().x), bits(b.localPosition().x)) << "frame " << frame;
            ASSERT_EQ(bits(a.localPosition().y), bits(b.localPosition().y)) << "frame " << frame;
            ASSERT_EQ(bits(a.localPosition().z), bits(b.localPosition().z)) << "frame " << frame;
            ASSERT_EQ(bits(a.localScale().x), bits(b.localScale().x)) << "frame " << frame;
            ASSERT_EQ(bits(a.localScale().y), bits(b.localScale().y)) << "frame " << frame;
            ASSERT_EQ(bits(a.localRotationZ()), bits(b.localRotationZ())) << "frame " << frame;
            // Equal transforms could hide a tween that ends or counts a loop on another frame, so
            // the state is compared as well.
            ASSERT_EQ(tweens[0]->isActive(), tweens[1]->isActive()) << "frame " << frame;
            ASSERT_EQ(tweens[0]->completedLoops(), tweens[1]->completedLoops()) << "frame " << frame;
        }
        // The scale is still 1.7 from frame 230, and it is set through a static call, so it is put
        // back before the next case.
        eng::Time::setTimeScale(1.0f);
        EXPECT_EQ(waypoints[0], waypoints[1]);
    }
}

} // namespace
