// Plans a scripted game for the window test: deals the scene's first classic game headless from
// the same seed the window run uses, finds a winning line with a depth-first player, plays it
// through the pointer exactly as the window will (drags onto piles, taps on the stock and on cards
// whose first legal target is the one wanted), and writes the timed script of those inputs.
//
//   solitaire_script --out plan.txt [--seed N] [--size 540x960] [--start SECONDS]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/game/Popups.h"
#include "solitaire/game/SoluteSceneManager.h"
#include "solitaire/model/Compute.h"
#include "solitaire/scenes/SolitaireScene.h"
#include "solitaire/view/Card.h"
#include "solitaire/view/Table.h"

using namespace Platform;

namespace
{
// The headless run advances in fixed steps of this length, whatever the real time taken.
constexpr float FRAME = 1.0f / 60.0f;
constexpr float MOVE_GAP = 0.5f;
constexpr float DRAW_GAP = 0.55f;
// Six steps of 0.05 s make each drag last 0.3 s between the press and the release.
constexpr int DRAG_STEPS = 6;
constexpr float DRAG_STEP_TIME = 0.05f;
// Bounds the calls of Search that get past the win test; a repeated position uses up one as well.
constexpr int NODE_LIMIT = 60000;

// One step of the winning line. A default-constructed Move is the stock tap, so the solver can
// push Move{} for it.
struct Move
{
    // 12 for the top waste card; -1 for a tap on the stock.
    int collum{-1};
    int index{0};
    int destination{0};
};

// A depth-first search on a model of its own, with every position seen once.
class Solver
{
public:
    explicit Solver(Compute& model) : m_model(model) {}

    bool Solve() { return Search(); }
    std::vector<Move> line;

private:
    // Two routes to the same layout must give the same text, so the history, the move count and
    // the clock are cleared from a copy. Left in, they would make positions differ that hold the
    // same cards, and the search could go round the stock again and again.
    static std::string Key(const SavedGame& game)
    {
        SavedGame key = game;
        key.Undo.clear();
        key.MoveCount = 0;
        key.Time = 0;
        return key.ToText();
    }

    // Makes the move through the model's own touch, drag and release handlers, so the model's
    // rules decide whether it is legal. False means nothing was recorded and the caller has
    // nothing to undo.
    bool Play(const Move& move)
    {
        if (move.collum < 0)
        {
            return m_model.Draw(eModeDraw::OneCard).has_value();
        }
        // A longer undo list afterwards is the proof that the drop was accepted.
        const std::size_t before = m_model.GetUndo().size();
        const int value = PileCode::IsDrawCard(move.collum) ? m_model.GetDrawPile().GetLastCardDrawed()
                                                            : m_model.GetCollum(move.collum)[move.index];
        const Vector2 from = PileCode::IsDrawCard(move.collum) ? m_model.GetPositionDraw()
                                                               : m_model.GetPositionCollum(move.collum);
        const Vector2 to = m_model.GetPositionCollum(move.destination);
        m_model.HandleOnTouch(move.collum, move.index, value, from);
        m_model.HandleOnDrag(to, move.collum, move.index);
        m_model.HandleEndDrag(move.collum, move.index, value, to);
        return m_model.GetUndo().size() > before;
    }

