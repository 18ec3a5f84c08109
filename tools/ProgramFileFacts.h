// What namedraw-facts prints of the program file namedraw, beside it, where the platform gives
// its files version information: on Windows, each string of namedraw.exe's as
// "program-file FIELD TEXT"; elsewhere nothing.
#pragma once

void PrintProgramFileFacts();
