/* A stand-in for Windows' UI Automation core library, for the Wine check: it tells the program
   that a client is listening, and appends the text of each notification that the program raises
   to the file that UIA_STANDIN_LOG names, in UTF-8, a line each. Wine's own library answers that
   nobody listens and has no notifications, so a program's notices could not be seen there. */
#include <windows.h>

#include <oleauto.h>

BOOL WINAPI UiaClientsAreListening(void)
{
    return TRUE;
}

LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM wParam, LPARAM lParam,
                                           void *provider)
{
    (void)window;
    (void)wParam;
    (void)lParam;
    (void)provider;
    return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, void **provider)
{
    (void)window;
    *provider = NULL;
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(void *provider, int property,
                                                      VARIANT oldValue, VARIANT newValue)
{
    (void)provider;
    (void)property;
    (void)oldValue;
    (void)newValue;
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationEvent(void *provider, int event)
{
    (void)provider;
    (void)event;
    return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(void *provider, int kind, int processing, BSTR text,
                                         BSTR activity)
{
    (void)provider;
    (void)kind;
    (void)processing;
    (void)activity;
    WCHAR path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"UIA_STANDIN_LOG", path, MAX_PATH))
        return S_OK;
    const int length = (int)SysStringLen(text);
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, NULL, 0, NULL, NULL);
    char *line = HeapAlloc(GetProcessHeap(), 0, (SIZE_T)size + 1);
    if (!line)
        return E_OUTOFMEMORY;
    WideCharToMultiByte(CP_UTF8, 0, text, length, line, size, NULL, NULL);
    line[size] = '\n';
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, line, (DWORD)size + 1, &written, NULL);
        CloseHandle(file);
    }
    HeapFree(GetProcessHeap(), 0, line);
    return S_OK;
}
