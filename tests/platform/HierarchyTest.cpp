#include "Probe.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

using eng::GameObject;
using eng::Scene;
using eng::Vec3;

namespace {

struct Marker : eng::Component {};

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
    EXPECT_EQ(city->getComponentInChildren<Marker>(true)->gameObject()->name(), "Leaf");
    EXPECT_EQ(city->getComponentsInChildren<Marker>(true).size(), 2u);
}

TEST_F(HierarchyTest, SiblingIndexIsClamped) {
    GameObject* b = city->find("B");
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
    const Vec3 p = a->transform().position();
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    a->transform().setPosition({0, 0, 0});
    const Vec3 back = a->transform().position();
    EXPECT_NEAR(back.x, 0.0f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
    EXPECT_NEAR(a->transform().lossyScale().x, 2.0f, 1e-6f);
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* b = city->find("B");
    auto* p = b->addComponent<Probe>(&j, "p");
    ASSERT_TRUE(p->isActiveAndEnabled());
    j.clear();
    b->transform().setParent(&hidden->transform());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.disable"}));
    b->transform().setParent(nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(j.lines.back(), "p.enable");
    EXPECT_EQ(host.scene().roots().back(), b);
}

} // namespace
