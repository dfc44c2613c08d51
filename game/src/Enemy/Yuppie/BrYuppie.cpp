#include "BrYuppie.h"

BrYuppie::BrYuppie() = default;

BrYuppie::~BrYuppie() = default;
