// The Qt text box as a line box: its lines, read in one pass, and appends by the line box rules.
#include "Memo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

bool isLineEnd(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Calls `take` with each line of the document's raw text, the empty last one left out.
template <typename Take> void forEachLine(const QTextDocument &document, Take take)
{
    const QString text = document.toRawText();
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (isLineEnd(all[i])) {
            take(all.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (start < all.size())
        take(all.sliced(start));
}

// A name as the widget can hold it without starting a new line inside it. A carriage return is
// left out, as names files drop it; the other characters that the widget takes as a break (line
// and paragraph separators, its own frame marks) become U+FFFD, so the name stays one line.
void keepOnOneLine(QString &text)
{
    text.remove(u'\r');
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator || u == 0xFDD0 ||
            u == 0xFDD1)
            c = QChar::ReplacementCharacter;
    }
}

// The text that appending `lines` one by one adds to a text that ends finished (empty or with a
// line break) or not (in a line the user typed).
QString appendedText(bool finished, const TStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        if (finished) {
            text += line;
            text += u'\n';
        } else {
            text += u'\n';
            text += line;
            finished = line.isEmpty();
        }
    }
    keepOnOneLine(text);
    return text;
}

} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent) {}

qsizetype TMemo::count() const
{
    qsizetype n = 0;
    forEachLine(*document(), [&n](QStringView) { ++n; });
    return n;
}

QString TMemo::line(qsizetype index) const
{
    QString found;
    qsizetype n = 0;
    forEachLine(*document(), [&](QStringView l) {
        if (n++ == index)
            found = l.toString();
    });
    return found;
}

TStringList TMemo::lines() const
{
    TStringList result;
    forEachLine(*document(), [&result](QStringView l) { result.push_back(l.toString()); });
    return result;
}

bool TMemo::endsUnfinished() const
{
    const QString last = document()->lastBlock().text();
    return !last.isEmpty() && !isLineEnd(last.back());
}

void TMemo::append(QString &&line)
{
    insertAtEnd(appendedText(!endsUnfinished(), TStringList{line}));
}

void TMemo::appendLines(TStringList lines)
{
    if (lines.empty())
        return;
    if (document()->isEmpty()) {
        setPlainText(appendedText(true, lines));
        return;
    }
    insertAtEnd(appendedText(!endsUnfinished(), lines));
}

void TMemo::insertAtEnd(const QString &text)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    // The caret follows the new text and the box shows it, as after typing it.
    setTextCursor(cursor);
    ensureCursorVisible();
}
