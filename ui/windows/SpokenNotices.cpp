// Notices for Windows screen readers: UI Automation notifications, which Narrator and NVDA speak.
#include "SpokenNotices.h"

#include <QAccessible>

void TSpokenNotices::say(const QString &text)
{
    // Qt raises an announcement as a UI Automation notification of the control that sends it
    // (UiaRaiseNotificationEvent). It is sent from the control that has the focus, the button
    // just pressed, since a screen reader speaks the notifications of the focused window only;
    // the control's own name and value do not change.
    QWidget *source = FWindow->focusWidget();
    if (!source || !source->isVisible())
        source = FWindow;
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}
