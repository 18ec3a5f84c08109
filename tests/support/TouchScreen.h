// A touch screen, as a board in front of a class has, for the widget suites.
#pragma once

#include <QPointingDevice>
#include <QTest>

// Qt's own touch events, delivered as the platform would deliver them.
inline QPointingDevice *touchScreen()
{
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}
