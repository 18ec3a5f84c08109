/* uia-wake TITLE: asks the window titled TITLE for its UI Automation root, as a screen reader does
   on first contact, which switches on the program's accessibility. Exits 0 once the window has
   answered, 1 if there is no such window or it did not answer within ten seconds. */
#include <windows.h>

#define UiaRootObjectId (-25)

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const HWND window = FindWindowA(NULL, argv[1]);
    if (!window)
        return 1;
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_GETOBJECT, 0, (LPARAM)UiaRootObjectId, SMTO_ABORTIFHUNG,
                               10000, &result)
               ? 0
               : 1;
}
