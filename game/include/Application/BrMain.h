#pragma once

// The program's entry, kept in the game library so tests can run it in-process.
int BrMain(int argc, char** argv);

// Reads the arguments after the program name: an interface language ("fr", "en", "sp", "it" or "ge") and
// "--edit SCENE", which starts the game in the level editor on that scene. False, with the usage written
// to standard error, for anything else.
bool BrReadCommandLine(int argc, char** argv);
