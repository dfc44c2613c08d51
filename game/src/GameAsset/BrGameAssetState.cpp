#include "BrGameAssetState.h"

#include "BrGameAsset.h"

BrGameAssetState::BrGameAssetState(BrGameAsset* owner) : NoxGameAssetState(owner), m_TimeInState(0.0f) {}

BrGameAssetState::BrGameAssetState(BrGameAsset* owner, int priority)
    : NoxGameAssetState(owner, priority), m_TimeInState(0.0f)
{
}

BrGameAssetState::~BrGameAssetState() = default;

void BrGameAssetState::Enter()
{
    m_TimeInState = 0.0f;
}

void BrGameAssetState::Update(float dt)
{
    m_TimeInState += dt;
}
