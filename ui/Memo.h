// The window's multi-line text box, usable by the drawing code as a line box.
#pragma once

#include "LineBox.h"

#include <QPlainTextEdit>

// A plain text box whose lines are the text's own: a line ends at a paragraph break (Enter) or a
// line separator (Shift+Enter), never where word wrap folds it.
class TMemo final : public QPlainTextEdit, public TLineBox {
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    qsizetype count() const override;
    QString line(qsizetype index) const override;
    // Adds the line at the end and scrolls there, as one undoable step.
    using TLineBox::append;
    void append(QString &&line) override;
    void clear() override { QPlainTextEdit::clear(); }

    // One pass over the text.
    TStringList lines() const override;
    // One insertion: an empty box takes the whole text at once.
    void appendLines(TStringList lines) override;

private:
    bool endsUnfinished() const;
    void insertAtEnd(const QString &text);
};
