/*
 * The pop-up registers itself on creation and hides at start; from then on, opening and closing it
 * just switch its object's active state, and rating ends by closing it.
 */
#include "shell/MyRate.h"

#include "platform/core/SceneObject.h"
#include "shell/MainAll.h"
#include "shell/ServiceInstance.h"

using namespace Platform;

MyRate* MyRate::GetInstance()
{
    return ServiceInstance::Seek(instance);
}

void MyRate::OnCreated()
{
    ServiceInstance::Claim(instance, *this, TYPE_NAME);
}

void MyRate::OnStarted()
{
    CloseRate();
}

void MyRate::Show()
{
    GetSceneObject().SetActive(true);
}

void MyRate::CloseRate()
{
    GetSceneObject().SetActive(false);
}

void MyRate::Rate()
{
    MainAll::Rating2();
    CloseRate();
}
