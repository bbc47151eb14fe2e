/*
 * Builds one small object tree per test and checks how lookups, ordering, transforms and
 * activation behave across its levels. The fixture loads the tree through a headless host and
 * keeps raw pointers into it, which the tests then move, reparent or switch on and compare with
 * hand-computed results. The matrix test goes further and recomputes each world matrix from local
 * ones after every change. Component callbacks are seen through a journal that a probe writes to.
 */
#include "Probe.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <functional>

using eng::GameObject;
using eng::Scene;
using eng::Vec3;

namespace {

struct Marker : eng::Component {};

// The tree is City with the children A, Hidden and B, in that order, and Leaf under Hidden. A,
// Hidden and B carry the tag; Leaf and B carry the marker. Hidden is switched off, so Leaf is
// inactive through its parent alone.
struct HierarchyTest : ::testing::Test {
    Journal j;
    eng::TestHost host;
    GameObject* city = nullptr;
    GameObject* hidden = nullptr;
    GameObject* leaf = nullptr;
    void SetUp() override {
        eng::Log::setStderr(false);
        host.load([&](Scene& s) {
            city = s.createObject("City");
            GameObject* a = s.createObject("A", city);
            a->setTag("House");
            hidden = s.createObject("Hidden", city);
            hidden->setTag("House");
            hidden->setActive(false);
            leaf = s.createObject("Leaf", hidden);
            leaf->addComponent<Marker>();
            GameObject* b = s.createObject("B", city);
            b->setTag("House");
            b->addComponent<Marker>();
        });
    }
};

TEST_F(HierarchyTest, PathLookupFindsInactiveChildren) {
    // A path given to an object starts at its children, while a path given to the scene starts at
    // a root's own name.
    EXPECT_EQ(city->find("Hidden/Leaf"), leaf);
    EXPECT_EQ(host.scene().find("City/Hidden/Leaf"), leaf);
    EXPECT_EQ(city->find("Hidden/Nope"), nullptr);
    EXPECT_EQ(city->find(""), nullptr);
    EXPECT_EQ(host.scene().find("City"), city);
}

TEST_F(HierarchyTest, TagSearchReturnsActiveObjectsInSceneOrder) {
    auto found = host.scene().findGameObjectsWithTag("House");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "A");
    EXPECT_EQ(found[1]->name(), "B");
    // Hidden was created between A and B, so once active it must appear at index 1 and not at the
    // end.
    hidden->setActive(true);
    found = host.scene().findGameObjectsWithTag("House");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[1]->name(), "Hidden");
}

