// The window's multi-line text box, usable by the drawing code as a line box.
#pragma once

#include "LineBox.h"

#include <QPlainTextEdit>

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
    using TLineOutput::append;
    void append(QUtf8StringView line) override;
    void clear() override { QPlainTextEdit::clear(); }

    // One pass over the text; none while the text is as the last call found or left it.
    TStringList lines() const override;
    // One insertion: an empty box takes the whole text at once.
    void appendLines(TStringList lines) override;

private:
    bool endsUnfinished() const;
    // Appends `lines` after the text, as one step.
    void insertAtEnd(const TStringList &lines);

    // The lines of the text as it stood when last read or filled; dropped at any change.
    mutable std::optional<TStringList> FLines;
};
