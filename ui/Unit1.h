// The main window: two text boxes and two buttons over the drawing.
#pragma once

#include "Drawing.h"
#include "Memo.h"
#include "SpokenNotices.h"

#include <QPushButton>
#include <QWidget>

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window as designed, then loads `namesFile`, text without a mark of its encoding
    // in `codePage`, and draws the first order; a failure to read the file is shown before the
    // window is.
    explicit TForm1(const QString &namesFile, int codePage = LegacyCodePage());
    ~TForm1() override;

    // The controls of the design, in tab order.
    TMemo *const MNames;
    QPushButton *const Button1;
    TMemo *const MResult;
    QPushButton *const Button2;

    const TDrawing &drawing() const { return FDrawing; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // "-->": reveals the next name, and tells a screen reader which.
    void Button1Click();
    // "重来": draws anew, and tells a screen reader how many names.
    void Button2Click();

private:
    void LoadDesign();
    void placeControls();

    TDrawing FDrawing;
    TSpokenNotices FNotices;
};

// The one window of the program, while it exists.
extern TForm1 *Form1;
