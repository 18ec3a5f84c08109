// A working folder of the test's own, as the program is started in the folder of its names file.
#pragma once

#include <QDir>

// Makes `folder` the working folder while it lives; the one before comes back however the test
// leaves, a failed check included.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const QString &folder) : FPrevious(QDir::currentPath())
    {
        FEntered = QDir::setCurrent(folder);
    }
    ~TWorkingFolder() { QDir::setCurrent(FPrevious); }
    TWorkingFolder(const TWorkingFolder &) = delete;
    TWorkingFolder &operator=(const TWorkingFolder &) = delete;

    bool entered() const { return FEntered; }

private:
    const QString FPrevious;
    bool FEntered = false;
};
