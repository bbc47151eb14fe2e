/*
 * Runs an empty object for a second and checks that it stays.
 */
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

TEST(Smoke, EmptySceneRuns) {
    eng::TestHost host;
    host.load([](eng::Scene& s) { s.createObject("A"); });
    host.advance(1.0);
    EXPECT_EQ(host.scene().objectCount(), 1u);
}
