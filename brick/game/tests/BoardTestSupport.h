/*
 * Builds a small playable board scene and keeps a record of what the board does, so a test can
 * play a level turn by turn and compare the outcome. Constructing BoardScene loads the scene,
 * hooks the board's callbacks and subscribes to five messages. Play then puts a level on the
 * board, and EndTurn acts as the returning volley and steps time. The launcher decides nothing: it
 * notes what the board asks and fires the board's own listeners when told to. Play has to come
 * before CellAt, because the level pointer is null until then.
 */
#pragma once
// A board scene for the turn-cycle tests: the board with its cell layer, a scripted launcher the
// test drives, the sound service (so sounds are heard by the silent back end), and levels written
// as row texts, top row first, in the shipped asset format with the shipped cell templates.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/board/ILauncher.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/config/Configure.h"
#include "brick/game/config/ConfigureAsset.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelAsset.h"
#include "brick/game/scenes/PlayFieldBuilder.h"
#include "brick/game/tests/RowSupport.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"

namespace BrickGameTests
{

inline constexpr const char* EMPTY = ". . . . . . . . .";

// `height` rows, all empty but the given ones (level row -> slot text); top row first.
inline std::vector<std::string> Grid(int height, const std::map<int, std::string>& rows)
{
    // Grid(3, {{0, "x"}}) gives EMPTY, EMPTY, "x": row 2 is pushed first and row 0 last. A key
    // outside 0 to height - 1 is not visited and drops out silently.
    std::vector<std::string> out;
    for (int row = height - 1; row >= 0; --row)
    {
        const auto found = rows.find(row);
        out.push_back(found == rows.end() ? EMPTY : found->second);
    }
    return out;
}

// Requests are kept in order as text in calls, and state holds the last phase entered, or is empty
// after ClearState. Ball additions go to addedBalls with their count and position, so they do not
// show up in calls.
class ScriptedLauncher : public Platform::Behaviour, public Talvor::ILauncher
{
public:
    std::vector<std::string> calls;
    std::string state;
    std::vector<std::pair<int, Platform::Vector3>> addedBalls;
    std::vector<std::function<void()>> recovered;
    // No method here fires these; a test calls the entries itself.
    std::vector<std::function<void()>> speedUps;

    Platform::Component& LauncherComponent() override { return *this; }
    void Initialize(Talvor::BrickPlayBoard&) override { calls.push_back("Initialize"); }
    void EnterPrepare() override { Enter("prepare"); }
    void EnterStandby() override { Enter("standby"); }
    void EnterWait() override { Enter("wait"); }
    void ClearState() override
    {
        calls.push_back("ClearState");
        state.clear();
    }
    void Clear() override { calls.push_back("Clear"); }
    void Recovery(bool immediately) override
    {
        calls.push_back(immediately ? "Recovery(true)" : "Recovery(false)");
    }
    void AddBall(int count, Platform::Vector3 position) override { addedBalls.emplace_back(count, position); }
    void AddTemporaryBall(float, bool) override { calls.push_back("AddTemporaryBall"); }
    void ApplyAdditionalBall() override { calls.push_back("ApplyAdditionalBall"); }
    void RestorePosition() override { calls.push_back("RestorePosition"); }
    Platform::Vector3 GetBallSpawnPosition() const override { return GetTransform().Position(); }
    void AddRecoveryCompletedListener(std::function<void()> listener) override
    {
        recovered.push_back(std::move(listener));
    }
    void AddActivateSpeedUpListener(std::function<void()> listener) override
    {
        speedUps.push_back(std::move(listener));
    }

