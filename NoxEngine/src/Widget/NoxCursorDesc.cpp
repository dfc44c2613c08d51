/*
 * Defines the default construction and destruction of the descriptor that NoxCursor::Create takes.
 */
#include "NoxCursorDesc.h"

NoxCursorDesc::NoxCursorDesc() = default;

NoxCursorDesc::~NoxCursorDesc() = default;
