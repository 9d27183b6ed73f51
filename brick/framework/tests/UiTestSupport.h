/*
 * Builds the objects that UI tests work on. Templates, text rows and sounds are set up by separate
 * helpers, while LoadUiScene creates the camera, canvas and containers inside the load callback
 * and hands them to the UIManager before the scene controller is added. The pointers and handles
 * gathered on the way come back in a UiScene, through which a test reaches the parts. Probe layers
 * report through one event list shared by the whole process, and Heard reads a shared audio log,
 * so a test that compares exact contents or counts has to start from a cleared list or log.
 */
#pragma once
// The UI tests' scene: a main camera, a canvas carrying the UI manager with its containers, fade
// cover and progress indicators, a scene controller that runs the singletons' start-up, and a
// sound service with the dialog sounds. Screen templates are registered under "UI/" by code.

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/Scene.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/table/TableManager.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/FadeImage.h"
#include "brick/framework/ui/UILayer.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/UIMessage.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace BrickTests
{

// What the probe layers did, as "<name>.<event>" ("Popup.open", "Popup.closed", "Hud.back").
inline std::vector<std::string>& LayerEvents()
{
    // A local static in an inline function is one object for all translation units, built on the
    // first call. Its entries outlive a single test, so clear it before comparing its contents.
    static std::vector<std::string> events;
    return events;
}

// A screen that writes down its opens, ends of closing and back-key calls.
class ProbeLayer : public Qel::UI::UILayer
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "BrickTests.ProbeLayer";

    // What Back() answers.
    bool m_backResult{false};

    // Declaring the copy constructor below suppresses the implicit default one, so it is asked for
    // here.
    ProbeLayer() = default;
    // A copied probe keeps its Back() answer along with whatever UILayer copies. A field added to
    // this class must be added here too, or copies fall back to its default.
    ProbeLayer(const ProbeLayer& other) : UILayer(other), m_backResult(other.m_backResult) {}

    // The base class opens first, so ".open" is written after anything that its handler records.
    void OnOpen() override
    {
        UILayer::OnOpen();
        LayerEvents().push_back(GetName() + ".open");
    }
    // The reverse order of OnOpen: ".closed" is written before the base handler runs, so it stands
    // ahead of any entry which that handler sets off.
    void OnClose() override
    {
        LayerEvents().push_back(GetName() + ".closed");
        UILayer::OnClose();
    }
    // UILayer::Back() is not called, so the answer depends on m_backResult alone and the call has
    // no effect beyond its entry in the list.
    bool Back() override
    {
        LayerEvents().push_back(GetName() + ".back");
        return m_backResult;
    }
};

// The defaults describe a popup with a CanvasGroup that does not close by the back key and answers
// false from Back(). RegisterLayer uses them when it is given a name alone.
struct LayerSpec
{
    Qel::UI::UILayer::Type type{Qel::UI::UILayer::Type::Popup};
    bool closeByBackkey{false};
    bool backResult{false};
    bool withCanvasGroup{true};
};

// Registers "UI/<name>": a full-screen probe layer with an image that catches the pointer.
inline void RegisterLayer(std::string_view name, LayerSpec spec = {})
{
    // RegisterLayer("Popup") gives the key "UI/Popup" and an object named "Popup". The builder
    // holds its own copies of the name and the spec, because it can run after this call has
    // returned and the caller's string_view may no longer be valid then.
    Platform::Resources::RegisterTemplate(
        std::string("UI/") + std::string(name),
        [name = std::string(name), spec]
        {
            Platform::SceneObject* layer = Platform::UI::CreateUIObject(name);
            // Anchors at opposite corners of the parent make the layer's size follow the parent's
            // size.
            Platform::UI::RectOf(*layer).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            if (spec.withCanvasGroup)
            {
                layer->AddComponent<Platform::UI::CanvasGroup>();
            }
            layer->AddComponentWith<ProbeLayer>(
                [&](ProbeLayer& probe)
                {
                    probe.m_layerType = spec.type;
                    probe.m_closeByBackkey = spec.closeByBackkey;
                    probe.m_backResult = spec.backResult;
                });
            return layer;
        });
}

// Returns the Text component rather than its object, as that is the type the message box fields
// take.
inline Platform::UI::Text* AddLabel(std::string_view name, Platform::Transform& parent)
{
    return Platform::UI::CreateUIObject(name, &parent)->AddComponent<Platform::UI::Text>();
}

