/*
 * Starts a bubble's description without a font; BrBubble shows no text without one.
 */
#include "BrBubbleDesc.h"

BrBubbleDesc::BrBubbleDesc() : m_Font(nullptr) {}
