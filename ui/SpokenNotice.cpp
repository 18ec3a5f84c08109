// The screen reader's notices: a new notification widget for each, shown once.
#include "SpokenNotice.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    // Null passes other classes on to Qt's remaining factories; the name match is what makes the
    // cast to QWidget valid.
    if (className != QLatin1StringView(TSpokenNotice::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

} // namespace

TSpokenNotice::TSpokenNotice(QWidget *parent, const QString &text) : QWidget(parent)
{
    // The comma expression lets a static's one-time initialisation install the factory, with the
    // first notice and not again for later ones.
    static const bool installed = (QAccessible::installFactory(noticeInterface), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    setAccessibleName(text);
}

void TSpokenNotices::nameRevealed(const QString &name, bool last)
{
    const QString spoken = name.trimmed().isEmpty() ? tr("empty line") : name;
    say(last ? tr("%1. Every name has been drawn.").arg(spoken) : spoken);
}

void TSpokenNotices::newDraw(qsizetype count)
{
    say(tr("New draw of %n name(s).", nullptr, int(qMin<qsizetype>(count, INT_MAX))));
}

void TSpokenNotices::say(const QString &text)
{
    // FShown is a QPointer, so it reads null if the notice has already been destroyed with its
    // parent.
    if (FShown)
        FShown->deleteLater();
    FShown = new TSpokenNotice(FWindow, text);
    FShown->show();
}
