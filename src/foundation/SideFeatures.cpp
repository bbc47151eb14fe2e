/*
 * Assembles the rank list, sheep farm, apps and race dialogs, and the HUD pieces around them: the
 * app menu, the rank button and the test panel with its button. The four dialogs are registered as
 * builders by registerTemplates, while buildHud creates its pieces at once in a live scene and
 * returns them. Builders share one pattern: make the objects, store them in the public fields of
 * the component that drives them, and let buttons call that component through a checked Ref.
 * Sample data for the rank table and the menu's bonuses is also written here.
 */
#include "foundation/SideFeatures.h"

#include "economy/CarInRaceCarGame.h"
#include "economy/DialogRaceCar.h"
#include "foundation/CommonFarming.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/DialogApps.h"
#include "foundation/DialogFarm.h"
#include "foundation/DialogRankList.h"
#include "foundation/DialogRankList_Item.h"
#include "foundation/FrameRateCounter.h"
#include "foundation/GooglePlayGame.h"
#include "foundation/ItemSheepFarm.h"
#include "foundation/LoadListAds.h"
#include "foundation/LoginButton.h"
#include "foundation/MainMenuAds.h"
#include "foundation/RankButton.h"
#include "foundation/RankList.h"
#include "foundation/ShrinkButton.h"
#include "foundation/SideUi.h"
#include "foundation/TestLib_ToastandDialog.h"
#include "foundation/TextLocalized.h"
#include "foundation/UiParts.h"
#include "foundation/WordIDs.h"
#include "foundation/ZoneSheepUI.h"
#include "foundation/appaditem.h"

#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/ContentSizeFitter.h"
#include "platform/GameObject.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RawImage.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "platform/Tweens.h"
#include "platform/VerticalLayoutGroup.h"

#include <array>
#include <functional>
#include <string>

