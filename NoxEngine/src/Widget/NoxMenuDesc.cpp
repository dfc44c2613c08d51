/*
 * Starts a menu description with no font and a size coefficient of 1.
 */
#include "NoxMenuDesc.h"

NoxMenuDesc::NoxMenuDesc() : m_Font(nullptr), m_FontSizeCoef(1.0f) {}

NoxMenuDesc::~NoxMenuDesc() = default;
