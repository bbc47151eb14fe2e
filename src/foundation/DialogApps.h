// The apps dialog: the downloaded list three to a row, each entry opening its store page.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

#include <string>

namespace eng {
class Animator;
class GameObject;
} // namespace eng

class DialogApps : public eng::Component {
public:
    static constexpr const char* kName = "DialogApps";
    static constexpr const char* kTemplatePath = "Tolvane/DialogApps";

    eng::Template ItemPrelad;
    eng::Ref<eng::GameObject> grid;
    eng::Template rowPrelab;

    static void show();
    void hide();
    void onItemClick(std::string package, eng::Animator* anim);

protected:
    void start() override;

private:
    eng::Routine openLater(std::string package);
};
