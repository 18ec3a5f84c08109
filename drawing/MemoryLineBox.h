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
    QStringList lineList() const;

    qsizetype count() const override;
    QString line(qsizetype index) const override { return FParts.at(size_t(index)); }
    // The line itself, not a copy: reading a long box this way touches nothing but the text.
    const QString &lineRef(qsizetype index) const { return FParts[size_t(index)]; }
    using TLineBox::append;
    void append(QString &&line) override;
    void clear() override { FParts = TStringList(1); }

    TStringList lines() const override;
    void appendLines(TStringList lines) override;

private:
    // The text split at every '\n'; never empty. The last part is the text after the last break,
    // empty when the text ends in a break.
    TStringList FParts = TStringList(1);
};