// Registers "UI/Message": caption, message, two buttons with labels, bound to the box.
inline void RegisterMessageBox()
{
    // The parts are created before the UIMessage component, because its setup callback needs their
    // pointers. The builder captures nothing, so each run makes a separate box with its own labels
    // and buttons.
    Platform::Resources::RegisterTemplate(
        "UI/Message",
        []
        {
            Platform::SceneObject* box = Platform::UI::CreateUIObject("Message");
            box->AddComponent<Platform::UI::CanvasGroup>();
            Platform::Transform& root = box->GetTransform();
            Platform::UI::Text* caption = AddLabel("Caption", root);
            Platform::UI::Text* message = AddLabel("Text", root);
            Platform::SceneObject* left = Platform::UI::CreateUIObject("Left", &root);
            auto* leftButton = left->AddComponent<Platform::UI::Button>();
            // Both button captions are named "Label". They are told apart by their parents and by
            // the pointers kept here, so a search by name would be ambiguous.
            Platform::UI::Text* leftText = AddLabel("Label", left->GetTransform());
            Platform::SceneObject* right = Platform::UI::CreateUIObject("Right", &root);
            auto* rightButton = right->AddComponent<Platform::UI::Button>();
            Platform::UI::Text* rightText = AddLabel("Label", right->GetTransform());
            auto* layer = box->AddComponentWith<Qel::UI::UIMessage>(
                [&](Qel::UI::UIMessage& m)
                {
                    m.m_captionText = caption;
                    m.m_messageText = message;
                    m.m_leftButton = leftButton;
                    m.m_leftButtonText = leftText;
                    m.m_rightButton = rightButton;
                    m.m_rightButtonText = rightText;
                });
            // The click handlers are bound after the layer exists, since they call member
            // functions on this very box.
            leftButton->onClick.AddPersistent(layer, &Qel::UI::UIMessage::OnLeftButton);
            rightButton->onClick.AddPersistent(layer, &Qel::UI::UIMessage::OnRightButton);
            return box;
        });
}

// A loaded text table with these (id, English) rows.
inline void LoadTexts(std::initializer_list<std::array<const char*, 2>> rows)
{
    auto asset = std::make_shared<Qel::Table::TextTable>();
    for (const auto& [id, english] : rows)
    {
        asset->AddElement();
        // AddElement has just appended a row, so the new one is the last. For the first pair
        // Count() is 1 and the index is 0.
        auto row = asset->Row(asset->Count() - 1);
        row->m_id = id;
        row->English = english;
    }
    // The manager's table list is replaced by this single table, so a second table needed by a
    // test has to be added to the braces.
    auto* tables = Platform::SceneObject::Create("Tables")->AddComponentWith<Qel::Table::TableManager>(
        [&](Qel::Table::TableManager& m) { m.m_tables = {asset}; });
    // Initialised by hand, so the texts can be used without a scene controller to run the
    // start-up. The table list must be filled by then.
    tables->Initialize(nullptr);
}

// The sound service with the dialog sounds registered under their default names.
inline Qel::Sound::SoundManager* AddSound()
{
    Platform::SceneObject* root = Platform::SceneObject::Create("Sound");
    // The audio source is made first so that the manager's callback can point to it. With
    // play-on-awake off, creating it starts no sound by itself.
    auto* ui = Platform::SceneObject::Create("UI", &root->GetTransform())
                   ->AddComponentWith<Platform::AudioSource>([](Platform::AudioSource& s)
                                                             { s.SetPlayOnAwake(false); });
    auto* sound = root->AddComponentWith<Qel::Sound::SoundManager>(
        [&](Qel::Sound::SoundManager& s)
        {
            s.m_uiAudioSource = ui;
            s.m_maxFxBuffer = 0;
            // The lookup key and the clip name are the same string. That is why a test can set
            // "dialog_open" as the sound name and pass the same text to Heard.
            s.m_uiSfx = {{"dialog_open", Platform::AudioClip::Create("dialog_open", 0.2f)},
                         {"dialog_close", Platform::AudioClip::Create("dialog_close", 0.2f)}};
        });
    sound->Initialize(nullptr);
    return sound;
}

// Interface sounds heard so far by clip name.
inline int Heard(std::string_view clip)
{
    // The count runs on in one shared backend until its Clear() is called. A test that expects an
    // exact number clears it before the first click.
    return Platform::SilentAudioBackend::Instance().Count(Platform::AudioEventKind::OneShot, clip);
}

// A scene controller whose start-up runs the given steps before the singletons' pass.
class SteppedScene : public Qel::Scene
{
public:
    // Has to be filled before OnCreated runs, as steps added later are not registered. LoadUiScene
    // therefore assigns it in the setup callback.
    std::vector<Qel::Sys::Sequencer::Processor> steps;

protected:
    void OnCreated() override
    {
        // Steps are registered in list order. An empty list registers nothing, which leaves just
        // the singletons' pass.
        for (const auto& step : steps)
        {
            RegisterSequencer(step);
        }
    }
};

