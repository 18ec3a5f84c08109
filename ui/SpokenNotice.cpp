// The screen reader's notices: a widget that reads as a notification, shown once per notice.
#include "SpokenNotice.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(TSpokenNotice::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

} // namespace

TSpokenNotice::TSpokenNotice(QWidget *parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(noticeInterface), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TSpokenNotice::nameRevealed(const QString &name, bool last)
{
    const QString spoken = name.trimmed().isEmpty() ? tr("empty line") : name;
    say(last ? tr("%1. Every name has been drawn.").arg(spoken) : spoken);
}

void TSpokenNotice::newDraw(qsizetype count)
{
    say(tr("New draw of %n name(s).", nullptr, int(qMin<qsizetype>(count, INT_MAX))));
}

void TSpokenNotice::say(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
}
