/*
 * Defines the fixed set of managers and turns it into scene data. registerTemplates stores a
 * portrait and a figure builder for each id, and fill then creates the records and looks those
 * templates up through the same path helpers, so registration comes first. Table position and id
 * are tied together: entry 0 is id 1, and the id also selects the sprites.
 */
#include "economy/ManagerRoster.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"

#include <array>
#include <string>

namespace {

using G = PlayerManager::GameItem;

// A manager's id is not stored here but follows from the position in the table, so reordering
// entries gives names and categories other ids and other pictures.
struct ManagerSpec {
    const char* name;
    G category;
};

// Each manager's category is the kind of income its row is marked with.
constexpr std::array<ManagerSpec, ManagerRoster::kCount> kManagers = {{
    {"Mara Quill", G::coin},
    {"Tobin Hale", G::food},
    {"Edda Birch", G::wood},
    {"Rufus Flint", G::stone},
    {"Lena Brook", G::happy},
    {"Otto Vance", G::woodboard},
}};

// The portrait fills the row's portrait place; the figure stands beside the building's door.
constexpr eng::Vec2 kPortraitSize{104.0f, 104.0f};
constexpr eng::Vec3 kFigureOffset{0.75f, -0.55f, 0.0f};
constexpr int kFigureOrder = 14;

// Names the art, not the template: kind "portrait" with id 3 gives "manager/portrait_3", while
// portraitPath(3) gives "Manager/Portrait3".
std::string spriteName(const char* kind, int id) { return std::string("manager/") + kind + "_" + std::to_string(id); }

} // namespace

std::string ManagerRoster::portraitPath(int id) { return "Manager/Portrait" + std::to_string(id); }

std::string ManagerRoster::figurePath(int id) { return "Manager/Figure" + std::to_string(id); }

void ManagerRoster::registerTemplates()
{
    for (int id = 1; id <= kCount; ++id) {
        const std::string portrait = portraitPath(id);
        // The id is captured by value because the builder runs later, when the loop variable no
        // longer exists.
        eng::Resources::registerTemplate(portrait, eng::Template(portrait, [id](eng::Scene& s, eng::GameObject* parent) {
            eng::GameObject* go = s.createObject("Portrait", parent);
            eng::RectTransform* rect = eng::RectTransform::of(go);
            rect->setSizeDelta(kPortraitSize);
            rect->setAnchoredPosition({0.0f, 0.0f});
            auto* image = go->addComponent<eng::Image>();
            image->setSprite(eng::ResourceImages::load(spriteName("portrait", id)));
            // Lets taps pass through the portrait to whatever lies under it in the row.
            image->setRaycastTarget(false);
            return go;
        }));
        const std::string figure = figurePath(id);
        eng::Resources::registerTemplate(figure, eng::Template(figure, [id](eng::Scene& s, eng::GameObject* parent) {
            eng::GameObject* go = s.createObject("Manager", parent);
            go->transform().setLocalPosition(kFigureOffset);
            go->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load(spriteName("figure", id)))
                ->setSortingOrder(kFigureOrder);
            return go;
        }));
    }
}

void ManagerRoster::fill(PlayerManager& player)
{
    // Cleared first, so filling a second time replaces the roster instead of doubling it.
    player.listManager.clear();
    for (int i = 0; i < kCount; ++i) {
        PlayerManager::Manager m;
        // Ids start at 1 while the table starts at 0, hence the separate index in the lookups
        // below.
        m.id = i + 1;
        m.name = kManagers[static_cast<std::size_t>(i)].name;
        m.category = kManagers[static_cast<std::size_t>(i)].category;
        m.icon = eng::Resources::loadTemplate(portraitPath(m.id));
        m.people = eng::Resources::loadTemplate(figurePath(m.id));
        player.listManager.push_back(std::move(m));
    }
}