    // The volley is back.
    void ReportRecovery()
    {
        // A listener must not add another one from inside this loop: push_back could move the
        // vector's storage while it is being walked.
        for (const auto& listener : recovered)
        {
            listener();
        }
    }
    int Count(const std::string& call) const
    {
        // Matches the whole text, so "Recovery(true)" and "Recovery(false)" count apart, and a
        // phase is counted as "Enter wait", not "wait".
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

private:
    void Enter(const char* name)
    {
        calls.push_back(std::string("Enter ") + name);
        state = name;
    }
};

class BoardScene
{
public:
    explicit BoardScene(int colours = 6)
    {
        // The back end is one shared instance, so sounds left by earlier tests have to go before
        // this scene adds its own.
        Platform::SilentAudioBackend::Instance().Clear();
        Platform::Testing::LoadScene("BoardTest", [colours] { Build(colours); });
        // Looked up by name, so these names must match the ones Build gives its objects.
        board = Platform::SceneObject::Find("Board")->GetComponent<Talvor::BrickPlayBoard>();
        launcher = Platform::SceneObject::Find("Launcher")->GetComponent<ScriptedLauncher>();
        Qel::Sound::SoundManager::Instance()->Initialize(nullptr);
        Mirtle::Ovindo::Tarsk::Level::Initialize();
        // This callback and the next capture this, so the BoardScene must stay at its address
        // while the board can call them.
        board->OnUpdateScoreCallback = [this](int total, int added, int combo) {
            scores.push_back({total, added, combo});
        };
        board->AddGamePointImplement = [this](int coins) { credited += coins; };
        // Subscriptions are tied to this object, so it lives on the heap at a fixed address until
        // the destructor has removed them.
        recorder = std::make_unique<Recorder>();
        recorder->heard = &heard;
        using Talvor::EventMessenger;
        using Talvor::Message;
        EventMessenger::AddListener(Message::ResultSuccess, *recorder, &Recorder::Success);
        EventMessenger::AddListener(Message::ResultFailed, *recorder, &Recorder::Failed);
        EventMessenger::AddListener(Message::ScrollDown, *recorder, &Recorder::Scroll);
        EventMessenger::AddListener(Message::StartPhase, *recorder, &Recorder::Start);
        EventMessenger::AddListener(Message::EndPhase, *recorder, &Recorder::End);
    }

    ~BoardScene()
    {
        using Talvor::EventMessenger;
        using Talvor::Message;
        // Must mirror the constructor's list. The messenger is reached statically and is not owned
        // here, so a subscription left behind would refer to a destroyed recorder.
        EventMessenger::RemoveListener(Message::ResultSuccess, *recorder, &Recorder::Success);
        EventMessenger::RemoveListener(Message::ResultFailed, *recorder, &Recorder::Failed);
        EventMessenger::RemoveListener(Message::ScrollDown, *recorder, &Recorder::Scroll);
        EventMessenger::RemoveListener(Message::StartPhase, *recorder, &Recorder::Start);
        EventMessenger::RemoveListener(Message::EndPhase, *recorder, &Recorder::End);
    }
    // A copy would leave the board's callbacks and the recorder's pointer aimed at the original.
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    // A level from rows of slot texts, top row first.
    static std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData> Asset(const std::vector<std::string>& rows,
                                                                         const std::string& extra = "")
    {
        // The extra text is pasted straight after the last member, so it has to bring its own
        // leading comma.
        return ReadLevelAsset("\"m_mode\": \"Stage\", \"m_levelIndex\": 1, \"m_initialBallCount\": 5" + extra,
                              rows);
    }

    // Prepares the level with the stage mode's row supply, takes it to "start" and lets the cells
    // fade into play.
    void Play(const std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData>& data,
              std::shared_ptr<Mirtle::Ovindo::Tarsk::Level> restored = nullptr)
    {
        // A restored level carries on with its own slots, while data still goes to Prepare;
        // without one, data makes a fresh level.
        level = restored ? restored : data->Instantiate();
        // Set before Prepare so the supply is in place whenever the board asks for rows. It draws
        // on the same level that CellAt reads.
        board->BuildRowImplement = RowsOf(level);
        board->Prepare(data, level);
        board->SetState(Talvor::BrickPlayBoard::STATE_READY);
        board->SetState(Talvor::BrickPlayBoard::STATE_START);
        Platform::Testing::StepSeconds(0.6f);
    }

