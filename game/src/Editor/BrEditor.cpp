#include "BrEditor.h"

BrEditor::BrEditor(BrApplication* application) : m_Application(application), m_Activated(false) {}

BrEditor::~BrEditor() = default;

void BrEditor::Update(float) {}

void BrEditor::Render() {}
