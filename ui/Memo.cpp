// The Qt text box as a line box: its lines, read in one pass, and appends by the line box rules.
#include "Memo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMimeData>
#include <QScrollBar>
#include <QScroller>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

bool isLineEnd(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// A character that the widget takes as a line break, or as the mark of a frame.
bool breaksLine(QChar c)
{
    const char16_t u = c.unicode();
    return u == QChar::LineSeparator || u == QChar::ParagraphSeparator || u == 0xFDD0 ||
           u == 0xFDD1;
}

// Names as the widget can hold them without starting a new line inside one: in text that holds
// each name followed by '\n', a carriage return is left out, as names files drop it, and the
// other characters that break a line become U+FFFD. Returns whether anything had to change.
bool keepOnOneLine(QString &text)
{
    const QStringView all(text);
    if (std::none_of(all.begin(), all.end(), [](QChar c) { return c == u'\r' || breaksLine(c); }))
        return false;
    text.remove(u'\r');
    std::replace_if(text.begin(), text.end(), breaksLine, QChar(QChar::ReplacementCharacter));
    return true;
}

// The text that appending `lines` one by one adds to a text that ends finished (empty or with a
// line break) or not (in a line the user typed), before it is made fit for the widget.
QString appendedText(bool finished, const TStringList &lines)
{
    if (finished)
        return Utf8Text(lines.joined());
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        if (finished) {
            text += line;
            text += u'\n';
        } else {
            text += u'\n';
            text += line;
            finished = line.isEmpty();
        }
    }
    return text;
}

// The longest run of characters without a space that the box wraps at word boundaries. Qt looks
// for the end of the word afresh for every display line it breaks one into, so a run of n
// characters costs time in n squared (doc/performance.md, "A very long line").
constexpr qsizetype LongestWrappedWord = 4096;

// The longest first line that the caret is placed at the start of.
constexpr int LongestCaretLine = 1 << 16;

bool hasLongerWord(QStringView text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWrappedWord)
            return true;
    }
    return false;
}

} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, [this] { FLines.reset(); });
    // On a touch screen one finger scrolls, with the momentum of a phone, and two fingers zoom.
    // The box takes the touches itself: Qt would otherwise turn them into a mouse's, and a
    // finger dragged over the text would select it. A mouse still selects as before.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

bool TMemo::event(QEvent *event)
{
    // QScroller works in pixels; the box's vertical scroll bar counts lines.
    switch (event->type()) {
    case QEvent::ScrollPrepare: {
        auto &prepare = static_cast<QScrollPrepareEvent &>(*event);
        const QScrollBar &across = *horizontalScrollBar(), &down = *verticalScrollBar();
        const int line = lineHeight();
        prepare.setViewportSize(viewport()->size());
        prepare.setContentPosRange(QRectF(0, 0, across.maximum(), qreal(down.maximum()) * line));
        prepare.setContentPos(QPointF(across.value(), qreal(down.value()) * line));
        prepare.accept();
        return true;
    }
    case QEvent::Scroll: {
        const QPointF at = static_cast<QScrollEvent &>(*event).contentPos();
        horizontalScrollBar()->setValue(qRound(at.x()));
        verticalScrollBar()->setValue(qRound(at.y() / lineHeight()));
        return true;
    }
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

bool TMemo::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touched(static_cast<QTouchEvent &>(*event));
    default:
        return QPlainTextEdit::viewportEvent(event);
    }
}

bool TMemo::touched(QTouchEvent &touch)
{
    const QList<QEventPoint> &points = touch.points();
    if (touch.type() == QEvent::TouchBegin)
        FTouchMoved = false;
    // A pinch is measured from where the fingers were when the second came down.
    if (points.size() != 2 || touch.type() != QEvent::TouchUpdate)
        FPinchApart = 0;
    if (points.size() == 2 && touch.type() == QEvent::TouchUpdate)
        pinched(points[0], points[1]);
    if (points.size() != 1 || touch.type() == QEvent::TouchCancel) {
        FTouchMoved = true;
    } else {
        const QEventPoint &point = points.front();
        if ((point.position() - point.pressPosition()).manhattanLength() >=
            QApplication::startDragDistance())
            FTouchMoved = true;
        if (touch.type() == QEvent::TouchEnd && !FTouchMoved) {
            setFocus(Qt::MouseFocusReason);
            setTextCursor(cursorForPosition(point.position().toPoint()));
        }
    }
    touch.accept();
    return true;
}

void TMemo::pinched(const QEventPoint &first, const QEventPoint &second)
{
    const qreal apart = QLineF(first.position(), second.position()).length();
    if (FPinchApart <= 0) {
        FPinchApart = apart;
        FPinchFrom = FZoom;
        return;
    }
    // Nearest on a scale of ratios, where each step is a ratio to the next.
    const double wanted = std::log(Zooms[FPinchFrom] * apart / FPinchApart);
    const auto nearest =
        std::min_element(std::begin(Zooms), std::end(Zooms), [wanted](double a, double b) {
            return std::abs(std::log(a) - wanted) < std::abs(std::log(b) - wanted);
        });
    zoomTo(int(nearest - std::begin(Zooms)));
}

