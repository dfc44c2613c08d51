/*
 * Defaulted construction and destruction, defined out of line, with nothing added.
 */
#include "BrHelico.h"

BrHelico::BrHelico() = default;

BrHelico::~BrHelico() = default;
