#include "BrMain.h"

int BrMain(int, char**) { return 0; }
