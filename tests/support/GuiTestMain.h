#pragma once

#include "ProgramStateFixture.h"

#include <QApplication>
#include <QtTest>

// The main of a Qt Test class that drives widgets: a program state of its
// own, made before the application object and gone after it.
#define VELTRONA_GUI_TEST_MAIN(TestObject)                 \
    int main(int argc, char **argv)                        \
    {                                                      \
        veltrona::testing::ProgramStateFixture programState; \
        QApplication app(argc, argv);                      \
        TestObject test;                                   \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        return QTest::qExec(&test, argc, argv);            \
    }
