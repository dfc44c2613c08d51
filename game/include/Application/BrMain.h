#pragma once

// The program's entry, kept in the game library so tests can run it in-process.
int BrMain(int argc, char** argv);
