// Shows emotion bubbles (happy, sad, angry) over moving objects, from the pools.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

#include <vector>

class MessageFaceManager : public eng::Component {
public:
    // Bubbles made in advance when the scene starts.
    static constexpr int kBubblesInAdvance = 10;

    eng::Template prelabItem;
    std::vector<const eng::Sprite*> listAngry;
    std::vector<const eng::Sprite*> listSad;
    std::vector<const eng::Sprite*> listHappy;
    eng::Color colorAngry;
    eng::Color colorSad;
    eng::Color colorHappy;
    inline static eng::Ref<MessageFaceManager> instane;

    void showHappy(eng::GameObject* parent, float size, eng::Vec3 adon);
    void showHappy(eng::GameObject* parent, float size) { showHappy(parent, size, {}); }
    void showSad(eng::GameObject* parent, float size, eng::Vec3 adon);
    void showSad(eng::GameObject* parent, float size) { showSad(parent, size, {}); }
    void showAngry(eng::GameObject* parent, float size, eng::Vec3 adon);
    void showAngry(eng::GameObject* parent, float size) { showAngry(parent, size, {}); }
    // A bubble with a random face of l on colour c, scaled to size, over parent plus adon.
    void show(eng::GameObject* parent, const std::vector<const eng::Sprite*>& l, eng::Color c, float size, eng::Vec3 adon);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};
