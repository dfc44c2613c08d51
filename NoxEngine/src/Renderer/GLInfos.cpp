/*
 * Both calls are empty, so neither prints nor queries anything.
 */
#include "GLInfos.h"

void GLInfos::Display(unsigned int) {}

void GLInfos::DisplayAll() {}
