// The names file read with the wide-character Windows calls, so that "名单.txt" and the folders on
// its way need no code page, and every failure keeps the system's own error number.
#include "NamesFile.h"

#include "InOutError.h"
#include "ReadToEnd.h"

#include <QDir>

#include <windows.h>

namespace {

// Closes the handle on every way out.
class TFileHandle {
public:
    explicit TFileHandle(HANDLE handle) : FHandle(handle) {}
    ~TFileHandle() { CloseHandle(FHandle); }
    TFileHandle(const TFileHandle &) = delete;
    TFileHandle &operator=(const TFileHandle &) = delete;
    HANDLE get() const { return FHandle; }

private:
    HANDLE FHandle;
};

[[noreturn]] void throwLastError()
{
    throw EInOutError::ofCode(int(GetLastError()));
}

} // namespace

QByteArray ReadNamesFile(const QString &fileName)
{
    // Read access only; other programs may read the file meanwhile, but one that holds it open
    // for writing makes the open fail (a sharing violation, 32).
    const QString path = QDir::toNativeSeparators(fileName);
    const HANDLE handle =
        CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throwLastError();
    const TFileHandle file(handle);

    LARGE_INTEGER size{};
    const bool sized = GetFileSizeEx(file.get(), &size);
    return ReadToEnd(sized ? qsizetype(size.QuadPart) : 0, [&file](char *buffer, qsizetype room) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, DWORD(room), &got, nullptr))
            throwLastError();
        return qsizetype(got);
    });
}
