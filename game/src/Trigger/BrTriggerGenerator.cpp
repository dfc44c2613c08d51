#include "BrTriggerGenerator.h"

BrTriggerGenerator::BrTriggerGenerator(BrApplication* application) : m_Application(application) {}

BrTriggerGenerator::~BrTriggerGenerator() = default;