    // On true the model stays at the winning position and `line` holds the moves to it. On false
    // each accepted move has been undone, so the model is back where the call found it.
    bool Search()
    {
        // An available auto-win is as good as a win here, because main accepts the offer and lets
        // the scene finish the game.
        if (m_model.IsWin() || m_model.ChecAutokWin())
        {
            return true;
        }
        // The count rises before the lookup, and once it passes the limit every further call fails
        // at once, which unwinds the whole search. The insert both tests and marks the position.
        if (++m_nodes > NODE_LIMIT || !m_seen.insert(Key(m_model.Capture())).second)
        {
            return false;
        }
        // The hints are turned into local lists before a move is played, because the recursive
        // calls run HandleCheckHint again on the same model.
        m_model.HandleCheckHint();
        std::vector<Move> foundation;
        std::vector<Move> tableau;
        const CardList& waste = m_model.GetListCarDrawed();
        for (const Hint& hint : m_model.GetHints())
        {
            // Card values are unique, so a hint that starts with the top waste card must come from
            // the waste.
            const bool fromWaste = !waste.empty() && hint.ListCard[0] == waste.back();
            for (int destination : hint.ListDes)
            {
                const Move move{fromWaste ? PileCode::DRAW_CARD : hint.Collum, hint.Index, destination};
                (PileCode::IsFoundation(destination) ? foundation : tableau).push_back(move);
            }
        }
        // The order of trial is foundations, then tableau moves, then the stock, which keeps the
        // line from drawing while a hinted move is still untried.
        foundation.insert(foundation.end(), tableau.begin(), tableau.end());
        // With both the stock and the waste empty, a tap on the stock has no card to turn.
        if (!m_model.GetListCardResult().empty() || !m_model.GetListCarDrawed().empty())
        {
            foundation.push_back(Move{});
        }
        for (const Move& move : foundation)
        {
            if (!Play(move))
            {
                continue;
            }
            line.push_back(move);
            if (Search())
            {
                return true;
            }
            // The line and the model must step back together, or the next candidate would be
            // recorded after a move that is no longer on the table.
            line.pop_back();
            m_model.Undo();
        }
        return false;
    }

    Compute& m_model;
    // Holds positions from failed branches too, not just those on the current path, so a dead end
    // is not explored twice.
    std::unordered_set<std::string> m_seen;
    int m_nodes{0};
};

// Collects the script text. `time` is the script's clock, and `height` must be set before the
// first Line call because y is flipped with it.
struct Writer
{
    std::ostringstream out;
    float time{0.0f};
    int height{0};

    void Line(const std::string& verb, Vector2 screen)
    {
        // The script counts y from the top while the screen point counts from the bottom: with
        // height 960, y 200 is written as 760. Fractions are cut off in the text, but the headless
        // run gets the exact point.
        out << time << ' ' << verb << ' ' << static_cast<int>(screen.x) << ' '
            << static_cast<int>(static_cast<float>(height) - screen.y) << '\n';
    }
    void Text(const std::string& text) { out << time << ' ' << text << '\n'; }
};

Vector2 ToScreen(Vector3 world)
{
    return Vector2(Camera::Main()->WorldToScreenPoint(world));
}

// Window pixels of a point, fed to the headless run as the window's mouse would be.
void Feed(const std::string& verb, Vector2 screen)
{
    if (verb == "down")
    {
        InputFeeder::PointerDown(0, screen);
    }
    else if (verb == "move")
    {
        InputFeeder::PointerMove(0, screen);
    }
    else
    {
        InputFeeder::PointerUp(0, screen);
    }
}

// The simulation and the script clock move on by the same amount, so the gaps in the script match
// those the headless run was tried with.
void Wait(Writer& w, float seconds)
{
    Runner::RunFor(seconds, FRAME);
    w.time += seconds;
}

// The line is written before the wait, so it carries the moment of the input and not the end of
// the pause after it.
void Act(Writer& w, const std::string& verb, Vector2 screen, float after)
{
    w.Line(verb, screen);
    Feed(verb, screen);
    Wait(w, after);
}

// Presses the control directly, while the script names the button and needs no position. If the
// button is missing, nothing is written and the clock stays put.
bool Press(Writer& w, const char* button, float after)
{
    SceneObject* object = SceneObject::Find(button);
    UI::Button* control = object ? object->GetComponent<UI::Button>() : nullptr;
    if (!control)
    {
        std::fprintf(stderr, "no button %s\n", button);
        return false;
    }
    w.Text(std::string("click ") + button);
    control->Press();
    Wait(w, after);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    std::string out;
    std::optional<unsigned> seed;
    int width = 540;
    int height = 960;
    float start = 18.0f;
    // Flags are read in pairs. A last flag without a value is ignored, and an unknown flag is
    // skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string flag = argv[i];
        if (flag == "--out")
        {
            out = argv[i + 1];
        }
        else if (flag == "--seed")
        {
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        }
        else if (flag == "--size")
        {
            std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        }
        else if (flag == "--start")
        {
            start = std::strtof(argv[i + 1], nullptr);
        }
    }
    if (out.empty())
    {
        std::fprintf(stderr,
                     "usage: solitaire_script --out FILE [--seed N] [--size WxH] [--start SECONDS]\n");
        return EXIT_FAILURE;
    }
    Log::SetEnabled(false);
    Prefs::UseMemory();
    Screen::SetResolution(width, height);
    // The seed has to be set before the scene deals, since the deal is what the window run must
    // repeat.
    if (seed)
    {
        Random::InitState(*seed);
    }
    // The solver's own model, kept apart from the scene's.
    SceneManager::Register("Planner", -1,
                           []
                           {
                               SceneObject* object = SceneObject::Create("Solver");
                               // Loading the solitaire scene would otherwise destroy this object
                               // and leave solverModel dangling.
                               SceneObject::DontDestroyOnLoad(object);
                               object->AddComponent<Compute>();
                           });
    SceneManager::LoadScene("Planner");
    Runner::Step(1, FRAME);
    Compute* solverModel = SceneObject::Find("Solver")->GetComponent<Compute>();
    SceneManager::Register(SolitaireScene::SCENE_NAME, -1, &SolitaireScene::Build);
    SceneManager::LoadScene(SolitaireScene::SCENE_NAME);
    // This settling time is not part of the script, whose clock starts at --start.
    Runner::RunFor(1.2f, FRAME);

