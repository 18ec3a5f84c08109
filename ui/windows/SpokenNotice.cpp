// Notices for Windows screen readers: UI Automation notifications, which Narrator and NVDA speak.
#include "SpokenNotice.h"

#include <QAccessible>

void TSpokenNotices::say(const QString &text)
{
    // Qt raises a value change that carries text as a UI Automation notification of the control
    // that sends it (UiaRaiseNotificationEvent; before Windows 10 1709, a change of its Value
    // property). It is sent from the control that has the focus, the button just pressed, since
    // a screen reader speaks the notifications of the focused window only; the control's own
    // name and value do not change. From Qt 6.8 on, QAccessibleAnnouncementEvent says this
    // directly.
    QWidget *source = FWindow->focusWidget();
    if (!source || !source->isVisible())
        source = FWindow;
    QAccessibleValueChangeEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}
