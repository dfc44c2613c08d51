/*
 * Gives a widget description its defaults: mouse and optimal size on.
 */
#include "NoxWidgetDesc.h"

NoxWidgetDesc::NoxWidgetDesc() : m_Mouse(true), m_OptimalSize(true) {}

NoxWidgetDesc::~NoxWidgetDesc() = default;
