#pragma once

#include "BrEnemy.h"
#include "BrExpectOutOfBounds.h"
#include "BrGameAssetDesc.h"
#include "BrObstacle.h"
#include "BrScriptTestGame.h"

#include <gtest/gtest.h>

#include <string>

// A set piece that holds a door and enemies until a hero comes (the lift, the prison door): the game,
// the piece, its door, the two enemies it holds and the hero who fires it. Each test adds them in its
// scene's order.
template <class Piece, class PieceDesc> struct BrSetPieceScene
{
    BrSetPieceScene() { piece = game.template AddScript<Piece, PieceDesc>(); }

    void AddDoor(NoxVector3D const& position)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = position;
        door = game.app.GetGameAssetManager()->template CreateGameAsset<BrObstacle, BrGameAssetDesc>(&desc);
        game.app.AddWorldChild(door);
    }
    // Gone at once, as at the end of a frame.
    void Delete(BrGameAsset* asset)
    {
        asset->DeleteThisGameAsset();
        game.app.GetGameAssetManager()->CleanUp();
    }

    // The piece's list of held enemies, with both enemies linked: it keeps duplicates and empty entries,
    // a removal takes the first entry, an enemy not in the list is still let out with his AI untouched,
    // an enemy set in the list is held, an index past the end throws, and the list empties.
    void ExpectTheEnemyListKeepsDuplicatesAndLetsOut()
    {
        BrEnemy* first = enemies[0];
        BrEnemy* outsider = game.AddEnemy(NoxVector3D(900.0f, 0.0f, 0.0f));
        piece->AddEnemy(first);
        piece->AddEnemy(nullptr);
        ASSERT_EQ(piece->GetEnemyCount(), 4u);
        piece->RemoveEnemy(first);
        EXPECT_EQ(piece->GetEnemyCount(), 3u);
        EXPECT_TRUE(piece->IsEnemy(first));
        EXPECT_EQ(piece->GetEnemy(0), enemies[1]);
        EXPECT_EQ(piece->GetEnemy(1), first);
        EXPECT_EQ(piece->GetEnemy(2), nullptr);

        outsider->SetIsVisibleInGame(false);
        outsider->SetIsEnabledInGame(false);
        outsider->SetIsAIActive(true);
        piece->RemoveEnemy(outsider);
        EXPECT_EQ(piece->GetEnemyCount(), 3u);
        EXPECT_TRUE(outsider->GetIsVisibleInGame());
        EXPECT_TRUE(outsider->GetIsEnabledInGame());
        EXPECT_TRUE(outsider->GetIsAIActive());

        piece->SetEnemy(2, outsider);
        EXPECT_FALSE(outsider->GetIsAIActive());
        BrExpectOutOfBounds([&] { piece->GetEnemy(3); }, [&] { piece->SetEnemy(3, first); });
        piece->RemoveAllEnemies();
        EXPECT_EQ(piece->GetEnemyCount(), 0u);
    }

    BrScriptTestGame game;
    BrScriptRecorder<Piece>* piece = nullptr;
    BrObstacle* door = nullptr;
    BrEnemy* enemies[2] = {nullptr, nullptr};
    BrPlayer* hero = nullptr;
};
