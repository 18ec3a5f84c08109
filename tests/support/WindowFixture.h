// Starting the main window in a folder of its own, and reading its boxes, for widget tests.
#pragma once

#include "Unit1.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

inline QStringList lineList(const TLineBox &box)
{
    return box.lines().toStringList();
}

// What an error box showed, read while it was open.
struct TShownBox {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString okText;
};

// Waits for the next modal message box, records it and presses its OK button.
inline void answerNextBox(TShownBox &seen, int triesLeft = 500)
{
    QTimer::singleShot(10, [&seen, triesLeft] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                answerNextBox(seen, triesLeft - 1);
            return;
        }
        seen = {true,
                box->text(),
                box->windowTitle(),
                box->icon(),
                box->standardButtons(),
                box->button(QMessageBox::Ok)->text()};
        box->button(QMessageBox::Ok)->click();
    });
}

// A temporary folder to start the window in.
class TWindowFolder {
public:
    QString path() const { return FDir.path(); }
    QString namesFile() const { return FDir.filePath(TDrawing::NamesFileName); }

    // Whether the names file could be written: a folder that could not be made fails here too.
    [[nodiscard]] bool writeNames(const QByteArray &content) const
    {
        QFile file(namesFile());
        return FDir.isValid() && file.open(QIODevice::WriteOnly) &&
               file.write(content) == content.size();
    }

    // Creates the window on this folder's names file, and shows it once it is created. Names
    // files are read as on a system of `codePage`, whatever this one's is.
    std::unique_ptr<TForm1> start(int codePage = ChineseCodePage) const
    {
        auto window = std::make_unique<TForm1>(namesFile(), codePage);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not exposed");
        return window;
    }

private:
    QTemporaryDir FDir;
};

// For a suite whose test functions each start the window, as a private base of the test class:
// each window gets a folder of its own, and the suite's cleanup() calls closeWindow(), so that
// no window outlives its test function and no folder its window.
class TWindowTests {
protected:
    // Starts the window on a new folder, holding `names` as its names file unless null; false
    // where that file could not be written.
    [[nodiscard]] bool start(const QByteArray &names)
    {
        closeWindow();
        FFolder = std::make_unique<TWindowFolder>();
        if (!names.isNull() && !FFolder->writeNames(names))
            return false;
        FWindow = FFolder->start();
        return true;
    }

    void closeWindow()
    {
        FWindow.reset();
        FFolder.reset();
    }

    std::unique_ptr<TForm1> FWindow;

private:
    std::unique_ptr<TWindowFolder> FFolder;
};
