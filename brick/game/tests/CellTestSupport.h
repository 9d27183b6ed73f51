#pragma once
// A board stand-in for the cell tests: it answers the questions cells ask with a plain grid and
// records what the cells report, in order.

#include <functional>
#include <string>
#include <vector>

#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/game/board/IPlayBoard.h"
#include "brick/game/cells/CellBuilder.h"
#include "brick/game/cells/CellSpec.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/functions/Function.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"

namespace BrickGameTests
{

// What happened, in order, across the board, the cells' functions and the effects.
inline std::vector<std::string>& Events()
{
    static std::vector<std::string> s_events;
    return s_events;
}

class StandInBoard : public Platform::Behaviour, public Talvor::IPlayBoard
{
public:
    // Answer of OnDestroyedEntity: send the entity back to the pool at once.
    bool poolAtOnce{true};
    int hitSfx{0};
    int destroySfx{0};
    int bounceSfx{0};
    int strikerSfx{0};
    int failed{0};
    std::vector<Platform::Handle<Talvor::Entity>> destroyed;
    std::function<int(int)> colorIndex = [](int durability) { return durability >= 10 ? 1 : 0; };

    Platform::Component& BoardComponent() override { return *this; }
    Platform::Vector3 GetPositionInBoard(const Talvor::Entity&, int x, int y) const override
    {
        return {static_cast<float>(x - 4), static_cast<float>(y - 5), 0.0f};
    }
    Platform::Transform* BaseTransform() const override { return &GetTransform(); }
    int GetColorIndex(int durability) const override { return colorIndex(durability); }
    void PlayHitSfx() override { ++hitSfx; }
    void PlayDestroySfx() override
    {
        ++destroySfx;
        Events().push_back("sound");
    }
    void PlayBounceSfx() override { ++bounceSfx; }
    void PlayStrikerSfx() override { ++strikerSfx; }
    bool OnDestroyedEntity(Talvor::Entity& entity) override
    {
        Events().push_back("board");
        destroyed.push_back(&entity);
        return poolAtOnce;
    }
    void ForceFailed() override { ++failed; }
    void WarpOut(Talvor::Ball&, Talvor::Cell&) override {}
    Talvor::Destroyable* FindDestroyable(const Platform::SceneObject& object) override
    {
        return object.GetComponent<Talvor::Destroyable>();
    }
    void OnHitWall(const Platform::SceneObject&) override {}
};

// A function that records its hooks and may run a callback when invalidated.
class RecordingFunction : public Talvor::Function::Function
{
public:
    std::function<void()> onInvalidated;
    int triggers{0};

    void OnTrigger(Talvor::IPlayBoard&, Talvor::Ball&) override { ++triggers; }
    void OnInvalidated() override
    {
        Events().push_back("function");
        if (onInvalidated)
        {
            onInvalidated();
        }
    }
};

// A scene with a stand-in board; cells are spawned from cell descriptions through the pool onto it.
class CellScene
{
public:
    CellScene()
    {
        Events().clear();
        Platform::Testing::LoadScene(
            "CellTest", [] { Platform::SceneObject::Create("Board")->AddComponent<StandInBoard>(); });
        board = Platform::SceneObject::Find("Board")->GetComponent<StandInBoard>();
    }

    static Talvor::CellSpec Brick(int id = 1)
    {
        Talvor::CellSpec spec;
        spec.name = "Brick" + std::to_string(id);
        spec.id = id;
        spec.kind = Talvor::CellKind::Brick;
        spec.score = 1;
        return spec;
    }

    // The template built from this cell description, registered once under its name.
    const Platform::SceneObject* Template(const Talvor::CellSpec& spec,
                                          const std::function<void(Platform::SceneObject&)>& extra = {})
    {
        const std::string path = "Cell/" + spec.name;
        if (!Platform::Resources::HasTemplate(path))
        {
            Platform::Resources::RegisterTemplate(path,
                                                  [spec, extra]
                                                  {
                                                      Platform::SceneObject* root =
                                                          Talvor::CellBuilder::Build(spec);
                                                      if (extra)
                                                      {
                                                          extra(*root);
                                                      }
                                                      return root;
                                                  });
        }
        return Platform::Resources::LoadTemplate(path);
    }

    // Taken from the pool, attached, placed at (x, y); not yet in play.
    template <class T = Talvor::Cell>
    T* Place(const Talvor::CellSpec& spec, int x = 4, int y = 5,
             const std::function<void(Platform::SceneObject&)>& extra = {})
    {
        T* cell = Qel::ObjectPoolManager::InstantiateWithPool<T>(Template(spec, extra));
        cell->AttachTo(*board, true, true);
        cell->SetFieldPosition(x, y);
        return cell;
    }
    // Placed and in play.
    template <class T = Talvor::Cell>
    T* Spawn(const Talvor::CellSpec& spec, int x = 4, int y = 5,
             const std::function<void(Platform::SceneObject&)>& extra = {})
    {
        T* cell = Place<T>(spec, x, y, extra);
        cell->Activate();
        return cell;
    }

    StandInBoard* board{nullptr};
};

} // namespace BrickGameTests