TEST_F(HierarchyTest, ComponentSearches) {
    // The active one is found first; the inactive leaf only when asked for.
    EXPECT_EQ(host.scene().findObjectOfType<Marker>()->gameObject()->name(), "B");
    EXPECT_EQ(host.scene().findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(host.scene().findObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(city->getComponentInChildren<Marker>()->gameObject()->name(), "B");
    // Leaf wins although B is nearer to City: the search goes depth first and finishes Hidden's
    // subtree before it reaches B.
    EXPECT_EQ(city->getComponentInChildren<Marker>(true)->gameObject()->name(), "Leaf");
    EXPECT_EQ(city->getComponentsInChildren<Marker>(true).size(), 2u);
}

TEST_F(HierarchyTest, SiblingIndexIsClamped) {
    GameObject* b = city->find("B");
    // City has three children, so valid indices run from 0 to 2: -5 becomes 0 and 99 becomes 2.
    b->transform().setSiblingIndex(-5);
    EXPECT_EQ(b->transform().siblingIndex(), 0);
    b->transform().setSiblingIndex(99);
    EXPECT_EQ(b->transform().siblingIndex(), 2);
    b->transform().setAsFirstSibling();
    EXPECT_EQ(city->child(0), b);
    b->transform().setAsLastSibling();
    EXPECT_EQ(city->child(2), b);
}

TEST_F(HierarchyTest, WorldTransformsComposeThroughParents) {
    city->transform().setLocalPosition({10, 0, 0});
    city->transform().setLocalScale(Vec3{2, 2, 1});
    city->transform().setLocalRotationZ(90);
    GameObject* a = city->find("A");
    a->transform().setLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then the offset: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and shifts to (10, 2).
    const Vec3 p = a->transform().position();
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    // Setting a world position has to undo the parent's transform: the world origin is (0, 5) in
    // City's space.
    a->transform().setPosition({0, 0, 0});
    const Vec3 back = a->transform().position();
    EXPECT_NEAR(back.x, 0.0f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
    EXPECT_NEAR(a->transform().lossyScale().x, 2.0f, 1e-6f);
}

TEST_F(HierarchyTest, KeptWorldMatricesFollowEveryChangeUpTheChain) {
    using eng::Transform;
    GameObject* b = city->find("B");
    GameObject* c = host.scene().createObject("C", b);
    GameObject* other = host.scene().createObject("Other");
    // The product an uncached climb gives, in the same order, so the floats must match exactly.
    const auto climbed = [](const Transform& t) {
        // Starts from the object's own matrix and puts each parent on the left, so C gives City *
        // (B * C). Float rounding depends on that grouping; (City * B) * C could differ in the
        // last bits.
        Transform::Affine m = t.localMatrix();
        for (const Transform* p = t.parent(); p; p = p->parent()) {
            // A copy is needed because the fields of m are overwritten while later lines still
            // need the old values.
            const Transform::Affine l = m;
            const Transform::Affine q = p->localMatrix();
            m.a = q.a * l.a + q.c * l.b;
            m.b = q.b * l.a + q.d * l.b;
            m.c = q.a * l.c + q.c * l.d;
            m.d = q.b * l.c + q.d * l.d;
            m.tx = q.a * l.tx + q.c * l.ty + q.tx;
            m.ty = q.b * l.tx + q.d * l.ty + q.ty;
            m.z = q.z + l.z;
        }
        return m;
    };
    b->transform().setLocalPosition({0.3f, 0.7f, 1});
    c->transform().setLocalPosition({1.1f, -0.9f, 0.5f});
    other->transform().setLocalRotationZ(33);
    // The cases build on each other: every change acts on the state the previous one left, so
    // moving the new parent tests something only because B was put under it just before.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"the top moves", [&] { city->transform().setLocalPosition({10.1f, 3.3f, 0}); }},
        {"the top turns", [&] { city->transform().setLocalRotationZ(17.5f); }},
        {"the middle scales", [&] { b->transform().setLocalScale(Vec3{1.7f, 0.6f, 1}); }},
        {"the leaf moves", [&] { c->transform().setLocalPosition({-2.2f, 0.4f, 0}); }},
        {"the leaf moves to its world place elsewhere", [&] { c->transform().setPosition({4.4f, 5.5f, 0}); }},
        {"the middle changes parent", [&] { b->transform().setParent(&other->transform()); }},
        {"the new parent moves", [&] { other->transform().setLocalPosition({-7.3f, 1.9f, 2}); }},
        {"the middle goes back, keeping its local place", [&] { b->transform().setParent(&city->transform(), false); }},
        {"the top moves to a signed zero", [&] { city->transform().setLocalPosition({-0.0f, 0.0f, 0}); }},
    };
    for (const auto& k : cases) {
        // Read first so every matrix is kept, then change and read again.
        (void)c->transform().worldMatrix();
        k.apply();
        EXPECT_EQ(c->transform().worldMatrix(), climbed(c->transform())) << k.change;
        EXPECT_EQ(b->transform().worldMatrix(), climbed(b->transform())) << k.change;
        const Transform::Affine m = climbed(b->transform());
        // A position must equal the parent's world matrix applied to the local position, which
        // checks it apart from the object's own matrix.
        EXPECT_EQ(c->transform().position(), m.apply(c->transform().localPosition())) << k.change;
    }
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* b = city->find("B");
    auto* p = b->addComponent<Probe>(&j, "p");
    ASSERT_TRUE(p->isActiveAndEnabled());
    // Drops whatever adding the probe logged, so the exact comparison below sees the reparenting
    // alone.
    j.clear();
    b->transform().setParent(&hidden->transform());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.disable"}));
    // B's own active flag was not touched, so leaving the inactive parent is enough to enable it
    // again. Without a parent it joins the end of the root list.
    b->transform().setParent(nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(j.lines.back(), "p.enable");
    EXPECT_EQ(host.scene().roots().back(), b);
}

} // namespace
