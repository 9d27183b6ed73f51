/*
 * Gives each kind of pooled object its own globally reachable factory. ItemFactory takes the
 * concrete factory as Self and keeps a static handle to it, which OnCreated claims and OnDestroyed
 * releases. The pool is set up only after a successful claim, and a Create method then draws an
 * item and attaches it to the root. Callers reach the factory through Instance() and must allow
 * for null both there and in the returned item.
 */
#pragma once
// The factories of the snake game's pooled things: each is a singleton pool of one item type that
// hands its items out under a root object (keeping their local placement, not their world one).

#include "platform/core/Object.h"
#include "platform/core/SingleInstance.h"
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
    // One handle per Item and Self pair, as a static member of a class template exists once per
    // instantiation.
    static inline Platform::Handle<Self> instance;
    static Self* Instance() { return instance.Get(); }

    // The warning form's claim; only the instance sets its pool up.
    void OnCreated() override
    {
        if (Uni::ClaimSingleton(instance, static_cast<Self&>(*this)))
        {
            // The this-> is required because the base class depends on Item, so plain lookup does
            // not find its members.
            this->SetUpPool();
        }
    }
    void OnDestroyed() override { Platform::ReleaseInstance(instance, static_cast<const Self&>(*this)); }

protected:
    ItemFactory() = default;
    ItemFactory(const ItemFactory& other) : UniPool::Pool<Item>(other) {}

    Item* CreateUnder(const Platform::Handle<Platform::Transform>& root)
    {
        Item* item = this->CreatePoolInstance();
        // With no root the item keeps the parent it came with; with no item, null goes on to the
        // caller.
        if (item && root)
        {
            item->GetTransform().SetParent(root.Get(), false);
        }
        return item;
    }
};

struct BallFactoryValues
{
    Platform::Handle<Platform::Transform> ballsRoot;

    friend bool operator==(const BallFactoryValues&, const BallFactoryValues&) = default;
};

class BallFactory : public ItemFactory<Ball, BallFactory>, public BallFactoryValues
{
public:
    BallFactory() = default;
    BallFactory(const BallFactory& other) : ItemFactory(other), BallFactoryValues(other) {}

    // BallSnake::CreateBalls completes the ball by setting its owner and switching its controller
    // off.
    Ball* CreateBall() { return CreateUnder(ballsRoot); }
};

struct BallFxFactoryValues
{
    // Declared by the design; never read.
    Platform::Handle<BallFx> ballFxModel;
    // Parent of the ball bursts; BlockFxFactory has a separate field of the same name.
    Platform::Handle<Platform::Transform> blockFxsRoot;

    friend bool operator==(const BallFxFactoryValues&, const BallFxFactoryValues&) = default;
};

class BallFxFactory : public ItemFactory<BallFx, BallFxFactory>, public BallFxFactoryValues
{
public:
    BallFxFactory() = default;
    BallFxFactory(const BallFxFactory& other) : ItemFactory(other), BallFxFactoryValues(other) {}

    BallFx* CreateBallFx() { return CreateUnder(blockFxsRoot); }
};

struct BlockFactoryValues
{
    Platform::Handle<Platform::Transform> blocksRoot;

    friend bool operator==(const BlockFactoryValues&, const BlockFactoryValues&) = default;
};

class BlockFactory : public ItemFactory<Block, BlockFactory>, public BlockFactoryValues
{
public:
    BlockFactory() = default;
    BlockFactory(const BlockFactory& other) : ItemFactory(other), BlockFactoryValues(other) {}

    // Sets only the parent; value and position remain the caller's job.
    Block* CreateBlock() { return CreateUnder(blocksRoot); }
};

struct BlockFxFactoryValues
{
    // Declared by the design; never read.
    Platform::Handle<BlockFx> blockFxModel;
    Platform::Handle<Platform::Transform> blockFxsRoot;

    friend bool operator==(const BlockFxFactoryValues&, const BlockFxFactoryValues&) = default;
};

class BlockFxFactory : public ItemFactory<BlockFx, BlockFxFactory>, public BlockFxFactoryValues
{
public:
    BlockFxFactory() = default;
    BlockFxFactory(const BlockFxFactory& other) : ItemFactory(other), BlockFxFactoryValues(other) {}

    // Block::Kill moves the burst to the block's position afterwards, so the placement it gets
    // under the root does not last.
    BlockFx* CreateBlockFx() { return CreateUnder(blockFxsRoot); }
};

struct BarFactoryValues
{
    Platform::Handle<Platform::Transform> barsRoot;

    friend bool operator==(const BarFactoryValues&, const BarFactoryValues&) = default;
};

class BarFactory : public ItemFactory<Bar, BarFactory>, public BarFactoryValues
{
public:
    BarFactory() = default;
    BarFactory(const BarFactory& other) : ItemFactory(other), BarFactoryValues(other) {}

    Bar* CreateBar() { return CreateUnder(barsRoot); }
};

struct BallItemFactoryValues
{
    Platform::Handle<Platform::Transform> ballItemsRoot;

    friend bool operator==(const BallItemFactoryValues&, const BallItemFactoryValues&) = default;
};

class BallItemFactory : public ItemFactory<BallItem, BallItemFactory>, public BallItemFactoryValues
{
public:
    BallItemFactory() = default;
    BallItemFactory(const BallItemFactory& other) : ItemFactory(other), BallItemFactoryValues(other) {}

    // The item's value is not set here, and it decides how many balls BallItem_Collider adds to
    // the snake.
    BallItem* CreateBallItem() { return CreateUnder(ballItemsRoot); }
};

} // namespace Quillet
