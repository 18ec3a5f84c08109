// What the window hands a screen reader: its notices, as the platform's accessibility bridge
// receives them.
#pragma once

#include <QAccessible>
#include <QStringList>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// While it lives, accessibility is on, as when a screen reader runs, and each notice is kept in
// place of going to the platform: a notification object that is shown (AT-SPI), or an
// announcement (UI Automation, from Qt 6.8 on).
class THeardNotices {
public:
    THeardNotices()
    {
        Heard.clear();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        FPrevious = QAccessible::installUpdateHandler(&hear);
    }
    ~THeardNotices()
    {
        QAccessible::installUpdateHandler(FPrevious);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    THeardNotices(const THeardNotices &) = delete;
    THeardNotices &operator=(const THeardNotices &) = delete;

    QStringList notices() const { return Heard; }

private:
    static void hear(QAccessibleEvent *event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            Heard.append(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
            return;
        }
#endif
        if (event->type() == QAccessible::ObjectShow) {
            QAccessibleInterface *shown = event->accessibleInterface();
            if (shown && shown->role() == QAccessible::Notification)
                Heard.append(shown->text(QAccessible::Name));
        }
    }

    static inline QStringList Heard;
    QAccessible::UpdateHandler FPrevious = nullptr;
};
