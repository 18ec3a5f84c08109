// A line box that keeps its text in memory: for tests, tools and benchmarks.
#pragma once

#include "LineBox.h"

#include <QStringList>

class TMemoryLineBox final : public TLineBox {
public:
    TMemoryLineBox() = default;
    explicit TMemoryLineBox(const QString &text) { setText(text); }

    // The whole text, lines joined by '\n', as a text widget would hold it.
    QString text() const;
    void setText(const QString &text);
    // Appends raw text at the end, as if typed there.
    void type(const QString &text) { setText(this->text() + text); }
    // The counted lines, as a QStringList.
    QStringList lineList() const { return FLines.toStringList(); }

    qsizetype count() const override { return FLines.size(); }
    QString line(qsizetype index) const override { return FLines[index]; }
    void append(QUtf8StringView line) override;
    void clear() override;

    TStringList lines() const override { return FLines; }
    void appendLines(TStringList lines) override;

private:
    TStringList FLines;
    // The text ends in a line without a break after it, which can only have been typed.
    bool FUnfinished = false;
};
