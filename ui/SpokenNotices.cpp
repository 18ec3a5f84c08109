// The words of the screen reader's notices.
#include "SpokenNotices.h"

void TSpokenNotices::nameRevealed(const QString &name, bool last)
{
    const QString spoken = name.trimmed().isEmpty() ? tr("empty line") : name;
    say(last ? tr("%1. Every name has been drawn.").arg(spoken) : spoken);
}

void TSpokenNotices::newDraw(qsizetype count)
{
    say(tr("New draw of %n name(s).", nullptr, int(qMin<qsizetype>(count, INT_MAX))));
}
