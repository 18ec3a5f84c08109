// The window's multi-line text box, usable by the drawing code as a line box.
#pragma once

#include "LineBox.h"

#include <QPlainTextEdit>

class QEventPoint;
class QTouchEvent;

#include <optional>

// A plain text box whose lines are the text's own: a line ends at a paragraph break (Enter) or a
// line separator (Shift+Enter), never where word wrap folds it.
class TMemo final : public QPlainTextEdit, public TLineBox {
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    qsizetype count() const override;
    QString line(qsizetype index) const override;
    // Adds the line at the end and scrolls there, as one undoable step.
    void append(QUtf8StringView line) override;
    void clear() override { QPlainTextEdit::clear(); }

    // One pass over the text; none while the text is as the last call found or left it.
    TStringList lines() const override;
    // One insertion: an empty box takes the whole text at once.
    void appendLines(TStringList lines) override;

    // The text's size as a share of the design's: 1 at start and after Ctrl+0. Ctrl+wheel,
    // Ctrl+plus and Ctrl+minus step it up and down, and so do two fingers spread or pinched on
    // a touch screen. Zooming changes neither the text nor the box, and is not an edit.
    double zoom() const { return Zooms[FZoom]; }

    // The steps of the zoom, from small print to a name that fills the box on a projector, and
    // the design's own among them.
    static constexpr double Zooms[] = {0.5, 0.67, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75,
                                       2,   2.5,  3,   4,   5, 6,   8,    10};
    static constexpr int DesignZoom = 4;

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Breaks display lines anywhere once text to be added holds a word too long to be wrapped at
    // word boundaries in good time.
    void wrapLongWordsAnywhere(QStringView added);

    // Moves the zoom `steps` steps up (or down), within the steps there are.
    void zoomBy(int steps);
    void zoomTo(int step);
    // Two fingers: the step nearest to the zoom when both were down, times how far they have
    // spread (more than 1) or pinched (less) since.
    void pinched(const QEventPoint &first, const QEventPoint &second);
    // One finger: a touch that lifts where it landed puts the caret there, as a click does; one
    // that moves scrolls the box (QScroller), and neither selects.
    bool touched(QTouchEvent &touch);
    // The box scrolls by lines; QScroller moves a position in pixels.
    int lineHeight() const;

    void caretToStartWhenShown();
    bool endsUnfinished() const;
    // Appends `lines` after the text, as one step.
    void insertAtEnd(const TStringList &lines);

    // The lines of the text as it stood when last read or filled; dropped at any change.
    mutable std::optional<TStringList> FLines;
    // The caret goes to the start when the box is first shown.
    bool FCaretToStart = false;
    int FZoom = DesignZoom;
    // The font's pixel size at the design's zoom, taken at the first zoom.
    int FDesignPixels = 0;
    // Wheel turns not yet a whole notch.
    int FWheel = 0;
    // The zoom when both fingers of a pinch were down, and how far apart they were then (0
    // before).
    int FPinchFrom = DesignZoom;
    qreal FPinchApart = 0;
    // Whether the finger of this touch has moved, or another finger has come down, since it
    // landed.
    bool FTouchMoved = false;
};
