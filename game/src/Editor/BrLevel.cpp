#include "BrLevel.h"

BrLevel::BrLevel(BrApplication* application) : m_Application(application), m_LevelIndex(0), m_SceneIndex(0) {}

BrLevel::~BrLevel() = default;
