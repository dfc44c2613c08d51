/*
 * Hands the program's arguments to BrMain and returns its result.
 */
#include "BrMain.h"

int main(int argc, char** argv) { return BrMain(argc, argv); }