// The defaults give a full scene with fade cover and both progress indicators, no ratio configs
// and no extra steps. Each flag that is turned off leaves its object out.
struct UiSceneOptions
{
    std::vector<Qel::UI::UIManager::RatioConfig> ratioConfigs;
    bool withFade{true};
    bool withBlankProgress{true};
    bool withSystemProgress{true};
    // Start-up steps of the scene controller.
    std::vector<Qel::Sys::Sequencer::Processor> steps;
    // Width-or-height match before the manager sets one.
    float initialMatch{0.25f};
};

// The objects belong to the loaded scene and this struct just refers to them. The fade, blank and
// system handles stay unset when their option is off, so check them before use in such a scene.
struct UiScene
{
    Qel::UI::UIManager* manager{nullptr};
    Platform::Camera* camera{nullptr};
    Platform::UI::CanvasScaler* scaler{nullptr};
    Platform::Handle<Platform::UI::RectTransform> root;
    Platform::Handle<Platform::UI::RectTransform> hud;
    Platform::Handle<Platform::UI::RectTransform> popup;
    Platform::Handle<Platform::UI::RectTransform> storage;
    Platform::Handle<Qel::UI::FadeImage> fade;
    Platform::Handle<Platform::SceneObject> blank;
    Platform::Handle<Platform::SceneObject> system;
};

inline Platform::UI::RectTransform* AddContainer(std::string_view name, Platform::Transform& parent)
{
    return &Platform::UI::RectOf(*Platform::UI::CreateUIObject(name, &parent));
}

// Loads the scene "ui" with the manager initialised (one frame has run).
inline UiScene LoadUiScene(const UiSceneOptions& options = {})
{
    // Filled by reference from within the load callback, so its fields are meaningful once
    // LoadScene has returned.
    UiScene scene;
    Platform::Testing::LoadScene(
        "ui",
        [&]
        {
            Platform::SceneObject* cameraObject = Platform::SceneObject::Create("Main Camera");
            cameraObject->SetTag(Platform::Camera::MAIN_CAMERA_TAG);
            scene.camera = cameraObject->AddComponentWith<Platform::Camera>([](Platform::Camera& c)
                                                                            { c.SetOrthographic(true); });
            Platform::SceneObject* ui = Platform::UI::CreateUIObject("UI");
            scene.scaler = ui->AddComponentWith<Platform::UI::CanvasScaler>(
                [&](Platform::UI::CanvasScaler& s)
                {
                    s.SetUiScaleMode(Platform::UI::ScaleMode::ScaleWithScreenSize);
                    s.SetReferenceResolution({720.0f, 1280.0f});
                    // The default of 0.25 lies between the pure width match (0) and the pure
                    // height match (1), so a manager that sets either end makes a visible change.
                    s.SetMatchWidthOrHeight(options.initialMatch);
                });
            ui->AddComponent<Platform::UI::Canvas>();
            Platform::UI::RectTransform* root = AddContainer("Root", ui->GetTransform());
            // Full anchors with zero offsets make the root cover the canvas exactly at any screen
            // size. The containers below it keep their default anchors.
            root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            root->SetOffsetMin({0.0f, 0.0f});
            root->SetOffsetMax({0.0f, 0.0f});
            scene.root = root;
            scene.hud = AddContainer("Hud", root->GetTransform());
            scene.popup = AddContainer("Popup", root->GetTransform());
            scene.storage = AddContainer("Storage", root->GetTransform());
            if (options.withFade)
            {
                Platform::SceneObject* cover = Platform::UI::CreateUIObject("Fade", &root->GetTransform());
                cover->AddComponentWith<Platform::UI::Image>([](Platform::UI::Image& i)
                                                             { i.SetColor(Platform::Color::Black()); });
                scene.fade = cover->AddComponent<Qel::UI::FadeImage>();
            }
            if (options.withBlankProgress)
            {
                scene.blank = Platform::UI::CreateUIObject("Blank", &root->GetTransform());
            }
            if (options.withSystemProgress)
            {
                scene.system = Platform::UI::CreateUIObject("System", &root->GetTransform());
            }
            // Added after the containers and indicators because the callback copies their handles.
            // An indicator that was left out is passed on as an unset handle. The fade cover is
            // not among the fields assigned here.
            scene.manager = ui->AddComponentWith<Qel::UI::UIManager>(
                [&](Qel::UI::UIManager& m)
                {
                    m.m_rootLayer = root;
                    m.m_hudLayer = scene.hud;
                    m.m_popupLayer = scene.popup;
                    m.m_popupStorage = scene.storage;
                    m.m_blankProgressBar = scene.blank;
                    m.m_systemProgressBar = scene.system;
                    m.m_ratioConfigs = options.ratioConfigs;
                });
            // The controller comes last, so the manager and all its parts already exist when the
            // start-up steps are registered.
            Platform::SceneObject::Create("Controller")
                ->AddComponentWith<SteppedScene>([&](SteppedScene& s) { s.steps = options.steps; });
        });
    return scene;
}

} // namespace BrickTests