int TMemo::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        wrapLongWordsAnywhere(source->text());
    QPlainTextEdit::insertFromMimeData(source);
}

void TMemo::wrapLongWordsAnywhere(QStringView added)
{
    // Past such a word, the box breaks lines anywhere, as it breaks that word anyway: the lines of
    // the text are the same, only where they fold on screen may differ. It is decided before the
    // text goes in, since the box lays out the line that holds the caret at once.
    if (wordWrapMode() != QTextOption::WrapAnywhere && hasLongerWord(added))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

qsizetype TMemo::count() const
{
    return lines().size();
}

QString TMemo::line(qsizetype index) const
{
    return lines()[index];
}

TStringList TMemo::lines() const
{
    if (!FLines) {
        // The document keeps its own line ends; as line feeds, its raw text is a list's text.
        QString text = document()->toRawText();
        std::replace_if(text.begin(), text.end(), isLineEnd, QChar(u'\n'));
        FLines = TStringList::fromLines(text.toUtf8());
    }
    return *FLines;
}

bool TMemo::endsUnfinished() const
{
    const QString last = document()->lastBlock().text();
    return !last.isEmpty() && !isLineEnd(last.back());
}

void TMemo::append(QUtf8StringView line)
{
    TStringList one;
    one.append(line);
    insertAtEnd(one);
}

void TMemo::appendLines(TStringList lines)
{
    if (lines.empty())
        return;
    if (document()->isEmpty()) {
        QString text = appendedText(true, lines);
        const bool changed = keepOnOneLine(text);
        wrapLongWordsAnywhere(text);
        // Into the document itself: the box's own setPlainText would then ask for the caret's
        // place, which lays out the first line once more, at a width the box may not have yet.
        document()->setPlainText(text);
        // The caret starts at the start of the list, as in a file just opened, and a screen
        // reader reads the first name there. Placing it lays out its line, so that waits for the
        // box to be shown at its width; and Qt then reads the whole line again, seconds for a
        // line of millions of characters, so after such a line the caret stays at the end.
        if (document()->firstBlock().length() <= LongestCaretLine)
            caretToStartWhenShown();
        // Text that had nothing to change is the list's own lines, each a line of the document,
        // so the box need not read them back for the first draw.
        if (!changed)
            FLines = std::move(lines);
        return;
    }
    insertAtEnd(lines);
}

void TMemo::insertAtEnd(const TStringList &lines)
{
    QString text = appendedText(!endsUnfinished(), lines);
    keepOnOneLine(text);
    wrapLongWordsAnywhere(text);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    // The caret follows the new text and the box shows it, as after typing it.
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TMemo::caretToStartWhenShown()
{
    if (isVisible())
        moveCursor(QTextCursor::Start);
    else
        FCaretToStart = true;
}

void TMemo::showEvent(QShowEvent *event)
{
    if (std::exchange(FCaretToStart, false))
        moveCursor(QTextCursor::Start);
    QPlainTextEdit::showEvent(event);
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+plus is Ctrl+= on keyboards that need Shift for the plus sign.
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->matches(QKeySequence::ZoomIn) || (control && event->key() == Qt::Key_Equal))
        zoomBy(1);
    else if (event->matches(QKeySequence::ZoomOut))
        zoomBy(-1);
    else if (control && event->key() == Qt::Key_0)
        zoomTo(DesignZoom);
    else
        QPlainTextEdit::keyPressEvent(event);
}

void TMemo::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A wheel turns in notches of 120; a touchpad sends smaller deltas, gathered up to a notch.
    static constexpr int Notch = 120;
    FWheel += event->angleDelta().y();
    const int steps = FWheel / Notch;
    FWheel -= steps * Notch;
    zoomBy(steps);
    event->accept();
}

void TMemo::zoomBy(int steps)
{
    zoomTo(std::clamp(FZoom + steps, 0, int(std::size(Zooms)) - 1));
}

void TMemo::zoomTo(int step)
{
    if (FDesignPixels == 0)
        FDesignPixels = font().pixelSize();
    if (step == FZoom)
        return;
    FZoom = step;
    QFont zoomed = font();
    zoomed.setPixelSize(qRound(FDesignPixels * Zooms[step]));
    setFont(zoomed);
    // Where the caret is stays in view. In the result box it stands after the name revealed
    // last, on the empty line that the name's line break leaves: there the name itself stays in
    // view, at the top if the two do not fit together.
    ensureCursorVisible();
    const QTextCursor caret = textCursor();
    if (caret.atEnd() && caret.block().text().isEmpty() && caret.block().previous().isValid()) {
        const int newest = caret.block().previous().firstLineNumber();
        verticalScrollBar()->setValue(qMin(verticalScrollBar()->value(), newest));
    }
}
