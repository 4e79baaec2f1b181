/*
 * Runs the tests inside one desktop session, which is not started when they are only listed.
 */
#include "session/session.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    std::optional<session::Session> desktop;
    if (!GTEST_FLAG_GET(list_tests)) {
        desktop.emplace();
    }
    return RUN_ALL_TESTS();
}
