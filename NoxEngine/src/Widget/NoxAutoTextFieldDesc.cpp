/*
 * Defines the default construction and destruction of the descriptor that NoxAutoTextField::Create
 * takes.
 */
#include "NoxAutoTextFieldDesc.h"

NoxAutoTextFieldDesc::NoxAutoTextFieldDesc() = default;

NoxAutoTextFieldDesc::~NoxAutoTextFieldDesc() = default;
