// Notices for AT-SPI screen readers: a new notification widget for each, shown once.
#include "SpokenNotices.h"

#include <QAccessibleWidget>

namespace {

// An empty widget whose accessible role is a notification, named with its text. Screen readers
// speak a notification as soon as it appears, wherever the focus is; a second appearance of the
// same object they take for the first one again and say nothing, so each notice is a new one.
class TNotificationWidget final : public QWidget {
    Q_OBJECT

public:
    TNotificationWidget(QWidget *parent, const QString &text);
};

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(TNotificationWidget::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

TNotificationWidget::TNotificationWidget(QWidget *parent, const QString &text) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(noticeInterface), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    setAccessibleName(text);
}

} // namespace

void TSpokenNotices::say(const QString &text)
{
    if (FShown)
        FShown->deleteLater();
    FShown = new TNotificationWidget(FWindow, text);
    FShown->show();
}

#include "SpokenNotices.moc"
