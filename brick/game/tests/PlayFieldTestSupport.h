/*
 * Wraps a loaded play field so that a test can go from row texts to a ball in flight in a few
 * calls. The constructor loads the scene and looks up its parts, Play turns the rows into a level
 * and starts the first turn, and Launch or the pixels from Screen then act on it. Play has to come
 * before Launch, since the board has no level until then.
 */
#pragma once
// A scene with the real play field (board, walls, launcher, guide, balls) and a main camera, a
// level asset written as row texts, and helpers to step physics and touch the screen.

#include <memory>
#include <string>
#include <vector>

#include "brick/game/ball/Guider.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelAsset.h"
#include "brick/game/scenes/PlayFieldBuilder.h"
#include "brick/game/tests/RowSupport.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputFeeder.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"

namespace BrickGameTests
{

class FieldScene
{
public:
    FieldScene()
    {
        Platform::Testing::LoadScene("FieldTest",
                                     []
                                     {
                                         Platform::SceneObject* camera =
                                             Platform::SceneObject::Create("Main Camera");
                                         camera->SetTag(Platform::Camera::MAIN_CAMERA_TAG);
                                         camera->GetTransform().SetPosition({0.0f, -0.5f, -10.0f});
                                         camera->AddComponentWith<Platform::Camera>(
                                             [](Platform::Camera& c)
                                             {
                                                 c.SetOrthographic(true);
                                                 c.SetOrthographicSize(9.0f);
                                             });
                                         Talvor::PlayFieldBuilder::Build();
                                     });
        // The parts are looked up only after the load, because the builder creates them during it.
        board = Platform::SceneObject::FindObjectOfType<Talvor::BrickPlayBoard>();
        launcher = Talvor::Launcher::Instance();
        guider = Platform::SceneObject::FindObjectOfType<Talvor::Guider>(true);
        camera = Platform::Camera::Main();
        Mirtle::Ovindo::Tarsk::Level::Initialize();
    }

    // Prepares a stage level from rows (top first) and takes the board to its first turn.
    void Play(const std::vector<std::string>& rows, int balls, const std::string& extra = "")
    {
        // The extra text goes straight after the ball count, so it must begin with its own comma,
        // as in , "m_x": 1. Rows are inserted without escaping and must not contain quotes or
        // backslashes.
        std::string text =
            "{\"m_mode\": \"Stage\", \"m_levelIndex\": 1, \"m_initialBallCount\": " + std::to_string(balls) +
            extra + ", \"m_rows\": [";
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            text += (i ? ", \"" : "\"") + rows[i] + "\"";
        }
        text += "]}";
        std::string error;
        data = Mirtle::Ovindo::Tarsk::LevelAsset::Read(text, error);
        // A fatal failure leaves only this function; the calling test goes on unless it checks for
        // it, with data null and the board not prepared.
        ASSERT_TRUE(data) << error;
        level = data->Instantiate();
        // The row builder is tied to this level and is set before Prepare, so each call to Play
        // has to replace it.
        board->BuildRowImplement = RowsOf(level);
        board->Prepare(data, level);
        board->SetState(Talvor::BrickPlayBoard::STATE_READY);
        board->SetState(Talvor::BrickPlayBoard::STATE_START);
        Platform::Testing::StepSeconds(0.6f);
    }

    // The pixel of a world point.
    Platform::Vector2 Screen(Platform::Vector3 world) const
    {
        const Platform::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // Fires at the angle without touching the screen.
    void Launch(float angle)
    {
        // The angle is set first, so that it is in place when the launching state begins.
        launcher->SetAngle(angle);
        launcher->SetState(Talvor::Launcher::STATE_LAUNCHING);
    }

    Talvor::BrickPlayBoard* board{nullptr};
    Talvor::Launcher* launcher{nullptr};
    Talvor::Guider* guider{nullptr};
    Platform::Camera* camera{nullptr};
    // Shared ownership keeps the asset and the level alive after Play returns, while the plain
    // pointers above refer to objects of the loaded scene.
    std::shared_ptr<Mirtle::Ovindo::Tarsk::LevelData> data;
    std::shared_ptr<Mirtle::Ovindo::Tarsk::Level> level;
};

// Nine dots, one for each slot of a row.
inline constexpr const char* EMPTY_ROW = ". . . . . . . . .";

} // namespace BrickGameTests
