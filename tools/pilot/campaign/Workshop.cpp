#include "tools/pilot/campaign/Workshop.h"

#include "game/data/upgrade/qnUpgradePartsData.h"
#include "game/ui/parts/PartsCard.h"
#include "tools/pilot/Buttons.h"
#include "tools/pilot/campaign/Errands.h"
#include "tools/pilot/campaign/Progress.h"

#include <algorithm>

namespace pilot {
namespace {

constexpr const char* CARD = "ui/cparts_0";
constexpr const char* BOARD = "ui/back_6";
constexpr float SCROLL_SHARE = 0.3f; ///< Of the board's width, to either side of its middle.

void readMessages(Hand& hand)
{
    persist(hand.pilot(), "read a message", [&] { return !hand.readMessage(); });
}

void repair(Hand& hand)
{
    readMessages(hand);
    for (float before = -1; progress().castleHealth > before;) {
        before = progress().castleHealth;
        hand.tryPress(Button::REPAIR);
    }
}

/// Scrolls the board on until the icon shows, and picks it.
void pickIcon(Hand& hand, const std::string& icon)
{
    persist(hand.pilot(), "find " + icon, [&] {
        if (hand.readMessage())
            return false;
        if (hand.tryPress(icon))
            return true;
        const Screen screen = hand.pilot().screen();
        if (const Screen::Item* board = screen.findSprite(BOARD)) {
            const rt::Vec2 reach{board->box.size.x * SCROLL_SHARE, 0};
            hand.drag(board->box.centre() + reach, board->box.centre() - reach);
        }
        return false;
    });
}

/// The cards of a slot, in the order in which its window will show them.
std::vector<int> cardsBeside(int part)
{
    std::vector<int> cards =
        progress().getInventoryUniqueIndexHasParts(progress().getUpgradePartsDataInInventory(part).parts_type);
    sortUpgradePartsInventoryUniqueIndexList(cards);
    return cards;
}

/// The cards that show, from the first to the last.
std::vector<Screen::Item> cardsInView(Hand& hand)
{
    std::vector<Screen::Item> cards = hand.pilot().screen().sprites;
    std::erase_if(cards, [](const Screen::Item& sprite) { return sprite.name != CARD; });
    return cards;
}

/// Drags the board on until its cards stand still, at its far end.
void scrollToEnd(Hand& hand)
{
    const auto boxes = [&] {
        std::vector<rt::Rect> shown;
        for (const Screen::Item& card : cardsInView(hand))
            shown.push_back(card.box);
        return shown;
    };
    std::optional<std::vector<rt::Rect>> before;
    persist(hand.pilot(), "scroll to the last cards", [&] {
        const std::vector<rt::Rect> now = boxes();
        if (now == before)
            return true;
        before = now;
        const Screen screen = hand.pilot().screen();
        if (const Screen::Item* board = screen.findSprite(BOARD)) {
            const rt::Vec2 reach{board->box.size.x * SCROLL_SHARE, 0};
            hand.drag(board->box.centre() + reach, board->box.centre() - reach);
        }
        hand.pause();
        return false;
    });
}

void runPartErrand(Hand& hand, const Errand& errand)
{
    const std::vector<int> order = cardsBeside(errand.part);
    const auto cell = static_cast<std::size_t>(std::ranges::find(order, errand.part) - order.begin());
    hand.press(errand.icon);
    // A slot of many parts shows only its first cards, or once scrolled to its end its last ones.
    bool atEnd = false;
    persist(hand.pilot(), "find a part's card", [&] {
        const std::vector<Screen::Item> cards = cardsInView(hand);
        const std::size_t before = atEnd ? order.size() - std::min(order.size(), cards.size()) : 0;
        if (cell >= before && cell - before < cards.size()) {
            hand.tap(cards[cell - before].box.centre());
            return true;
        }
        scrollToEnd(hand);
        atEnd = true;
        return false;
    });
    hand.press(errand.button);
    hand.press(Button::CLOSE);
}

void runErrand(Hand& hand, const Errand& errand)
{
    // Coming from another tab puts a board back at its start.
    if (errand.tab == std::string_view(Button::MAGIC_TAB))
        hand.tryPress(Button::TROOP_TAB);
    hand.tryPress(errand.tab);
    if (errand.part != NO_PART) {
        runPartErrand(hand, errand);
    } else {
        pickIcon(hand, errand.icon);
        hand.press(errand.button);
    }
    readMessages(hand);
}

} // namespace

void visitWorkshop(Hand& hand, bool mayUpgrade)
{
    hand.press(Button::UPGRADES);
    repair(hand);
    // A rich player's spending takes long: it is stuck only when an errand comes again for the same purse, since
    // each one spends, equips or sells.
    std::optional<std::pair<Errand, qnGameResourceData>> last;
    while (const std::optional<Errand> errand = mayUpgrade ? chooseErrand() : std::nullopt) {
        std::pair now{*errand, save().getAsset()};
        if (now == last)
            throw Failure("stuck in \"" + hand.pilot().state() + "\" while trying to " + errand->button + " " +
                          errand->icon);
        last = std::move(now);
        runErrand(hand, *errand);
    }
    // Better parts have room for more health.
    hand.tryPress(Button::CASTLE_TAB);
    repair(hand);
    hand.press(Button::CLOSE);
}

} // namespace pilot
