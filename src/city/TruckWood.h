// The lumber camp's wood truck: drives its route back and forth, and at the camp end stops to
// load wood boards one stack at a time before it drives off again.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"

class TruckWood : public eng::Component {
public:
    // The truck's move along its route; its step handler is onStep.
    eng::TweenPtr tweenMove;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    // The body driving out (and loading) and driving back.
    const eng::Sprite* typeA = nullptr;
    const eng::Sprite* typeB = nullptr;
    eng::Ref<eng::SpriteRenderer> spriteRendererBoard;
    // The load, from empty (1) to full (5).
    const eng::Sprite* spriteBoard1 = nullptr;
    const eng::Sprite* spriteBoard2 = nullptr;
    const eng::Sprite* spriteBoard3 = nullptr;
    const eng::Sprite* spriteBoard4 = nullptr;
    const eng::Sprite* spriteBoard5 = nullptr;
    int count = 1;

    // At each end of the route: odd steps drive on empty, even ones stop and load.
    void onStep();
    // Loads the boards, then drives on.
    void onComplete();
    // 1 s, five stacks one second apart, 1 s more, then the move resumes.
    eng::Routine loadBoards();

protected:
    // The route starts when the truck first shows.
    void start() override;

private:
    void setBody(const eng::Sprite* body);
    void setLoad(const eng::Sprite* load);
};
