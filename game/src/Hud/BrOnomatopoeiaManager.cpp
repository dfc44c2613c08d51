#include "BrOnomatopoeiaManager.h"

BrOnomatopoeiaManager::BrOnomatopoeiaManager(BrApplication* application) : m_Application(application) {}

BrOnomatopoeiaManager::~BrOnomatopoeiaManager() = default;
