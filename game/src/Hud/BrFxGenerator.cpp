#include "BrFxGenerator.h"

BrFxGenerator::BrFxGenerator(BrApplication* application) : m_Application(application) {}

BrFxGenerator::~BrFxGenerator() = default;
