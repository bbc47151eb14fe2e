// The scene's object pools: reusable toasts, floating yield texts, bubbles and effects, and
// the templates they are made from. An object is free while it is inactive.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <string>
#include <vector>

class Pools : public eng::Component {
public:
    using PoolList = std::vector<eng::Ref<eng::GameObject>>;

    // Floating texts made in advance, and bubbles the bubble manager makes.
    static constexpr int kCritTextsInAdvance = 20;

    // Parent of the floating texts made in advance.
    eng::Ref<eng::GameObject> UI;
    eng::Template coin;
    eng::Template toast;
    eng::Template toastInfo;
    eng::Template fireWork;
    eng::Template critText;
    PoolList UI_Toast;
    PoolList UI_ToastInfo;
    PoolList UI_CritText;
    PoolList touchEffectList;
    PoolList fireWorkList;
    PoolList MessageBubbles;
    PoolList Coins;
    inline static eng::Ref<Pools> instane;

    // The first inactive object of the list, else a new inactive copy of bullet at the scene
    // root (GetObjectPool) or under UI (GetObjectPool_UI), appended to the list.
    static eng::GameObject* GetObjectPool(PoolList& list, const eng::Template& bullet, const std::string& name);
    static eng::GameObject* GetObjectPool_UI(PoolList& list, const eng::Template& bullet, const std::string& name,
                                             eng::GameObject* UI);
    // size inactive copies, at the scene root or under the pools' UI parent.
    void createGO_Box(PoolList& list, const eng::Template& go, int size, const std::string& name);
    void createUI_Box(PoolList& list, const eng::Template& go, int size, const std::string& name);

    // "EffectManager_TextCrit": a floating text param with the icon of item `type` over obj.
    void EffectManager_TextCrit(eng::GameObject* obj, std::string param, int type);
    // "Clear": destroys the info toasts, floating texts and coin effects.
    void Clear(eng::GameObject* obj, std::string nameID, int param2);

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static eng::GameObject* getFrom(PoolList& list, const eng::Template& bullet, const std::string& name,
                                    eng::GameObject* parent);
    void fill(PoolList& list, const eng::Template& go, int size, const std::string& name, eng::GameObject* parent);
};
