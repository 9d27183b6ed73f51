#pragma once
// The factories of the snake game's pooled things: each is a singleton pool of one item type that
// hands its items out under a root object (keeping their local placement, not their world one).

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "snake/balls/Ball.h"
#include "snake/field/Items.h"
#include "uni/SingletonClaim.h"
#include "uni/pool/Pool.h"

namespace Quillet
{

template <class Item, class Self> class ItemFactory : public UniPool::Pool<Item>
{
public:
    static inline Platform::Handle<Self> instance;
    static Self* Instance() { return instance.Get(); }

    // The warning form's claim; only the instance sets its pool up.
    void OnCreated() override
    {
        if (Uni::ClaimSingleton(instance, static_cast<Self&>(*this)))
        {
            this->SetUpPool();
        }
    }
    void OnDestroyed() override
    {
        if (instance.Get() == this)
        {
            instance.Reset();
        }
    }

protected:
    ItemFactory() = default;
    ItemFactory(const ItemFactory& other) : UniPool::Pool<Item>(other) {}

    Item* CreateUnder(const Platform::Handle<Platform::Transform>& root)
    {
        Item* item = this->CreatePoolInstance();
        if (item && root)
        {
            item->GetTransform().SetParent(root.Get(), false);
        }
        return item;
    }
};

class BallFactory : public ItemFactory<Ball, BallFactory>
{
public:
    Platform::Handle<Platform::Transform> ballsRoot;
    Ball* CreateBall() { return CreateUnder(ballsRoot); }
};

class BallFxFactory : public ItemFactory<BallFx, BallFxFactory>
{
public:
    // Declared by the design; never read.
    Platform::Handle<BallFx> ballFxModel;
    Platform::Handle<Platform::Transform> blockFxsRoot;
    BallFx* CreateBallFx() { return CreateUnder(blockFxsRoot); }
};

class BlockFactory : public ItemFactory<Block, BlockFactory>
{
public:
    Platform::Handle<Platform::Transform> blocksRoot;
    Block* CreateBlock() { return CreateUnder(blocksRoot); }
};

class BlockFxFactory : public ItemFactory<BlockFx, BlockFxFactory>
{
public:
    // Declared by the design; never read.
    Platform::Handle<BlockFx> blockFxModel;
    Platform::Handle<Platform::Transform> blockFxsRoot;
    BlockFx* CreateBlockFx() { return CreateUnder(blockFxsRoot); }
};

class BarFactory : public ItemFactory<Bar, BarFactory>
{
public:
    Platform::Handle<Platform::Transform> barsRoot;
    Bar* CreateBar() { return CreateUnder(barsRoot); }
};

class BallItemFactory : public ItemFactory<BallItem, BallItemFactory>
{
public:
    Platform::Handle<Platform::Transform> ballItemsRoot;
    BallItem* CreateBallItem() { return CreateUnder(ballItemsRoot); }
};

} // namespace Quillet