namespace {

constexpr eng::Color kRowPaper{0.98f, 0.95f, 0.88f, 1.0f};

// Creates a dialog's centred background and gives it wide-screen scaling. buildRace later fetches
// the DeviceOrientationManager from this object and uses it without a check, so the scaling call
// must stay.
eng::GameObject* panel(eng::Scene& s, eng::GameObject* root, eng::Vec2 size)
{
    eng::GameObject* go = SideUi::picture(s, "Panel", root, {0.0f, 0.0f}, size, "ui/side_panel")->gameObject();
    DeviceOrientationManager::scaleOnWideScreens(*go);
    return go;
}

// Makes a bold heading. It returns the text so that a caller can pass an empty string and bind a
// word id to it; the farm and test panels pass fixed words instead.
eng::Text* title(eng::Scene& s, eng::GameObject* parent, float y, const std::string& text)
{
    eng::Text* t = SideUi::text(s, "Title", parent, {0.0f, y}, {700.0f, 90.0f}, 60.0f, SideUi::kInk, text);
    t->setBold(true);
    return t;
}

// The animation the tiles, entries and their pictures play: a quick pop.
void addPop(eng::GameObject* go)
{
    auto* animator = go->addComponent<eng::Animator>();
    eng::AnimationState pop;
    // The pop plays once and leaves the object at full scale.
    pop.loop = false;
    pop.tween = [](eng::GameObject& g) {
        // The scale is set to 0.8 before the tween is made, so replaying the state starts from the
        // same size each time. OutBack runs slightly past 1 before it settles, which gives the
        // bounce.
        g.transform().setLocalScale(0.8f);
        eng::TweenPtr t = eng::Tweens::scale(g.transform(), 1.0f, 0.3f);
        t->setEase(eng::Ease::OutBack);
        return t;
    };
    // The state is registered under the name MainMenuAds defines, so code that plays it must use
    // that constant too.
    animator->addState(MainMenuAds::kAnimState, pop);
}

// ---- Rank list ----

void authorRankTable(RankList& table)
{
    // The first and last entries are the same flag, so in the table below that flag comes up for
    // two rows in seven.
    const std::array<const char*, 7> flags = {"flag/red_white", "flag/blue_cross", "flag/green_sun", "flag/tricolour",
                                              "flag/stripes",   "flag/star",       "flag/red_white"};
    const std::array<const char*, 12> first = {"Anna", "Ben",  "Clara", "David", "Elif", "Farid",
                                               "Greta", "Hugo", "Ines", "Jonas", "Kira", "Liam"};
    const std::array<const char*, 10> last = {"Berg", "Costa", "Dahl", "Evans", "Fischer",
                                              "Garcia", "Horvat", "Ivanova", "Jensen", "Kowalski"};
    // Gives each flag a pool with its own full copy of both name lists. The pools differ only in
    // their flag.
    for (std::size_t f = 0; f < flags.size(); ++f) {
        RankList::PlayerElement pool;
        pool.fag = eng::ResourceImages::load(flags[f]);
        for (const char* n : last) pool.listLastName.emplace_back(n);
        for (const char* n : first) pool.listFristName.emplace_back(n);
        table.list_Element.push_back(std::move(pool));
    }
    constexpr int kRows = 60;
    for (int i = 0; i < kRows; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        RankList::RankPlayer p;
        p.fag = eng::ResourceImages::load(flags[k % flags.size()]);
        // Mixes the two lists by stepping through them at different rates. For k = 5 it takes
        // first[35 % 12] = first[11] and last[(15 + 1) % 10] = last[6]. The step of 7 shares no
        // factor with 12, so all twelve first names are used before one repeats.
        p.name = std::string(first[(k * 7) % first.size()]) + " " + last[(k * 3 + k / 4) % last.size()];
        // The values fall by 8 per row, from 480 to 8 in the sixtieth, so the table is already
        // sorted from best to worst. With more rows the next value would be 0 and then negative.
        p.value = 480 - 8 * i;
        table.listPlayer.push_back(std::move(p));
    }
}

// Builds one row of the ranking and hands its parts to DialogRankList_Item. Number, name and value
// start empty and the flag is the town's, which is also the dialog's playerIcon.
eng::GameObject* buildRankRow(eng::Scene& s, eng::GameObject* parent)
{
    eng::Image* back = SideUi::picture(s, "RankRow", parent, {0.0f, 0.0f}, {800.0f, 84.0f}, "ui/rank_row");
    back->setColor(kRowPaper);
    eng::GameObject* row = back->gameObject();
    // Hung by its top edge: the list scrolls a row's anchored height to the view's top, and so
    // shows the whole row there, not half of it under the view's edge.
    eng::RectTransform::of(row)->setPivot({0.5f, 1.0f});
    auto* item = row->addComponent<DialogRankList_Item>();
    item->panel = back;
    item->numberTxt = SideUi::text(s, "Number", row, {-340.0f, 0.0f}, {110.0f, 70.0f}, 38.0f);
    item->numberTxt->setBold(true);
    item->icon = SideUi::picture(s, "Flag", row, {-240.0f, 0.0f}, {84.0f, 56.0f}, "flag/town");
    item->nameTxt = SideUi::text(s, "Name", row, {10.0f, 0.0f}, {380.0f, 70.0f}, 36.0f);
    item->nameTxt->setAlignment(eng::TextAnchor::MiddleLeft);
    // Names vary in length, so this label may shrink to fit its 380 units.
    item->nameTxt->setShrinkToFit(true);
    item->valueTxt = SideUi::text(s, "Value", row, {300.0f, 0.0f}, {160.0f, 70.0f}, 38.0f);
    item->valueTxt->setAlignment(eng::TextAnchor::MiddleRight);
    return row;
}

// Builds the ranking dialog: the data table and the dialog component on one root, and a masked
// scroll view whose content column is empty at this point. Rows come from the itemPrelab template.
eng::GameObject* buildRankList(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = SideUi::dialogRoot(s, DialogRankList::kName, parent);
    auto* table = root->addComponent<RankList>();
    // The table is filled before it is handed to the dialog, so the dialog never sees it empty.
    authorRankTable(*table);
    auto* dialog = root->addComponent<DialogRankList>();
    eng::Ref<DialogRankList> ref = dialog;
    dialog->rankList = table;
    dialog->playerIcon = eng::ResourceImages::load("flag/town");
    dialog->itemPrelab = eng::Template("RankRow", buildRankRow);

    eng::GameObject* p = panel(s, root, {900.0f, 1500.0f});
    SideUi::picture(s, "Trophy", p, {-300.0f, 650.0f}, {110.0f, 110.0f}, "ui/rank_button");
    // The title is created without text because the binding supplies the word for the current
    // language.
    TextLocalized::bind(title(s, p, 650.0f, {}), WordIDs::Ranking);
    dialog->yourRankTxt = SideUi::text(s, "YourRank", p, {0.0f, 560.0f}, {800.0f, 70.0f}, 40.0f);

    eng::GameObject* view = UiParts::box(s, "View", p, {0.0f, -60.0f}, {820.0f, 1150.0f});
    view->addComponent<eng::Image>()->setColor({0.93f, 0.88f, 0.78f, 1.0f});
    // Clips the rows to the view; without it the column would be drawn over the rest of the panel.
    view->addComponent<eng::RectMask>();
    auto* scroll = view->addComponent<eng::ScrollRect>();
    eng::GameObject* content = s.createObject("Content", view);
    eng::RectTransform* crt = eng::RectTransform::of(content);
    // The content is stretched across the view's width and fixed to its top edge, so its size
    // delta is 0 across and only the height is its own.
    crt->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot at the top the column grows downwards, and the first row stays in place as
    // rows are added.
    crt->setPivot({0.5f, 1.0f});
    crt->setSizeDelta({0.0f, 1150.0f});
    crt->setAnchoredPosition({0.0f, 0.0f});
    auto* layout = content->addComponent<eng::VerticalLayoutGroup>();
    layout->setSpacing(8.0f);
    layout->setChildAlignment(eng::TextAnchor::UpperCenter);
    // Lets the content's height follow its rows, which sets how far the view can scroll. Sixty
    // rows of 84 with gaps of 8 need 5512 units, against 1150 visible.
    content->addComponent<eng::ContentSizeFitter>();
    scroll->setContent(crt);
    // The same object serves as the scrolled content and as the parent of the rows, so both fields
    // point to it.
    dialog->content = content;
    dialog->grid = content;

    SideUi::button(s, "ButtonClose", p, {400.0f, 700.0f}, {100.0f, 100.0f}, "ui/close", "", [ref] {
        if (ref) ref->onClose();
    });
    return root;
}

// ---- Sheep farm ----

eng::GameObject* buildSheepPicture(eng::Scene& s, eng::GameObject* parent)
{
    eng::Image* sheep = SideUi::picture(s, "Sheep", parent, {0.0f, 10.0f}, {150.0f, 125.0f}, "farm/sheep");
    // Taps pass through the sheep to the slot under it.
    sheep->setRaycastTarget(false);
    auto* animator = sheep->gameObject()->addComponent<eng::Animator>();
    eng::AnimationState wake;
    wake.loop = false;
    wake.tween = [](eng::GameObject& g) { return eng::Tweens::shakeScale(g.transform(), 0.5f, 0.2f); };
    animator->addState("wake", wake);
    return sheep->gameObject();
}

// The sheep used for the flying effect, smaller than the one in a slot and without an animator. It
// takes no taps, so it cannot block the buttons it passes over.
eng::GameObject* buildFlyingSheep(eng::Scene& s, eng::GameObject* parent)
{
    eng::Image* sheep = SideUi::picture(s, "FlyingSheep", parent, {0.0f, 0.0f}, {110.0f, 92.0f}, "farm/sheep");
    sheep->setRaycastTarget(false);
    return sheep->gameObject();
}

// Builds one farm slot with the controls for its different states, placed on top of each other,
// and stores them in its ItemSheepFarm. The price, the timer and the collect button share the
// bottom strip, so the component has to show one of them at a time.
ItemSheepFarm* buildSlot(eng::Scene& s, eng::GameObject* parent, int index, eng::Vec2 at)
{
    eng::Image* back = SideUi::picture(s, std::to_string(index), parent, at, {210.0f, 250.0f}, "farm/slot");
    eng::GameObject* slot = back->gameObject();
    auto* item = slot->addComponent<ItemSheepFarm>();
    eng::Ref<ItemSheepFarm> ref = item;
    // One callback serves the slot's background, the lock and the add button, so a tap on any of
    // them ends in the same onClick, which has to tell the cases apart by the slot's state.
    auto tap = [ref] {
        if (ref) ref->onClick();
    };
    slot->addComponent<ShrinkButton>()->onClick().addListener(tap);
    item->bgImage = back;
    // Only the first slot starts unlocked.
    item->locked = index > 0;
    item->SheepImagePrelad = eng::Template("Sheep", buildSheepPicture);

    eng::GameObject* coinPanel = UiParts::box(s, "CoinPanel", slot, {0.0f, -85.0f}, {190.0f, 60.0f});
    SideUi::picture(s, "Coin", coinPanel, {-60.0f, 0.0f}, {52.0f, 52.0f}, "farm/coin")->setRaycastTarget(false);
    item->textCoinUnlock = SideUi::text(s, "Price", coinPanel, {30.0f, 0.0f}, {120.0f, 56.0f}, 36.0f);
    item->textCoinUnlock->setBold(true);
    item->CoinPanel = coinPanel;
    item->btnLock = SideUi::button(s, "btnLock", slot, {0.0f, 20.0f}, {100.0f, 100.0f}, "farm/lock", "", tap);
    item->btnAdd = SideUi::button(s, "btnAdd", slot, {0.0f, 10.0f}, {100.0f, 100.0f}, "farm/add", "", tap);
    // The timer is a button in looks only; its callback is empty.
    eng::GameObject* timer = SideUi::button(s, "btnTime", slot, {0.0f, -90.0f}, {190.0f, 64.0f}, "ui/side_btn_blue", "", {});
    SideUi::picture(s, "Clock", timer, {-68.0f, 2.0f}, {44.0f, 44.0f}, "farm/clock")->setRaycastTarget(false);
    item->btnTimeText = SideUi::text(s, "Text", timer, {22.0f, 2.0f}, {130.0f, 56.0f}, 30.0f, SideUi::kWhite);
    item->btnTimeText->setBold(true);
    item->btnTimeText->setShrinkToFit(true);
    item->btnTime = timer;
    item->btnCollect = SideUi::button(s, "btnCollect", slot, {0.0f, -90.0f}, {190.0f, 64.0f}, "ui/side_btn_green",
                                      "Collect", [ref] {
                                          // Collecting has its own method and does not go through
                                          // onClick like the other taps.
                                          if (ref) ref->collect();
                                      }, 34.0f);
    // The timer and the collect button lie in the same place and start hidden, which leaves the
    // price visible in that strip.
    timer->setActive(false);
    item->btnCollect->setActive(false);
    return item;
}

// Builds the farm dialog with its stock counter and all slots. The slots are made in one pass and
// linked in a second, because a slot's NextSlot must already exist when it is stored.
eng::GameObject* buildFarm(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = SideUi::dialogRoot(s, DialogFarm::kName, parent);
    auto* dialog = root->addComponent<DialogFarm>();
    eng::Ref<DialogFarm> ref = dialog;
    dialog->SheepEffectPrelab = eng::Template("FlyingSheep", buildFlyingSheep);

    eng::GameObject* p = panel(s, root, {1000.0f, 1480.0f});
    title(s, p, 650.0f, "Sheep Farm");
    eng::GameObject* stock = UiParts::box(s, "Stock", p, {0.0f, 550.0f}, {400.0f, 90.0f});
    eng::Image* sheepIcon = SideUi::picture(s, "SheepIcon", stock, {-60.0f, 0.0f}, {100.0f, 84.0f}, "farm/sheep");
    // The dialog gets the sheep icon's object itself, apart from the counter text next to it.
    dialog->SheepOnPanelUI = sheepIcon->gameObject();
    dialog->SheepTotal = SideUi::text(s, "SheepTotal", stock, {60.0f, 0.0f}, {140.0f, 80.0f}, 48.0f, SideUi::kInk, "0");
    dialog->SheepTotal->setBold(true);

    eng::GameObject* slots = UiParts::box(s, "Slots", p, {0.0f, -90.0f}, {920.0f, 1080.0f});
    std::array<ItemSheepFarm*, ItemSheepFarm::kSlotCount> built{};
    for (int i = 0; i < ItemSheepFarm::kSlotCount; ++i) {
        // Fills rows of four from the top left, 230 apart across and 270 down, which leaves gaps
        // of 20 both ways. Slot 5 has column 1 and row 1 and lands at -115, 135. The box has room
        // for four rows.
        const float x = -345.0f + 230.0f * static_cast<float>(i % 4);
        const float y = 405.0f - 270.0f * static_cast<float>(i / 4);
        built[static_cast<std::size_t>(i)] = buildSlot(s, slots, i, {x, y});
    }
    for (int i = 0; i < ItemSheepFarm::kSlotCount; ++i) {
        // The last slot has no successor, so its NextSlot stays unset.
        if (i + 1 < ItemSheepFarm::kSlotCount) built[static_cast<std::size_t>(i)]->NextSlot = built[static_cast<std::size_t>(i + 1)]->gameObject();
        // Each slot shows once the one before it is bought.
        if (i > 0) built[static_cast<std::size_t>(i)]->gameObject()->setActive(false);
    }
    SideUi::button(s, "ButtonClose", p, {450.0f, 690.0f}, {100.0f, 100.0f}, "ui/close", "", [ref] {
        if (ref) ref->onClose();
    });
    return root;
}

// ---- Apps dialog ----

eng::GameObject* buildAppEntry(eng::Scene& s, eng::GameObject* parent, const std::string& name, eng::Vec2 size)
{
    eng::GameObject* entry = SideUi::picture(s, name, parent, {0.0f, 0.0f}, size, "apps/tile")->gameObject();
    entry->addComponent<ShrinkButton>();
    // The entry and its picture each get the pop, so they can be animated separately.
    addPop(entry);
    // The picture's side comes from the width alone, so it stays square. For a 250 by 250 entry it
    // is 175 wide and ends at -62.5, just above the text box, whose top is at -70.
    eng::GameObject* image = UiParts::box(s, "Image", entry, {0.0f, size.y * 0.1f}, {size.x * 0.7f, size.x * 0.7f});
    auto* raw = image->addComponent<eng::RawImage>();
    // See-through until a picture arrives.
    raw->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    raw->setRaycastTarget(false);
    addPop(image);
    eng::Text* text = SideUi::text(s, "Text", entry, {0.0f, -size.y * 0.38f}, {size.x - 16.0f, size.y * 0.2f}, 26.0f);
    text->setShrinkToFit(true);
    text->setRaycastTarget(false);
    return entry;
}

// Builds the apps dialog as a column of rows, each row holding entries side by side. It provides
// templates for both levels and leaves the grid empty.
eng::GameObject* buildApps(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = SideUi::dialogRoot(s, DialogApps::kName, parent);
    auto* dialog = root->addComponent<DialogApps>();
    eng::Ref<DialogApps> ref = dialog;
    eng::GameObject* p = panel(s, root, {900.0f, 1300.0f});
    SideUi::picture(s, "Gift", p, {-300.0f, 560.0f}, {100.0f, 100.0f}, "apps/gift");
    TextLocalized::bind(title(s, p, 560.0f, {}), WordIDs::MoreGames);
    eng::GameObject* grid = UiParts::box(s, "grid", p, {0.0f, -60.0f}, {840.0f, 1060.0f});
    auto* layout = grid->addComponent<eng::VerticalLayoutGroup>();
    layout->setSpacing(20.0f);
    layout->setChildAlignment(eng::TextAnchor::UpperCenter);
    dialog->grid = grid;
    // Both template lambdas capture nothing and use the scene they are called with, so they stay
    // valid after this function returns.
    dialog->rowPrelab = eng::Template("AppRow", [](eng::Scene& sc, eng::GameObject* parent) {
        eng::GameObject* row = UiParts::box(sc, "AppRow", parent, {0.0f, 0.0f}, {840.0f, 260.0f});
        // A row of 840 has room for three entries of 250 with gaps of 30, which take 810; a fourth
        // would stick out.
        row->addComponent<eng::HorizontalLayoutGroup>()->setSpacing(30.0f);
        return row;
    });
    dialog->ItemPrelad = eng::Template("AppEntry", [](eng::Scene& sc, eng::GameObject* parent) {
        return buildAppEntry(sc, parent, "AppEntry", {250.0f, 250.0f});
    });
    SideUi::button(s, "ButtonClose", p, {400.0f, 600.0f}, {100.0f, 100.0f}, "ui/close", "", [ref] {
        if (ref) ref->hide();
    });
    return root;
}

// ---- Race ----

eng::GameObject* buildRaceBlock(eng::Scene& s, eng::GameObject* parent)
{
    eng::Image* block = SideUi::picture(s, "CarBlock", parent, {0.0f, 0.0f}, {200.0f, 100.0f}, "race/block");
    block->setRaycastTarget(false);
    // Marks the block with the tag constant owned by CarInRaceCarGame, so the car's code and the
    // blocks agree on one name.
    block->gameObject()->setTag(CarInRaceCarGame::kBlockTag);
    // The collider is 5 units smaller than the picture on each side, so a near miss at the edge
    // does not count as a hit.
    block->gameObject()->addComponent<eng::BoxCollider2D>(eng::Vec2{190.0f, 90.0f});
    return block->gameObject();
}

// Builds the race dialog: the reward display, a clipped road with the car on it, and the buttons
// for steering, starting and closing. The blocks are supplied as a template, while the car exists
// from the start.
eng::GameObject* buildRace(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = SideUi::dialogRoot(s, "DialogRaceCar", parent);
    auto* dialog = root->addComponent<DialogRaceCar>();
    eng::Ref<DialogRaceCar> ref = dialog;
    // Lower than the other dialogs: the top right of the screen is where the frame rate shows.
    eng::GameObject* p = panel(s, root, {960.0f, 1640.0f});
    eng::RectTransform::of(p)->setAnchoredPosition({0.0f, -110.0f});
    // On a wide screen the frame rate is far to the right: the panel keeps the middle, its
    // lane buttons inside the bottom edge.
    auto* layout = p->getComponent<DeviceOrientationManager>();
    // The portrait value repeats the position set above, so the panel is in the right place before
    // and after the layout component acts. Change the two together.
    layout->portraitY = -110;
    layout->landscapeY = 0;

    eng::GameObject* reward = UiParts::box(s, "Reward", p, {0.0f, 730.0f}, {600.0f, 110.0f});
    dialog->icon = SideUi::picture(s, "Icon", reward, {-150.0f, 0.0f}, {96.0f, 96.0f}, "icon/coin");
    dialog->txt = SideUi::text(s, "Text", reward, {60.0f, 0.0f}, {300.0f, 100.0f}, 56.0f);
    dialog->txt->setBold(true);

    eng::GameObject* view = SideUi::picture(s, "Road", p, {0.0f, 0.0f}, {780.0f, 1300.0f}, "race/road")->gameObject();
    // Blocks that start above the road or leave it below are cut off at its edges.
    view->addComponent<eng::RectMask>();
    eng::GameObject* lanes = UiParts::box(s, "Lanes", view, {0.0f, 0.0f}, {780.0f, 1300.0f});
    // The car is also a child of this object, so positions within it can be compared directly with
    // the car's.
    dialog->road = lanes;
    dialog->carBlock = eng::Template("CarBlock", buildRaceBlock);

    // The car stands near the bottom: with a height of 210 it ends at -625, 25 units above the
    // road's edge.
    eng::Image* car = SideUi::picture(s, "Car", lanes, {0.0f, -520.0f}, {120.0f, 210.0f}, "race/car");
    car->setRaycastTarget(false);
    // 10 units smaller than the car's picture on each side, in the player's favour like the
    // block's collider.
    auto* collider = car->gameObject()->addComponent<eng::BoxCollider2D>(eng::Vec2{100.0f, 190.0f});
    // As a trigger the collider reports overlaps without pushing the car or the blocks.
    collider->setTrigger(true);
    car->gameObject()->addComponent<CarInRaceCarGame>();
    dialog->carMain = car->gameObject();

    SideUi::button(s, "ButtonLeft", p, {-330.0f, -720.0f}, {150.0f, 150.0f}, "race/left", "", [ref] {
        if (ref) ref->onLeft();
    });
    SideUi::button(s, "ButtonStart", p, {0.0f, -720.0f}, {150.0f, 150.0f}, "race/flag", "", [ref] {
        if (ref) ref->onStart();
    });
    SideUi::button(s, "ButtonRight", p, {330.0f, -720.0f}, {150.0f, 150.0f}, "race/right", "", [ref] {
        if (ref) ref->onRight();
    });
    SideUi::button(s, "ButtonClose", p, {430.0f, 770.0f}, {100.0f, 100.0f}, "ui/close", "", [ref] {
        if (ref) ref->onClose();
    });
    return root;
}

// Registers a builder under its full path, with the part behind the first slash as the template's
// name. When there is no slash, npos + 1 wraps to 0 and the whole path is used.
void add(const char* path, eng::Template::Builder builder)
{
    const std::string p(path);
    eng::Resources::registerTemplate(p, eng::Template(p.substr(p.find('/') + 1), std::move(builder)));
}

// ---- City HUD pieces ----

// Buttons of the right-hand column keep their distance from the screen's right edge.
void onRightEdge(eng::GameObject* go, eng::Vec2 at)
{
    eng::RectTransform* rect = eng::RectTransform::of(go);
    // Both anchors are the middle of the right edge, so a negative x is the distance inwards from
    // it.
    rect->setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect->setAnchoredPosition(at);
}

constexpr eng::Vec2 kTileSize{184.0f, 210.0f};
// Larger than the tile's height of 210, which leaves 10 units between tiles.
constexpr float kTileStep = 220.0f;
constexpr eng::Color kNamePlate{0.09f, 0.13f, 0.2f, 0.92f};

// A menu tile has no picture of its own: while its "Image" (the app's or the bonus's picture in
// a frame) and its "Text" (the name on a plate) are hidden it draws nothing and takes no tap,
// so it is left active for a bonus to show in.
eng::GameObject* buildMenuTile(eng::Scene& s, eng::GameObject* menu, int index)
{
    // Centres three tiles on the menu: index 0 is at 220, 1 at 0 and 2 at -220. The fixed 1
    // assumes three tiles, as buildMenu creates.
    const float y = kTileStep * static_cast<float>(1 - index);
    eng::GameObject* tile = UiParts::box(s, "Tile" + std::to_string(index), menu, {0.0f, y}, kTileSize);
    tile->addComponent<ShrinkButton>();
    // The tile, its picture and its name each have their own animator, so each can play the pop by
    // itself.
    addPop(tile);
    tile->addComponent<appaditem>();

    eng::GameObject* image = UiParts::box(s, "Image", tile, {0.0f, 34.0f}, {124.0f, 124.0f});
    auto* raw = image->addComponent<eng::RawImage>();
    // Until the app's picture arrives, and if it never does.
    raw->setTexture(eng::ResourceImages::load("apps/gift")->texture());
    addPop(image);
    SideUi::picture(s, "Frame", image, {0.0f, 0.0f}, {140.0f, 140.0f}, "apps/tile_frame")->setRaycastTarget(false);

    // Two lines of 14 px at the smallest screen: a long name or bonus wraps rather than shrinks.
    eng::GameObject* text = UiParts::box(s, "Text", tile, {0.0f, -72.0f}, {kTileSize.x, 64.0f});
    // The plate and the name are on one object, so showing or hiding "Text" affects both together.
    eng::Image* plate = text->addComponent<eng::Image>();
    plate->setSprite(eng::ResourceImages::load("ui/plate"));
    plate->setColor(kNamePlate);
    plate->setRaycastTarget(false);
    auto* name = text->addComponent<eng::Text>();
    name->setFontSize(28.0f);
    name->setColor(SideUi::kWhite);
    name->setBold(true);
    name->setLineSpacing(0.85f);
    name->setRaycastTarget(false);
    addPop(text);
    // Hidden only after addPop has run on them, so their animators are ready when they are first
    // shown.
    image->setActive(false);
    text->setActive(false);
    return tile;
}

// A column under the language and map buttons on a tall screen; on a wide one, whose height
// holds less, a column beside them.
MainMenuAds* buildMenu(eng::Scene& s, eng::GameObject* hud)
{
    eng::GameObject* menu = UiParts::box(s, "MainMenuAds", hud, {0.0f, 0.0f}, {kTileSize.x, 3.0f * kTileStep});
    eng::RectTransform::of(menu)->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // With the top left corner as anchor, the menu's centre is 885 down and its top edge 555 down,
    // just below the map button, which ends at 543.
    eng::RectTransform::of(menu)->setAnchoredPosition({100.0f, -885.0f});
    auto* layout = menu->addComponent<DeviceOrientationManager>();
    // The portrait pair repeats the position set above; keep them equal. The landscape pair moves
    // the menu right, so that its left edge at 168 clears the button column ending at 138.
    layout->portraitX = 100;
    layout->portraitY = -885;
    layout->landscapeX = 260;
    layout->landscapeY = -540;
    // The menu keeps its size when the screen turns: the switcher looks once a second.
    layout->checkMethodUpdate = true;
    auto* ads = menu->addComponent<MainMenuAds>();
    const eng::Localization& texts = eng::Localization::current();
    // The bonus names are stored as finished strings in the language current when the HUD is
    // built, not as word ids.
    ads->listBous = {{texts.text(WordIDs::BonusCoins), eng::ResourceImages::load("icon/coin"), 100, 501},
                     {texts.text(WordIDs::BonusDiamonds), eng::ResourceImages::load("icon/diamond"), 5, 21}};
    ads->taked = eng::ResourceImages::load("apps/taked");
    // The tiles are added from top to bottom, so a position in listApp is also a position on
    // screen.
    for (int i = 0; i < 3; ++i) ads->listApp.push_back(buildMenuTile(s, menu, i));
    return ads;
}

// Builds the panel of test actions directly under the HUD and leaves it hidden. Because it is a
// single lasting object and not a template, its button shows it and its close button hides it
// again, with its state kept in between.
TestLib_ToastandDialog* buildTestPanel(eng::Scene& s, eng::GameObject* hud)
{
    eng::GameObject* root = SideUi::dialogRoot(s, "TestPanel", hud);
    auto* lib = root->addComponent<TestLib_ToastandDialog>();
    // These components sit on the root, next to the test component, and so share the panel's
    // active state.
    root->addComponent<FrameRateCounter>();
    root->addComponent<GooglePlayGame>();
    eng::Ref<TestLib_ToastandDialog> ref = lib;
    eng::GameObject* p = panel(s, root, {940.0f, 1500.0f});
    SideUi::picture(s, "Wrench", p, {-330.0f, 660.0f}, {100.0f, 100.0f}, "ui/test_button");
    title(s, p, 660.0f, "Test Panel");

    // The camera target is looked up once, while the panel is being built, so it must be in the
    // scene by then. The actions that use it pass on whatever the reference holds at the press,
    // which may be null.
    eng::Ref<eng::GameObject> centre = s.find("CameraTarget");
    using Action = std::function<void(TestLib_ToastandDialog&)>;
    // One table row describes a button completely, so adding a test means adding an entry and
    // nothing else, as long as there is room.
    struct Entry {
        const char* name;
        const char* label;
        const char* sprite;
        Action action;
    };
    // The order here is the order on the panel, left to right and then down. Seventeen entries
    // leave one free place at the end of the ninth row; a nineteenth would start a row at -468 and
    // run into the sheep counter.
    const std::vector<Entry> entries = {
        {"BtnToast", "Toast", "ui/side_btn_blue", [](TestLib_ToastandDialog& t) { t.onShowToast(); }},
        {"BtnToast2", "Toast 2", "ui/side_btn_blue", [](TestLib_ToastandDialog& t) { t.onShowToast2(); }},
        {"BtnToastTwoRow", "Toast Two Row", "ui/side_btn_blue", [](TestLib_ToastandDialog& t) { t.onShowToastTwoRow(); }},
        {"BtnAlert", "Alert", "ui/side_btn_purple", [](TestLib_ToastandDialog& t) { t.onShowAleart(); }},
        {"BtnConfirm", "Confirm", "ui/side_btn_purple", [](TestLib_ToastandDialog& t) { t.onShowDialogConfirm(); }},
        {"BtnConfirmIcon", "Confirm Icon", "ui/side_btn_purple", [](TestLib_ToastandDialog& t) { t.onShowDialogConfirmIcon(); }},
        {"BtnConfirmBig", "Confirm Big", "ui/side_btn_purple", [](TestLib_ToastandDialog& t) { t.onShowDialogConfirmBig(); }},
        {"BtnRate", "Rate", "ui/side_btn_purple", [](TestLib_ToastandDialog& t) { t.onShowDialogRate(); }},
        {"BtnExit", "Exit", "ui/side_btn_purple", [](TestLib_ToastandDialog& t) { t.onShowDialogExit(); }},
        {"BtnTextCrit", "Text Crit", "ui/side_btn_orange",
         [centre](TestLib_ToastandDialog& t) { t.onShowTextCrit(centre.get()); }},
        {"BtnRanking", "Ranking", "ui/side_btn_green", [](TestLib_ToastandDialog& t) { t.onRanking(); }},
        {"BtnMessageFace", "Face", "ui/side_btn_orange",
         [centre](TestLib_ToastandDialog& t) { t.onMessageFace(centre.get()); }},
        {"BtnCoinDrop", "Coin Drop", "ui/side_btn_orange", [](TestLib_ToastandDialog& t) { t.onCoinDrop(); }},
        {"BtnConfetti", "Confetti", "ui/side_btn_orange", [](TestLib_ToastandDialog& t) { t.onConfettiDrop(); }},
        {"BtnApps", "Apps", "ui/side_btn_green", [](TestLib_ToastandDialog& t) { t.onShowDialogApps(); }},
        {"BtnFarm", "Farm", "ui/side_btn_green", [](TestLib_ToastandDialog& t) { t.onShowDialogFarm(); }},
        {"BtnRace", "Race", "ui/side_btn_green", [](TestLib_ToastandDialog& t) { t.onRace(); }},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Even entries go left and odd ones right, and the whole-number division moves down every
        // second entry. Entry 5 lands at 215, 540 - 2 * 112 = 316.
        const float x = i % 2 == 0 ? -215.0f : 215.0f;
        const float y = 540.0f - 112.0f * static_cast<float>(i / 2);
        // The action is copied because the callback lives on after the local table is gone; a
        // reference into it would dangle.
        Action action = entries[i].action;
        SideUi::button(s, entries[i].name, p, {x, y}, {400.0f, 96.0f}, entries[i].sprite, entries[i].label,
                       [ref, action] {
                           if (ref) action(*ref);
                       }, 38.0f);
    }

    // The sheep in stock, and the sign-in label.
    eng::GameObject* sheep = UiParts::box(s, "ZoneSheep", p, {-215.0f, -500.0f}, {400.0f, 96.0f});
    SideUi::picture(s, "Sheep", sheep, {-110.0f, 0.0f}, {100.0f, 84.0f}, "farm/sheep");
    auto* zone = sheep->addComponent<ZoneSheepUI>();
    zone->SheepTotal = SideUi::text(s, "SheepTotal", sheep, {40.0f, 0.0f}, {160.0f, 80.0f}, 44.0f, SideUi::kInk, "0");
    // Created with an empty label and callback, since both come from LoginButton, which needs the
    // object first: it gets its own text and button below.
    eng::GameObject* login = SideUi::button(s, "BtnLogin", p, {0.0f, -620.0f}, {860.0f, 90.0f}, "ui/side_btn_blue", "", {});
    auto* loginLabel = login->addComponent<LoginButton>();
    loginLabel->txt = SideUi::text(s, "Text", login, {0.0f, 2.0f}, {820.0f, 80.0f}, 34.0f, SideUi::kWhite);
    loginLabel->btnLogin = login->getComponent<eng::Button>();
    loginLabel->btnLogin->onClick().addListener([l = eng::Ref<LoginButton>(loginLabel)] {
        if (l) l->onClick();
    });

    // Closing only needs the root object, so this reference is to the object and not to the test
    // component.
    eng::Ref<eng::GameObject> self = root;
    SideUi::button(s, "ButtonClose", p, {420.0f, 700.0f}, {100.0f, 100.0f}, "ui/close", "", [self] {
        if (self) self->setActive(false);
    });
    // Hidden last, once the whole panel has been built.
    root->setActive(false);
    return lib;
}

} // namespace

