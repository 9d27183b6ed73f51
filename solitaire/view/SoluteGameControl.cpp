/*
 * Turns the screen size and the card art into the metrics that the model's layout, the table and
 * the camera share. Build runs the start-up: it looks up the three components, has InitGameData
 * set the metrics, then lets the model place its piles and the table create its cards.
 */
#include "solitaire/view/SoluteGameControl.h"

#include "platform/core/SceneObject.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "solitaire/model/Compute.h"
#include "solitaire/view/SolitaireInstance.h"
#include "solitaire/view/Table.h"

using namespace Platform;

Handle<SoluteGameControl> SoluteGameControl::s_Instance;

SoluteGameControl* SoluteGameControl::Instance()
{
    return s_Instance.Get();
}

void SoluteGameControl::OnCreated()
{
    Platform::ClaimInstance(s_Instance, *this, SOLITAIRE_INSTANCE);
    if (!m_Camera)
    {
        m_Camera = GetComponent<Camera>();
    }
}

void SoluteGameControl::OnDestroyed()
{
    Platform::ReleaseInstance(s_Instance, *this);
}

void SoluteGameControl::InitGameData()
{
    // Build may call this before OnCreated has run, so the camera is looked up here as well.
    if (!m_Camera)
    {
        m_Camera = GetComponent<Camera>();
    }
    // Without art or a template, a 1 by 1.4 card at scale 1 is measured instead.
    const Vector2 art = m_SpriteCard ? m_SpriteCard->Size() : Vector2{1.0f, 1.4f};
    const SceneObject* prefab = m_PrefabCard.Get();
    const float templateScale = prefab ? prefab->GetTransform().LocalScale().x : 1.0f;
    SoliteGameData::SetMetrics(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()),
                               art.x, art.y, templateScale);
    if (Camera* camera = m_Camera.Get())
    {
        camera->SetOrthographicSize(SoliteGameData::OrthographicSize());
    }
    SetUpPositionUI();
}

bool SolitaireStart::Build()
{
    SoluteGameControl* control = SceneObject::FindObjectOfType<SoluteGameControl>();
    Compute* model = SceneObject::FindObjectOfType<Compute>();
    Table* table = SceneObject::FindObjectOfType<Table>();
    if (!control || !model || !table)
    {
        return false;
    }
    control->InitGameData();
    model->ComputePortraitLayout();
    // Attach comes before InitTable so that the callbacks are in place when the deal is prepared.
    table->Attach(*model);
    table->InitTable();
    return true;
}
