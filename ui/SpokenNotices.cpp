// The words of the screen reader's notices.
#include "SpokenNotices.h"

void TSpokenNotices::nameRevealed(const QString &name, bool last)
{
    say(revealedText(name, last));
}

void TSpokenNotices::newDraw(qsizetype count)
{
    say(newDrawText(count));
}

QString TSpokenNotices::revealedText(const QString &name, bool last)
{
    // A name of spaces alone also counts as empty; any other is spoken untrimmed.
    const QString spoken = name.trimmed().isEmpty() ? tr("empty line") : name;
    return last ? tr("%1. Every name has been drawn.").arg(spoken) : spoken;
}

QString TSpokenNotices::newDrawText(qsizetype count)
{
    // The plural count is an int, so a larger count is capped at INT_MAX instead of wrapping.
    return tr("New draw of %n name(s).", nullptr, int(qMin<qsizetype>(count, INT_MAX)));
}