// Files the four dialog builders under their paths, so a dialog is built only when its template is
// used. The race path is a constant of this class; the others belong to their dialogs.
void SideFeatures::registerTemplates()
{
    add(DialogRankList::kTemplatePath, buildRankList);
    add(DialogFarm::kTemplatePath, buildFarm);
    add(DialogApps::kTemplatePath, buildApps);
    add(kRaceTemplatePath, buildRace);
}

// Creates the menu, the rank button, the test panel and the button that opens it, and returns
// pointers to them. The panel is built before its button because the button's callback needs a
// reference to it.
SideFeatures::Built SideFeatures::buildHud(eng::Scene& scene, eng::GameObject* hud)
{
    Built built;
    // Created without a parent, so it stands in the scene outside the HUD.
    scene.createObject("LoadListAds")->addComponent<LoadListAds>();
    built.menu = buildMenu(scene, hud);

    // The right-hand column, below the booster and the shop: the rank list, then the test panel.
    built.rankButton = SideUi::button(scene, "BtnRank", hud, {0.0f, 0.0f}, {130.0f, 130.0f}, "ui/rank_button", "", {});
    // The rank button at 220 and the test button at 70 keep a step of 150. On wide screens the
    // step is 130, equal to the button's height, so the buttons touch without overlapping.
    onRightEdge(built.rankButton, {-100.0f, 220.0f});
    DeviceOrientationManager::placeOnWideScreens(built.rankButton, {-90.0f, 130.0f});
    auto* rank = built.rankButton->addComponent<RankButton>();
    built.rankButton->getComponent<eng::Button>()->onClick().addListener([r = eng::Ref<RankButton>(rank)] {
        if (r) r->onClick();
    });

    built.testPanel = buildTestPanel(scene, hud);
    // The callback holds the panel's object through a Ref and does nothing once that object is
    // gone.
    eng::Ref<eng::GameObject> panelObject = built.testPanel->gameObject();
    built.testButton = SideUi::button(scene, "BtnTestPanel", hud, {0.0f, 0.0f}, {130.0f, 130.0f}, "ui/test_button", "",
                                      [panelObject] {
                                          if (!panelObject) return;
                                          panelObject->setActive(true);
                                          // Later siblings are drawn on top, and this button is
                                          // itself added after the panel, so the panel has to move
                                          // to the end to cover the rest of the HUD.
                                          panelObject->transform().setAsLastSibling();
                                      });
    onRightEdge(built.testButton, {-100.0f, 70.0f});
    DeviceOrientationManager::placeOnWideScreens(built.testButton, {-90.0f, 0.0f});
    return built;
}
