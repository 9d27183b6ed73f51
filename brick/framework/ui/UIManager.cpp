/*
 * Opens, stacks and closes UI screens and fits their containers to the device. A request goes
 * through Open, which raises a live popup from the stack or gets a layer from GetSafeLayer, places
 * it in its container, activates it and passes it the arguments; OnClose takes it out again. Two
 * collections share the work: the stored list maps names to kept HUD layers, and the stack orders
 * popups and tips for both lookup and the back key. OnInitialize has to resolve the camera and
 * scaler before it can choose a ratio configuration. Handles can outlive their layers, so they are
 * tested or pruned before use.
 */
#include "brick/framework/ui/UIManager.h"

#include <algorithm>
#include <string>

#include "brick/framework/Log.h"
#include "brick/framework/Scene.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/UIMessage.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace Qel::UI
{

namespace
{
constexpr std::string_view OK_TEXT = "ok";
constexpr std::string_view ASPECT_RATIO_TRACE = "Camera aspect ratio: ";
constexpr std::string_view UPDATE_SCALER_TRACE = "Update UI Scaler - ";
constexpr std::string_view SAFE_AREA_TRACE = "Safe Area: ";
constexpr std::string_view SAFE_AREA_FORMAT = "(x:{0:0.00}, y:{1:0.00}, width:{2:0.00}, height:{3:0.00})";
constexpr std::string_view ALREADY_REGISTERED_WARNING = "Aready registered UI Layer - ";
constexpr std::string_view NO_PREFAB_ERROR = "Could not find UI prefab - name: ";
constexpr std::string_view NO_LAYER_ERROR = "UI prefab carries no UI layer - name: ";
constexpr std::string_view INVALID_ASSET_ERROR = "This is not a valid ui asset(";
constexpr std::string_view INVALID_ASSET_END = ")";
constexpr std::string_view ESCAPE_TRACE = "Input escape: ";
constexpr std::string_view LOCKED_LAYER_TRACE = "lockedlayer - ";
constexpr std::string_view HUD_BACK_TRACE = "Backey process - hud: ";
constexpr std::string_view COLLECT_TRACE =
    "Full collection of unreachable memory asked for: nothing to collect";

std::string Localized(std::string_view text)
{
    return Table::TextTable::Localize(text);
}

// Stretched over the parent: anchors at the corners, no offsets.
void InitLayerAnchor(Platform::UI::RectTransform* layer)
{
    if (!layer)
    {
        return;
    }
    layer->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layer->SetOffsetMin({0.0f, 0.0f});
    layer->SetOffsetMax({0.0f, 0.0f});
}

// An unset or emptied handle is skipped, so the scene may leave out either progress indicator.
void SetActive(const Platform::Handle<Platform::SceneObject>& object, bool active)
{
    if (Platform::SceneObject* target = object.Get())
    {
        target->SetActive(active);
    }
}

// The three tests are alternatives, tried in turn. A button that is not interactable still catches
// the pointer when its own object carries an image that is a raycast target.
bool CatchesPointer(const Platform::SceneObject& object)
{
    const auto* image = object.GetComponent<Platform::UI::Image>();
    if (image && image->RaycastTarget())
    {
        return true;
    }
    const auto* control = object.GetComponent<Platform::UI::Selectable>();
    if (control && control->IsInteractable())
    {
        return true;
    }
    const auto* layer = object.GetComponent<UILayer>();
    return layer && layer->LayerType() == UILayer::Type::Popup;
}
} // namespace

void UIManager::OnAwakeSingleton()
{
    SingletonBehaviour::OnAwakeSingleton();
    // The hook is a static function, so it holds no pointer to this manager and has to look up the
    // instance each time it runs.
    Scene::SetHideProgressHook(&UIManager::HideProgressAfterStartUp);
}

void UIManager::HideProgressAfterStartUp()
{
    // A later scene without a UI manager has no indicator to hide.
    if (IsValidInstance())
    {
        // With useBlank false this reaches the system indicator alone; a blank indicator that is
        // showing stays as it is.
        Instance()->ShowProgress(false, false);
    }
}

void UIManager::OnInitialize()
{
    if (!m_camera)
    {
        m_camera = Platform::Camera::Main();
    }
    if (Platform::Application::Platform() == Platform::RuntimePlatform::Android)
    {
        // Turns centimetres into pixels. With the default 0.5 cm and 2.54 cm per inch, a 320 dpi
        // screen gives 0.5 * 320 / 2.54 = 62.99, which the cast cuts to 62.
        Platform::UI::EventSystem::SetPixelDragThreshold(
            static_cast<int>(m_dragThresholdCM * Platform::Screen::Dpi() / m_inchToCm));
    }
    if (!m_canvas)
    {
        m_canvas = GetSceneObject().GetComponent<Platform::UI::Canvas>();
    }
    m_canvasScaler = GetSceneObject().GetComponent<Platform::UI::CanvasScaler>();

    // The root layer is not stretched here, because UpdateSaferect sets its anchors from the safe
    // area.
    InitLayerAnchor(m_hudLayer.Get());
    InitLayerAnchor(m_popupLayer.Get());
    InitLayerAnchor(m_popupStorage.Get());
    // Closed HUD layers are moved under this object; keeping it inactive keeps everything parked
    // below it out of sight.
    if (m_popupStorage)
    {
        m_popupStorage->GetSceneObject().SetActive(false);
    }

    if (!m_fadeController)
    {
        m_fadeController = GetSceneObject().GetComponentInChildren<FadeImage>(true);
    }
    if (m_fadeController)
    {
        m_fadeController->GetSceneObject().SetActive(false);
    }
    SetActive(m_blankProgressBar, false);
    SetActive(m_systemProgressBar, false);

    // Needs m_camera resolved above; without a camera the screen's own ratio is used.
    const float aspect = AspectRatio();
    Log::Trace(std::string(ASPECT_RATIO_TRACE) + Platform::FloatToString(aspect));
    m_hasRatioConfig = false;
    // Searches from the end and takes the first entry that is wide enough, so the order of the
    // list matters: it should run from widest to narrowest. With ratios 1.0, 0.6, 0.45 and an
    // aspect of 0.5, 0.45 is too narrow and 0.6 is chosen. Listed the other way round, 1.0 would
    // win. When nothing fits, UpdateCanvasScaler is not called and the scaler and root layer keep
    // the scene's settings.
    for (auto config = m_ratioConfigs.rbegin(); config != m_ratioConfigs.rend(); ++config)
    {
        if (config->m_ratio >= aspect)
        {
            m_currentRatioConfig = *config;
            m_hasRatioConfig = true;
            break;
        }
    }
    if (m_hasRatioConfig)
    {
        UpdateCanvasScaler(m_currentRatioConfig);
    }
}

// Applies the given configuration without recording it: CurrentRatioConfig and
// IsAvailableTopBanner go on answering from the one OnInitialize chose.
void UIManager::UpdateCanvasScaler(const RatioConfig& config)
{
    Log::Trace(std::string(UPDATE_SCALER_TRACE) + config.m_comment);
    if (m_canvasScaler)
    {
        m_canvasScaler->SetMatchWidthOrHeight(config.m_canvasScalerMatch);
    }
    if (m_usingSafeCanvas)
    {
        UpdateSaferect();
    }
    if (m_rootLayer)
    {
        // Sets the lower left offset relative to the anchors, so with the safe canvas in use the
        // band is measured from the bottom of the safe area, not of the screen.
        m_rootLayer->SetOffsetMin({0.0f, BOTTOM_BAND});
    }
}

void UIManager::UpdateSaferect()
{
    const Platform::Rect safe = Platform::Screen::SafeArea();
    const std::string trace = std::string(SAFE_AREA_TRACE) +
                              Platform::Format(SAFE_AREA_FORMAT, safe.x, safe.y, safe.width, safe.height);
    Log::Trace(trace);
    if (m_rootLayer)
    {
        const auto width = static_cast<float>(Platform::Screen::Width());
        const auto height = static_cast<float>(Platform::Screen::Height());
        // Anchors are fractions of the parent, so pixels are divided by the screen size. On a 1000
        // x 2000 screen with a safe area at (0, 100) of 1000 x 1800, they become (0, 0.05) and (1,
        // 0.95).
        m_rootLayer->SetAnchors({safe.x / width, safe.y / height},
                                {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
    }
    Log::Trace(trace);
}

void UIManager::OnFrame()
{
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Escape))
    {
        ProcessBackKey();
    }
}

// Offers the key to one receiver at a time: the top of the stack, then the current HUD, then the
// quit screen.
void UIManager::ProcessBackKey()
{
    // Has to come first: the last handle on the stack is dereferenced below without a test, and a
    // destroyed layer would leave it empty.
    DropDeadLayers();
    Log::Trace(std::string(ESCAPE_TRACE) + std::to_string(m_popupLayerStack.size()));
    if (!m_popupLayerStack.empty())
    {
        UILayer& top = *m_popupLayerStack.back();
        if (top.m_closeByBackkey)
        {
            top.Close();
        }
        else
        {
            Log::Trace(std::string(LOCKED_LAYER_TRACE) + top.GetName());
        }
        // The key ends here even when the top layer is locked, so a locked popup also shields the
        // HUD and the quit screen from it.
        return;
    }
    if (UILayer* hud = m_curHudLayer.Get())
    {
        Log::Trace(std::string(HUD_BACK_TRACE) + hud->GetName());
        // A true result means the HUD has used the key; false lets it fall through to the quit
        // screen.
        if (hud->Back())
        {
            return;
        }
    }
    Open(QUIT_UI, {});
}

// A layer destroyed by another route than OnClose leaves an empty handle on the stack. Removing
// those keeps the order of the remaining layers.
void UIManager::DropDeadLayers()
{
    std::erase_if(m_popupLayerStack, [](const Platform::Handle<UILayer>& layer) { return !layer; });
}

// Walks from the top down, so the upper of two layers with one name wins. Two can coexist, since
// Open adds a new copy while an earlier one is still closing. Empty handles are passed over
// because a const method cannot prune them.
UILayer* UIManager::FindOnStack(std::string_view uiName, bool includeClosing) const
{
    for (auto layer = m_popupLayerStack.rbegin(); layer != m_popupLayerStack.rend(); ++layer)
    {
        UILayer* found = layer->Get();
        if (found && found->GetName() == uiName && (includeClosing || !found->IsClosing()))
        {
            return found;
        }
    }
    return nullptr;
}

// HUD layers are not on the stack, so opening one again goes through GetSafeLayer and runs its
// Open with the new arguments, whereas a popup found on the stack returns early.
UILayer* UIManager::Open(std::string_view uiName, const Arguments& args)
{
    DropDeadLayers();
    // A closing layer is on its way out: it is not handed back, a new one opens instead.
    if (UILayer* open = FindOnStack(uiName, false))
    {
        const Platform::Handle<UILayer> handle(open);
        // Moves the layer to the end of the stack: with A, B, C open, asking for A leaves B, C, A.
        std::erase(m_popupLayerStack, handle);
        // Keeps the sibling order in step with the stack, so that the layer drawn last is also the
        // one the back key reaches first.
        open->GetTransform().SetAsLastSibling();
        m_popupLayerStack.push_back(handle);
        return open;
    }
    UILayer* layer = GetSafeLayer(uiName);
    if (!layer)
    {
        Log::Error(std::string(INVALID_ASSET_ERROR) + std::string(uiName) + std::string(INVALID_ASSET_END));
        return nullptr;
    }
    const Platform::Handle<UILayer> handle(layer);
    if (layer->LayerType() == UILayer::Type::Hud)
    {
        // Replaces only the handle; the former HUD is neither closed nor deactivated here.
        m_curHudLayer = handle;
        SetRectTransform(*layer, m_hudLayer.Get());
    }
    else
    {
        SetRectTransform(*layer, m_popupLayer.Get());
        // Pushed before the layer's Open runs, so a popup opened from inside that call lands above
        // this one.
        m_popupLayerStack.push_back(handle);
    }
    // A kept HUD comes back deactivated from Register or OnClose, so it must be activated again
    // before it opens.
    layer->GetSceneObject().SetActive(true);
    layer->Open(args);
    // Read through the handle again, because the layer's own Open may have led to its destruction;
    // the caller then gets null, not a dangling pointer.
    return handle.Get();
}

UILayer* UIManager::GetSafeLayer(std::string_view uiName)
{
    const auto kept = m_storedLayerList.find(uiName);
    if (kept != m_storedLayerList.end())
    {
        if (UILayer* layer = kept->second.Get())
        {
            return layer;
        }
        // The empty entry must go before a new copy is made. InstantiateLayer stores with emplace,
        // which does not overwrite an existing key, so the dead handle would stay and each later
        // request would build another copy.
        m_storedLayerList.erase(kept);
    }
    return InstantiateLayer(uiName);
}

// Checks the template before copying it, so a missing template or one without a layer costs no
// instance. Each failure is logged with the path and gives null, on which Open logs its own error
// too.
UILayer* UIManager::InstantiateLayer(std::string_view uiName)
{
    const std::string path = m_uiPath + "/" + std::string(uiName);
    const Platform::SceneObject* tmpl =
        Platform::Resources::HasTemplate(path) ? Platform::Resources::LoadTemplate(path) : nullptr;
    if (!tmpl)
    {
        Log::Error(std::string(NO_PREFAB_ERROR) + path);
        return nullptr;
    }
    const UILayer* model = tmpl->GetComponent<UILayer>();
    if (!model)
    {
        Log::Error(std::string(NO_LAYER_ERROR) + path);
        return nullptr;
    }
    // The type is read from the template because the parent is needed before the copy exists. Tips
    // share the popup container.
    Platform::UI::RectTransform* container =
        model->LayerType() == UILayer::Type::Hud ? m_hudLayer.Get() : m_popupLayer.Get();
    Platform::SceneObject* copy =
        Platform::SceneObject::Instantiate(*tmpl, container ? &container->GetTransform() : nullptr);
    if (!copy)
    {
        Log::Error(std::string(NO_PREFAB_ERROR) + path);
        return nullptr;
    }
    // Lookups on the stack compare layer names with the requested name, so the copy has to carry
    // exactly that.
    copy->SetName(uiName);
    UILayer* layer = copy->GetComponent<UILayer>();
    if (!layer)
    {
        Log::Error(std::string(NO_LAYER_ERROR) + path);
        // The copy is already in the scene, so it is destroyed here to leave no stray object under
        // the container.
        Platform::Object::Destroy(copy);
        return nullptr;
    }
    // Only HUD layers are remembered; popups and tips are destroyed on closing, so a stored handle
    // would soon be empty.
    if (layer->LayerType() == UILayer::Type::Hud)
    {
        m_storedLayerList.emplace(std::string(uiName), Platform::Handle<UILayer>(layer));
    }
    return layer;
}

// Also brings a parked HUD back from the storage container. Clears what the template or an earlier
// parent left in offsets, position and scale, but leaves the anchors alone, so the layer's own
// anchoring decides how it fills the container.
void UIManager::SetRectTransform(UILayer& layer, Platform::UI::RectTransform* container)
{
    Platform::Transform& transform = layer.GetTransform();
    if (container)
    {
        transform.SetParent(&container->GetTransform(), false);
    }
    if (auto* rect = layer.GetSceneObject().GetComponent<Platform::UI::RectTransform>())
    {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
        rect->SetAnchoredPosition3D({0.0f, 0.0f, 0.0f});
    }
    else
    {
        transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
}

// A kept entry whose layer has been destroyed is ignored, and the search goes on to the stack,
// closing layers included.
UILayer* UIManager::Find(std::string_view uiName) const
{
    const auto kept = m_storedLayerList.find(uiName);
    if (kept != m_storedLayerList.end() && kept->second)
    {
        return kept->second.Get();
    }
    return FindOnStack(uiName, true);
}

// A closing layer still counts, so this can be true for a name for which Open would create a new
// copy.
bool UIManager::IsOpen(std::string_view uiName) const
{
    return FindOnStack(uiName, true) != nullptr;
}

void UIManager::Register(UILayer& uiLayer)
{
    const std::string& name = uiLayer.GetSceneObject().GetName();
    const auto kept = m_storedLayerList.find(name);
    if (kept != m_storedLayerList.end() && kept->second)
    {
        Log::Warning(std::string(ALREADY_REGISTERED_WARNING) + name);
        return;
    }
    // Overwrites on purpose: an entry may exist here whose layer is gone, and a plain insert would
    // keep that empty handle.
    m_storedLayerList.insert_or_assign(name, Platform::Handle<UILayer>(uiLayer));
    uiLayer.GetSceneObject().SetActive(false);
}

void UIManager::OnClose(UILayer& uiLayer)
{
    if (uiLayer.LayerType() == UILayer::Type::Hud)
    {
        uiLayer.GetSceneObject().SetActive(false);
        if (m_popupStorage)
        {
            uiLayer.GetTransform().SetParent(&m_popupStorage->GetTransform(), false);
        }
        return;
    }
    // Taken off the stack before the object is destroyed, so the modal test and the back key stop
    // seeing it at once.
    std::erase(m_popupLayerStack, Platform::Handle<UILayer>(uiLayer));
    Platform::Object::Destroy(&uiLayer.GetSceneObject());
}

// All boxes share one screen name, so while one is open and not closing, Open raises and returns
// that box with its existing texts and actions. Gives null when no manager lives.
UIMessage* UIManager::OpenMessage(const Arguments& args)
{
    UIManager* manager = Instance();
    return manager ? manager->Open<UIMessage>(MESSAGE_UI, args) : nullptr;
}

UIMessage* UIManager::MessageBox(std::string_view caption, std::string_view message)
{
    // The order is fixed by UIMessage: caption, message, action, button text. The empty std::any
    // holds the action's place so that the button text stays at index 3.
    return OpenMessage({Localized(caption), Localized(message), std::any(), Localized(OK_TEXT)});
}

UIMessage* UIManager::MessageIndirect(std::string_view caption, std::string_view message)
{
    return OpenMessage({Localized(caption), std::string(message), std::any(), Localized(OK_TEXT)});
}

UIMessage* UIManager::MessageBox(std::string_view caption, std::string_view message, Action callBack,
                                 std::string_view buttonText)
{
    return OpenMessage({Localized(caption), Localized(message), std::move(callBack), Localized(buttonText)});
}

UIMessage* UIManager::MessageBoxIndirect(std::string_view caption, std::string_view message, Action callBack,
                                         std::string_view buttonText)
{
    return OpenMessage(
        {std::string(caption), std::string(message), std::move(callBack), std::string(buttonText)});
}

UIMessage* UIManager::MessageBox(std::string_view caption, std::string_view message,
                                 Action leftButtonCallBack, std::string_view strLeftButton,
                                 Action rightButtonCallBack, std::string_view strRightButton)
{
    // Six entries instead of four make UIMessage show both buttons: left action and text at 2 and
    // 3, right action and text at 4 and 5.
    return OpenMessage({Localized(caption), Localized(message), std::move(leftButtonCallBack),
                        Localized(strLeftButton), std::move(rightButtonCallBack), Localized(strRightButton)});
}

UIMessage* UIManager::MessageBoxIndirect(std::string_view caption, std::string_view message,
                                         Action leftButtonCallBack, std::string_view strLeftButton,
                                         Action rightButtonCallBack, std::string_view strRightButton)
{
    return OpenMessage({std::string(caption), std::string(message), std::move(leftButtonCallBack),
                        std::string(strLeftButton), std::move(rightButtonCallBack),
                        std::string(strRightButton)});
}

void UIManager::FadeSet(float alpha)
{
    if (FadeImage* cover = m_fadeController.Get())
    {
        cover->FadeSet(alpha);
    }
}

void UIManager::FadeIn(float duration, const Action& action)
{
    if (FadeImage* cover = m_fadeController.Get())
    {
        cover->FadeIn(duration, action);
    }
    else if (action)
    {
        action();
    }
}

void UIManager::FadeOut(float duration, const Action& action)
{
    if (FadeImage* cover = m_fadeController.Get())
    {
        cover->FadeOut(duration, action);
    }
    else if (action)
    {
        action();
    }
}

void UIManager::FadeCall(const Action& action, float duration)
{
    if (FadeImage* cover = m_fadeController.Get())
    {
        cover->FadeCall(action, duration);
    }
    else if (action)
    {
        action();
    }
}

void UIManager::ShowProgress(bool visible, bool useBlank)
{
    // Asking for the blank indicator when there is none falls back to the system one, for hiding
    // as well as for showing. Show and hide calls should therefore pass the same useBlank.
    if (useBlank && m_blankProgressBar)
    {
        m_blankProgressBar->SetActive(visible);
    }
    else if (m_systemProgressBar)
    {
        m_systemProgressBar->SetActive(visible);
    }
}

// Handles are tested because this const method cannot prune the stack. A popup that is still
// closing keeps the UI modal until OnClose removes it.
bool UIManager::IsModalOpen() const
{
    return std::any_of(m_popupLayerStack.begin(), m_popupLayerStack.end(),
                       [](const Platform::Handle<UILayer>& layer)
                       { return layer && layer->LayerType() != UILayer::Type::Tip; });
}

bool UIManager::IsCoveredUI()
{
    return IsModalOpen() || IsPointerOverUIObject();
}

// Looks at every hit, not just the first, and unlike GetRaycasts does not limit them to the
// manager's canvas.
bool UIManager::IsPointerOverUIObject()
{
    const Platform::Vector3 pointer = Platform::Input::MousePosition();
    m_pointerEventData.position = {pointer.x, pointer.y};
    Platform::UI::EventSystem::RaycastAll(m_pointerEventData.position, m_raycastResults);
    return std::any_of(m_raycastResults.begin(), m_raycastResults.end(),
                       [](const Platform::UI::RaycastResult& hit)
                       { return hit.Object() && CatchesPointer(*hit.Object()); });
}

std::vector<Platform::UI::RaycastResult> UIManager::GetRaycasts(Platform::Vector2 position)
{
    m_pointerEventData.position = position;
    std::vector<Platform::UI::RaycastResult> hits;
    Platform::UI::EventSystem::RaycastAll(position, hits);
    const Platform::UI::Canvas* canvas = m_canvas.Get();
    // Without a canvas every hit is dropped and the result is empty. Erasing keeps the order of
    // the hits that remain.
    std::erase_if(hits,
                  [canvas](const Platform::UI::RaycastResult& hit) {
                      return !canvas || !hit.Object() ||
                             !hit.Object()->GetTransform().IsChildOf(&canvas->GetTransform());
                  });
    return hits;
}

Platform::Camera* UIManager::Camera()
{
    UIManager* manager = Instance();
    return manager ? manager->m_camera.Get() : nullptr;
}

float UIManager::AspectRatio() const
{
    if (const Platform::Camera* camera = m_camera.Get())
    {
        return camera->Aspect();
    }
    // Both sides are cast so that the division is not done in integers: 1080 by 1920 gives 0.5625,
    // not 0.
    return static_cast<float>(Platform::Screen::Width()) / static_cast<float>(Platform::Screen::Height());
}

float UIManager::ReferenceAspectRatio() const
{
    if (const Platform::UI::CanvasScaler* scaler = m_canvasScaler.Get())
    {
        const Platform::Vector2 reference = scaler->ReferenceResolution();
        return reference.x / reference.y;
    }
    return AspectRatio();
}

// Points at the manager's own copy, so it must not be kept beyond the manager's life; later edits
// to m_ratioConfigs do not show in it.
const UIManager::RatioConfig* UIManager::CurrentRatioConfig() const
{
    return m_hasRatioConfig ? &m_currentRatioConfig : nullptr;
}

bool UIManager::IsAvailableTopBanner() const
{
    return m_hasRatioConfig && m_currentRatioConfig.m_availableTopBanner;
}

void UIManager::CollectUnreachableMemory()
{
    Log::Trace(COLLECT_TRACE);
}

} // namespace Qel::UI
