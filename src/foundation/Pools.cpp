/*
 * Hands out reusable objects, with activeSelf as the only mark of being in use. fill stocks a list
 * ahead of time, while getFrom reuses an entry or adds one, so a list has no upper limit. Whoever
 * takes an object sets it up and activates it; deactivating it is all that gives it back. Floating
 * texts and the clean-up are driven by events heard while this component is enabled.
 */
#include "foundation/Pools.h"

#include "foundation/CritTextControler.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/UIControl.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void Pools::awake()
{
    if (!instane) instane = this;
}

void Pools::onDestroy()
{
    if (instane.get() == this) instane.reset();
}

void Pools::start() { createUI_Box(UI_CritText, critText, kCritTextsInAdvance, "critText"); }

void Pools::onEnable()
{
    EventManager::StartListening(EventNames::EffectManager_TextCrit, this, &Pools::EffectManager_TextCrit);
    EventManager::StartListening(EventNames::Clear, this, &Pools::Clear);
}

void Pools::onDisable()
{
    EventManager::StopListening(EventNames::EffectManager_TextCrit, this, &Pools::EffectManager_TextCrit);
    EventManager::StopListening(EventNames::Clear, this, &Pools::Clear);
}

eng::GameObject* Pools::getFrom(PoolList& list, const eng::Template& bullet, const std::string& name,
                                eng::GameObject* parent)
{
    // Entries whose object was destroyed read as null and are passed over. The object found is not
    // reserved: until the caller activates it, the next request returns the same one. It also
    // keeps the parent it has, since the parent argument applies only to new copies.
    for (const eng::Ref<eng::GameObject>& entry : list)
        if (eng::GameObject* g = entry.get(); g && !g->activeSelf()) return g;
    if (!bullet) return nullptr;
    eng::Engine* engine = eng::Engine::currentPtr();
    eng::Scene* scene = parent ? &parent->scene() : engine ? engine->scene() : nullptr;
    if (!scene) return nullptr;
    eng::GameObject* made = scene->instantiate(bullet, parent);
    made->setActive(false);
    if (!name.empty()) made->setName(name);
    list.emplace_back(made);
    return made;
}

eng::GameObject* Pools::GetObjectPool(PoolList& list, const eng::Template& bullet, const std::string& name)
{
    return getFrom(list, bullet, name, nullptr);
}

eng::GameObject* Pools::GetObjectPool_UI(PoolList& list, const eng::Template& bullet, const std::string& name,
                                         eng::GameObject* UI)
{
    return getFrom(list, bullet, name, UI);
}

void Pools::fill(PoolList& list, const eng::Template& go, int size, const std::string& name, eng::GameObject* parent)
{
    if (!go) return;
    for (int i = 0; i < size; ++i) {
        eng::GameObject* made = scene().instantiate(go, parent);
        made->setActive(false);
        if (!name.empty()) made->setName(name);
        list.emplace_back(made);
    }
}

void Pools::createGO_Box(PoolList& list, const eng::Template& go, int size, const std::string& name)
{
    fill(list, go, size, name, nullptr);
}

void Pools::createUI_Box(PoolList& list, const eng::Template& go, int size, const std::string& name)
{
    fill(list, go, size, name, UI.get());
}

void Pools::EffectManager_TextCrit(eng::GameObject* obj, std::string param, int type)
{
    UIControl* hud = UIControl::instane.get();
    // A newly made text goes under the HUD when there is one, and under UI otherwise.
    eng::GameObject* text = GetObjectPool_UI(UI_CritText, critText, "critText", hud ? hud->gameObject() : UI.get());
    if (!text) return;
    if (auto* crit = text->getComponent<CritTextControler>()) {
        crit->setColor(type);
        crit->setText(std::move(param));
        crit->setTarget(obj);
    }
    if (obj) text->transform().setPosition(obj->transform().position());
    // Activated last, so the text already has its colour, content and place when it appears.
    text->setActive(true);
}

void Pools::Clear(eng::GameObject*, std::string, int)
{
    // The emptied lists grow again on demand through getFrom; the other pools keep their objects.
    for (PoolList* list : {&UI_ToastInfo, &UI_CritText, &Coins}) {
        for (const eng::Ref<eng::GameObject>& entry : *list)
            if (eng::GameObject* g = entry.get()) scene().destroy(g);
        list->clear();
    }
}
