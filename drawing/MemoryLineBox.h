// A line box that keeps its text in memory: for tests, tools and benchmarks.
#pragma once

#include "LineBox.h"

class TMemoryLineBox final : public TLineBox {
public:
    TMemoryLineBox() = default;
    explicit TMemoryLineBox(const QString &text) { setText(text); }

    // The whole text, lines joined by '\n', as a text widget would hold it.
    QString text() const { return FParts.join(u'\n'); }
    void setText(const QString &text);
    // Appends raw text at the end, as if typed there.
    void type(const QString &text) { setText(this->text() + text); }

    qsizetype count() const override;
    QString line(qsizetype index) const override { return FParts.at(index); }
    void append(const QString &line) override;
    void clear() override { FParts = QStringList{QString()}; }

    QStringList lines() const override;
    void appendLines(const QStringList &lines) override;

private:
    // The text split at every '\n'; never empty. The last part is the text after the last break,
    // empty when the text ends in a break.
    QStringList FParts{QString()};
};