    Writer w;
    w.height = height;
    w.time = start;
    if (!Press(w, SolitaireScene::CLASSIC_BUTTON, 3.5f))
    {
        return EXIT_FAILURE;
    }
    Compute* model = Compute::GetInstance();
    Table* table = Table::GetInstance();
    SoluteSceneManager* manager = SoluteSceneManager::instance();
    PlayGameController* play = manager ? manager->PlayGameController.Get() : nullptr;
    // The last test makes sure the instance found is the scene's model. Solving on that one would
    // play the moves on the table before the script does.
    if (!model || !table || !play || model == solverModel)
    {
        std::fprintf(stderr, "the scene did not start\n");
        return EXIT_FAILURE;
    }
    w.Text("screenshot solitaire_deal.png");
    // The layout comes first because the solver drops cards at the model's pile positions. The
    // deal is then handed over as text, so trial moves leave the scene's game alone.
    solverModel->ComputePortraitLayout();
    solverModel->LoadDataGame(model->Capture().ToText());
    Solver solver(*solverModel);
    if (!solver.Solve())
    {
        std::fprintf(stderr, "no winning line found for this deal\n");
        return EXIT_FAILURE;
    }
    std::printf("winning line of %zu moves\n", solver.line.size());

    int moves = 0;
    for (const Move& move : solver.line)
    {
        if (move.collum < 0)
        {
            Act(w, "down", ToScreen(Vector3(model->GetPositionOrigin())), FRAME * 2);
            Act(w, "up", ToScreen(Vector3(model->GetPositionOrigin())), DRAW_GAP);
        }
        else
        {
            // Read from the scene's model at this point of the line, because the move's index
            // refers to the position after all earlier moves.
            const int value = PileCode::IsDrawCard(move.collum) ? model->GetDrawPile().GetLastCardDrawed()
                                                                : model->GetCollum(move.collum)[move.index];
            const Card* card = table->GetCard(value);
            const Vector3 at = card->GetTransform().Position();
            // Gripped above the middle, in the strip that still shows when later cards of the
            // column overlap this one.
            const Vector2 grip = ToScreen({at.x, at.y + SoliteGameData::CARD_HEIGHT * 0.38f, at.z});
            // A tap when the first legal target is the one wanted, a drag otherwise.
            model->HandleOnTouch(move.collum, move.index, value, Vector2(at));
            // The touch above is a probe that fills GetResult with the legal targets; it goes to
            // the model directly and is not written to the script.
            const bool tap = !model->GetResult().empty() && model->GetResult()[0] == move.destination;
            // The probe is ended with a drop far from the piles, so that the held card is let go
            // without a move.
            model->HandleOnDrag({100.0f, 100.0f}, move.collum, move.index);
            model->HandleEndDrag(move.collum, move.index, value, {100.0f, 100.0f});
            Runner::Step(1, FRAME);
            // Counted after the probe, so that only the scripted input can make the list grow.
            const std::size_t before = model->GetUndo().size();
            if (tap)
            {
                Act(w, "down", grip, FRAME * 2);
                Act(w, "up", grip, MOVE_GAP);
            }
            else
            {
                // Slots count from 0, so the pile's length is the index of its next free slot:
                // with four cards, the drop aims at slot 4.
                const int count = model->GetLenghtCollum(move.destination);
                const Vector2 anchor = model->GetPositionCollum(move.destination);
                const float y =
                    PileCode::IsTableau(move.destination)
                        ? Table::SlotY(move.destination, count) + SoliteGameData::CARD_HEIGHT * 0.2f
                        : anchor.y;
                const Vector2 target = ToScreen({anchor.x, y, 0.0f});
                Act(w, "down", grip, FRAME * 2);
                for (int s = 1; s <= DRAG_STEPS; ++s)
                {
                    // At s = 3 the pointer is halfway and at s = 6 exactly on the target. The cast
                    // keeps the division from being a whole-number one, which would give 0 until
                    // the last step.
                    Act(w, "move", grip + (target - grip) * (static_cast<float>(s) / DRAG_STEPS),
                        DRAG_STEP_TIME);
                }
                Act(w, "up", target, MOVE_GAP);
            }
            // A line that the table does not follow is useless from here on, so the plan stops
            // without writing a script.
            if (model->GetUndo().size() <= before && !model->IsWin())
            {
                std::fprintf(stderr, "move %d was not taken by the table\n", moves);
                return EXIT_FAILURE;
            }
        }
        ++moves;
        if (moves == 12)
        {
            w.Text("screenshot solitaire_play.png");
        }
        // Accepting the offer plays out the rest of the game, so no further moves are needed.
        if (play->IsAutoWinOfferShown())
        {
            Wait(w, 0.5f);
            if (!Press(w, SolitaireScene::AUTO_YES_BUTTON, 2.5f))
            {
                return EXIT_FAILURE;
            }
            break;
        }
    }
    PopupController* popup = PopupController::instance();
    if (!model->IsWin() || !popup || !popup->IsShown())
    {
        std::fprintf(stderr, "the line did not end in a win\n");
        return EXIT_FAILURE;
    }
    w.Text("screenshot solitaire_win.png");
    Wait(w, 0.5f);
    // The best time is written by the result; then the map, and home through the shell.
    Press(w, SolitaireScene::NEXT_BUTTON, 1.0f);
    // The results of these presses are not checked: a missing button is reported on stderr and its
    // click is left out of the script.
    Press(w, SolitaireScene::BACK_BUTTON, 1.0f);
    Press(w, SolitaireScene::ARCADE_BUTTON, 1.0f);
    w.Text("screenshot solitaire_map.png");
    Wait(w, 0.5f);
    Press(w, SolitaireScene::MAP_BACK_BUTTON, 1.0f);
    // This click is only written, not performed, as the headless run ends here.
    w.Text(std::string("click ") + SolitaireScene::HOME_BUTTON);
    // The file is opened only now, so a plan that failed earlier leaves an existing script
    // untouched.
    std::ofstream file(out);
    file << "# a won classic game, the map, and home through the shell\n" << w.out.str();
    std::printf("script ends at %.1f s\n", static_cast<double>(w.time));
    // The stream is false if the file could not be opened.
    return file ? EXIT_SUCCESS : EXIT_FAILURE;
}
