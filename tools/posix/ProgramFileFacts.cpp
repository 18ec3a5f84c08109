// namedraw-facts elsewhere: a program file of Linux carries no version information of its own.
#include "ProgramFileFacts.h"

void PrintProgramFileFacts() {}