    // The brick built from level slot (column, row).
    Talvor::Destroyable* Brick(int column, int row) { return board->GetDestroyable(column, row); }
    Talvor::Cell* CellAt(int column, int row)
    {
        // GetSlot takes the row first, the reverse of this method's parameters. A missing slot, an
        // empty one or an entity that is not a Cell gives null.
        auto* slot = level->GetSlot(row, column);
        return slot ? dynamic_cast<Talvor::Cell*>(slot->m_entity.Get()) : nullptr;
    }
    // Ends the turn: the volley is back; runs the scroll and the result check.
    void EndTurn(float seconds = 1.4f)
    {
        // The board's listeners run inside this call; whatever they spread over time needs the
        // frames stepped next.
        launcher->ReportRecovery();
        Platform::Testing::StepSeconds(seconds);
    }
    int Heard(Platform::AudioEventKind kind, std::string_view clip) const
    {
        // The count runs from the Clear in the constructor, so sounds made while the level was set
        // up are in it too.
        return Platform::SilentAudioBackend::Instance().Count(kind, clip);
    }

    struct ScoreCall
    {
        int total, added, combo;
        // Lets a test compare the whole scores list with an expected one.
        friend bool operator==(const ScoreCall&, const ScoreCall&) = default;
    };

    Talvor::BrickPlayBoard* board{nullptr};
    ScriptedLauncher* launcher{nullptr};
    std::shared_ptr<Mirtle::Ovindo::Tarsk::Level> level;
    std::vector<ScoreCall> scores;
    std::vector<std::string> heard;
    // A running sum: credits of 2 and 3 read as 5.
    int credited{0};

private:
    struct Recorder
    {
        // Points at the scene's list. Different messages share it, so a test can check their order
        // against each other.
        std::vector<std::string>* heard{nullptr};
        void Success() { heard->push_back("ResultSuccess"); }
        void Failed() { heard->push_back("ResultFailed"); }
        void Scroll() { heard->push_back("ScrollDown"); }
        void Start() { heard->push_back("StartPhase"); }
        void End() { heard->push_back("EndPhase"); }
    };
    std::unique_ptr<Recorder> recorder;

    static void Build(int colours)
    {
        using Platform::SceneObject;
        SceneObject* sound = SceneObject::Create("SoundManager");
        // Made before the sound manager, whose setup stores this pointer.
        auto* ui = SceneObject::Create("UI", &sound->GetTransform())->AddComponent<Platform::AudioSource>();
        sound->AddComponentWith<Qel::Sound::SoundManager>(
            [ui](Qel::Sound::SoundManager& s)
            {
                s.m_uiAudioSource = ui;
                s.m_maxFxBuffer = 8;
            });
        SceneObject::Create("Configure")
            ->AddComponentWith<Talvor::Configure>(
                [colours](Talvor::Configure& c)
                {
                    // Entry i gets red 0.1 * i with green and blue fixed, so the default six run
                    // from 0.0 to 0.5 and differ in that channel alone. Zero colours leaves both
                    // lists empty.
                    for (int i = 0; i < colours; ++i)
                    {
                        c.m_brickColors.push_back(Platform::Color(0.1f * static_cast<float>(i), 0.5f, 0.5f));
                        c.m_textColors.push_back(Platform::Color::White());
                    }
                    Talvor::ConfigureAsset::ApplyLayers(c);
                });
        SceneObject* boardObject = SceneObject::Create("Board");
        SceneObject* cells = SceneObject::Create("Cells", &boardObject->GetTransform());
        SceneObject* vfx = SceneObject::Create("Vfx", &boardObject->GetTransform());
        SceneObject* launcherObject = SceneObject::Create("Launcher", &boardObject->GetTransform());
        // GetBallSpawnPosition reads this transform, so with the board at the origin balls spawn
        // at (0, -5.5, 0).
        launcherObject->GetTransform().SetLocalPosition({0.0f, -5.5f, 0.0f});
        auto* launcher = launcherObject->AddComponent<ScriptedLauncher>();
        boardObject->AddComponentWith<Talvor::BrickPlayBoard>(
            [&](Talvor::BrickPlayBoard& b)
            {
                b.m_cellLayer = &cells->GetTransform();
                b.m_vfxAnchor = &vfx->GetTransform();
                b.m_launcher = launcher;
                b.m_scrollDownSfx = Talvor::Content::SoundClip("scroll");
                b.m_failedSfx = Talvor::Content::SoundClip("failed");
                b.m_hitSfx.m_clips = {Talvor::Content::SoundClip("hit")};
                b.m_bombPrefab = Talvor::PlayFieldBuilder::ProjectileTemplate();
            });
    }
};

} // namespace BrickGameTests
